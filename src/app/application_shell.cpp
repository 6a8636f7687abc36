#include "app/application_shell.h"

#include "app/tfabout.h"
#include "app/tfquellatorefirmware.h"
#include "base/pinger.h"
#include "config/tfnew_project.h"
#include "config/tfopenconf.h"
#include "settings/tfpargen2.h"
#include "tables/enable_functions_window.h"
#include "tables/translate_table_window.h"
#include "update/tfbootcom.h"
#include "update/tfboottcp.h"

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

} // namespace

Application_Shell::Application_Shell(
    const QString& dir_exe, Message_Boxes& messages, Url_Opener& urls, const Update_Platform& platform)
    : ctx_ { state_, messages, urls, windows_ }
    , own_pinger_(platform.pinger ? nullptr : std::make_unique<Icmp_Pinger>())
    , pinger_(platform.pinger ? platform.pinger : own_pinger_.get())
    , runner_(state_, messages, platform.updater_limit_ms)
{
    main_ = std::make_unique<TFQuellatoreFirmWare>(ctx_, dir_exe);
    windows_.add(Window_Slot::Main, main_.get());

    QWidget* main = main_.get();
    Create<TFNew_Project>(ctx_, main, Window_Slot::New_Project);
    Create<TFOpenConf>(ctx_, main, Window_Slot::Open_Conf);
    Create<TFAbout>(ctx_, main, Window_Slot::About);
    Create<TFTranslateTable_731>(ctx_, main, Window_Slot::Translate_Table);
    Create<TFParGen2>(ctx_, main, Window_Slot::Par_Gen);
    Create<TFEnableFunctions>(ctx_, main, Window_Slot::Enable_Functions);

    auto* boot_tcp = new TFBootTCP(ctx_, runner_, *pinger_, main);
    windows_.add(Window_Slot::Boot_TCP, boot_tcp, boot_tcp);
    auto* boot_ser = new TFBootSer(ctx_, runner_, platform.serial_device_folder, main);
    windows_.add(Window_Slot::Boot_Ser, boot_ser, boot_ser);
    auto* boot_usb = new TFBootUSB(ctx_, runner_, platform.serial_device_folder, main);
    windows_.add(Window_Slot::Boot_USB, boot_usb, boot_usb);
}

Application_Shell::~Application_Shell() = default;
