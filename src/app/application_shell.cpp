#include "app/application_shell.h"

#include "app/tfabout.h"
#include "app/tfquellatorefirmware.h"
#include "base/pinger.h"
#include "config/tfnew_project.h"
#include "config/tfopenconf.h"
#include "options/tfsoftoptions.h"
#include "settings/tfpargen2.h"
#include "tables/enable_functions_window.h"
#include "tables/translate_table_window.h"
#include "update/tfbootcom.h"
#include "update/tfboottcp.h"

#include <QEvent>
#include <QTimer>

#include <functional>

namespace {

// Creates a dialog as a child of the main window (so it opens over it and
// dies with it) and registers it.
template <class Dialog> Dialog* Create(Ui_Context& ctx, QWidget* main, Window_Slot slot)
{
    auto* dialog = new Dialog(ctx, main);
    if constexpr (std::is_base_of_v<Lang_Window, Dialog>)
        ctx.windows.add(slot, dialog, dialog);
    else
        ctx.windows.add(slot, nullptr, dialog);
    return dialog;
}

// Runs an action once, right after the first paint of the window it watches
// has finished, and then goes away.
class After_First_Paint : public QObject {
public:
    After_First_Paint(QObject* parent, std::function<void()> action)
        : QObject(parent)
        , action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint that is about to happen reaches the screen first.
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

Application_Shell::Application_Shell(const QString& dir_exe, Message_Boxes& messages, Url_Opener& urls,
    Shell_Setup setup, Dialog_Creation creation)
    : ctx_ { state_, messages, urls, windows_ }
    , own_pinger_(setup.update.pinger ? nullptr : std::make_unique<Icmp_Pinger>())
    , pinger_(setup.update.pinger ? setup.update.pinger : own_pinger_.get())
    , runner_(state_, messages, setup.update.updater_limit_ms)
{
    main_ = std::make_unique<TFQuellatoreFirmWare>(ctx_, dir_exe, setup.version_check, setup.timer);
    windows_.add(Window_Slot::Main, main_.get());

    if (creation == Dialog_Creation::At_Once) {
        Create_Dialogs(setup);
        return;
    }
    windows_.Defer_Creation([this, setup] { Create_Dialogs(setup); });
    main_->installEventFilter(new After_First_Paint(main_.get(), [this] { windows_.Create_Deferred(); }));
}

void Application_Shell::Create_Dialogs(const Shell_Setup& setup)
{
    QWidget* main = main_.get();
    Create<TFNew_Project>(ctx_, main, Window_Slot::New_Project);
    Create<TFOpenConf>(ctx_, main, Window_Slot::Open_Conf);
    auto* options = new TFSoftOptions(ctx_, main, setup.version_check);
    windows_.add(Window_Slot::Soft_Options, options, options);
    // OK sets the main window's timer by the new options at once; the main
    // window then saves the settings file.
    options->Set_On_Confirmed([this] { main_->Apply_Timer_Setting(); });
    Create<TFAbout>(ctx_, main, Window_Slot::About);
    Create<TFTranslateTable_731>(ctx_, main, Window_Slot::Translate_Table);
    Create<TFParGen2>(ctx_, main, Window_Slot::Par_Gen);
    Create<TFEnableFunctions>(ctx_, main, Window_Slot::Enable_Functions);

    auto* boot_tcp = new TFBootTCP(ctx_, runner_, *pinger_, main);
    windows_.add(Window_Slot::Boot_TCP, boot_tcp, boot_tcp);
    auto* boot_ser = new TFBootSer(ctx_, runner_, setup.update.serial_device_folder, main);
    windows_.add(Window_Slot::Boot_Ser, boot_ser, boot_ser);
    auto* boot_usb = new TFBootUSB(ctx_, runner_, setup.update.serial_device_folder, main);
    windows_.add(Window_Slot::Boot_USB, boot_usb, boot_usb);
}

Application_Shell::~Application_Shell() = default;
