/*
 * Builds and runs the main wizard window. The constructor goes through FormCreate, which prepares
 * the shared state, settings, language and project and then fills the widgets Build_Layout made.
 * The first real show reads the active configuration's parameter file: its MODE enables step 3,
 * and its Device_Select picks which update buttons appear. Every button goes through Btn_Click;
 * the project steps refuse to run until a project folder is set. Step 5 compiles the device
 * images, saves them and opens one of the boot windows. A timer and a Version::Checker take turns
 * running the update check, and closing the window writes the settings.
 */
#include "app/tfquellatorefirmware.h"

#include "app/settings_file.h"
#include "base/file_system.h"
#include "base/product.h"
#include "base/startup.h"
#include "base/text_rules.h"
#include "base/xml_layer.h"
#include "config/tfopenconf.h"
#include "image/device_images.h"
#include "lang/load_language.h"
#include "ui/link_label.h"
#include "ui/mnemonics.h"
#include "ui/svg_icon.h"
#include "ui/ui_context.h"
#include "update/tfboottcp.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Indices into the language table read through Shared_State::Text, like the bare numbers used in
// Set_Lang and Set_Project_Labels.
constexpr int Msg_Project_Not_Valid = 18;
constexpr int Text_New_Version = 19;
constexpr int Msg_Folder_Not_Writable = 780;

// The minimum size keeps the step buttons of the grid the same width whatever their translated
// text.
QPushButton* Make_Step_Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(190);
    button->setMinimumHeight(30);
    return button;
}

// Auto-raise keeps the picture buttons flat until the pointer is over them.
QToolButton* Make_Picture_Button(QWidget* parent, const char* name, const QString& picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(Svg_Icon(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The checker takes this window as its parent, so Qt deletes it with the window. timer_setup_ and
// checker_ are set in the initializer list because Build_Layout, run from FormCreate, reads both.
TFQuellatoreFirmWare::TFQuellatoreFirmWare(
    Ui_Context& ctx, const QString& dir_exe, Version::Check_Setup check, Version::Timer_Setup timer)
    : ctx_(ctx)
    , timer_setup_(timer)
    , checker_(new Version::Checker(std::move(check), this))
{
    setObjectName(QStringLiteral("TFQuellatoreFirmWare"));
    FormCreate(dir_exe);
}

void TFQuellatoreFirmWare::FormCreate(const QString& dir_exe)
{
    Shared_State& s = ctx_.state;
    // Emptied first so that no texts from an earlier language survive into this one.
    s.Language_Table.clear();
    Build_Layout();
    Set_Folders(s, dir_exe);
    s.Project_Name.clear();
    // Apply_Timer_Setting tests Enable_Internet and Enable_Update, so it must run after the
    // settings are read.
    Read_Settings(s);
    Apply_Timer_Setting();
    Set_Product_Texts(s);
    setWindowTitle(s.Title_Text);
    header_.L_SW_Code->setText(s.SW_Code);
    header_.L_SW_Desc->setText(s.SW_Description);
    // The texts are loaded before Set_Lang reads them; the language folder and name come from the
    // state set just above.
    Load_Language(s.Language_Table, s.Dir_Language, s.Language_Name);
    Resolve_Project_Dir(s);
    // Runs after Resolve_Project_Dir so the configuration frame shows either the project or the
    // prompt to choose one.
    Set_Lang();
    Set_Files();
    // Step 3 stays off until FormShow reads the active configuration.
    translate_table_enabled_ = false;
}

void TFQuellatoreFirmWare::Build_Layout()
{
    // The software code is left empty here and filled in by FormCreate once the product texts are
    // known.
    header_ = Make_Window_Header(this, QString());

    LL_Update = new QLabel(this);
    LL_Update->setObjectName(QStringLiteral("LL_Update"));
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Stays hidden until a version check reports a newer release.
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this, &TFQuellatoreFirmWare::LL_UpdateLinkClick);

    // The dialogs are children of this window and show its icon too.
    setWindowIcon(Svg_Icon(QStringLiteral(":/icons/quellator.svg")));
    Btn_Info = Make_Picture_Button(this, "Btn_Info", QStringLiteral(":/icons/info.svg"));
    Btn_Opz = Make_Picture_Button(this, "Btn_Opz", QStringLiteral(":/icons/options.svg"));
    Btn_Close = Make_Picture_Button(this, "Btn_Close", QStringLiteral(":/icons/close.svg"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(LL_Update);
    tools->addStretch();
    tools->addWidget(Btn_Info);
    tools->addWidget(Btn_Opz);
    tools->addWidget(Btn_Close);

    L_Begin = new QLabel(this);
    L_Begin->setObjectName(QStringLiteral("L_Begin"));
    L_Begin->setTextFormat(Qt::PlainText);
    QFont bold = L_Begin->font();
    bold.setBold(true);
    L_Begin->setFont(bold);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame_Conf"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frame_layout = new QVBoxLayout(frame);
    L_Name_Conf = new QLabel(frame);
    L_Name_Conf->setObjectName(QStringLiteral("L_Name_Conf"));
    L_Name_Conf->setTextFormat(Qt::PlainText);
    L_Name_Conf_L2 = new QLabel(frame);
    L_Name_Conf_L2->setObjectName(QStringLiteral("L_Name_Conf_L2"));
    L_Name_Conf_L2->setTextFormat(Qt::PlainText);
    L_Name_Conf_L2->setFont(bold);
    frame_layout->addWidget(L_Name_Conf);
    frame_layout->addWidget(L_Name_Conf_L2);

    // All eight step labels exist so Set_Lang can fill them with one loop over texts 1 to 8.
    for (int i = 0; i < 8; ++i) {
        L_Step[i] = new QLabel(this);
        L_Step[i]->setObjectName(QStringLiteral("L_Step_%1").arg(i + 1));
        L_Step[i]->setTextFormat(Qt::PlainText);
        L_Step[i]->setFont(bold);
    }
    // The wizard has five steps; the labels of steps 6 to 8 exist but stay hidden.
    for (int i = 5; i < 8; ++i)
        L_Step[i]->hide();

    Btn_New = Make_Step_Button(this, "Btn_New");
    Btn_Open = Make_Step_Button(this, "Btn_Open");
    Btn_Prm_Gen = Make_Step_Button(this, "Btn_Prm_Gen");
    Btn_TranslateTable = Make_Step_Button(this, "Btn_TranslateTable");
    Btn_Enable_Functions = Make_Step_Button(this, "Btn_Enable_Functions");
    Btn_CreateBin_UDP = Make_Step_Button(this, "Btn_CreateBin_UDP");
    Btn_CreateBin_Serial = Make_Step_Button(this, "Btn_CreateBin_Serial");
    Btn_CreateBin_USB = Make_Step_Button(this, "Btn_CreateBin_USB");
    // Hidden until Check_WiFi_Version finds device variant 1.
    Btn_CreateBin_USB->hide();
    // The keyboard starts at step 1, not at the picture buttons above it.
    Btn_New->setFocus();

    auto* varnel = new Link_Label(this);
    varnel->setObjectName(QStringLiteral("L_Varnel"));
    varnel->setText(Product::Maker_Address());
    connect(varnel, &Link_Label::clicked, this, &TFQuellatoreFirmWare::L_VarnelClick);
    L_Varnel = varnel;

    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(16);
    steps->setVerticalSpacing(10);
    steps->addWidget(L_Step[0], 0, 0);
    steps->addWidget(Btn_New, 0, 1);
    steps->addWidget(Btn_Open, 0, 2);
    steps->addWidget(L_Step[1], 1, 0);
    steps->addWidget(Btn_Prm_Gen, 1, 1);
    steps->addWidget(L_Step[2], 2, 0);
    steps->addWidget(Btn_TranslateTable, 2, 1);
    steps->addWidget(L_Step[3], 3, 0);
    steps->addWidget(Btn_Enable_Functions, 3, 1);
    steps->addWidget(L_Step[4], 4, 0);
    steps->addWidget(Btn_CreateBin_UDP, 4, 1);
    // Serial and USB share one place: at most one of them is visible.
    steps->addWidget(Btn_CreateBin_Serial, 4, 2);
    steps->addWidget(Btn_CreateBin_USB, 4, 2);
    steps->setColumnStretch(3, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 12);
    body->addLayout(tools);
    body->addWidget(L_Begin);
    body->addWidget(frame);
    body->addSpacing(6);
    body->addLayout(steps);
    body->addStretch();
    body->addWidget(L_Varnel, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_.strip);
    layout->addLayout(body, 1);

    // Each lambda captures its own button, so Btn_Click can tell the senders apart by pointer
    // comparison.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { Btn_Info, Btn_Opz, Btn_Close, Btn_New,
             Btn_Open, Btn_Prm_Gen, Btn_TranslateTable, Btn_Enable_Functions, Btn_CreateBin_UDP,
             Btn_CreateBin_Serial, Btn_CreateBin_USB })
        connect(b, &QAbstractButton::clicked, this, [this, b] { Btn_Click(b); });

    timer_update_ = new QTimer(this);
    timer_update_->setObjectName(QStringLiteral("Timer_Update"));
    // The timer is stopped on each timeout and restarted only by Timer_Check_Finished, so at most
    // one check is pending at a time.
    timer_update_->setInterval(timer_setup_.first_check_ms);
    connect(timer_update_, &QTimer::timeout, this, &TFQuellatoreFirmWare::Timer_UpdateTimer);
    connect(checker_, &Version::Checker::finished, this, &TFQuellatoreFirmWare::Timer_Check_Finished);

    // A fixed 640 by 470 window, so the maximize button is removed as well.
    setFixedSize(640, 470);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
}

// Starts the timer only when both options are on. A timer that is already running is not
// restarted, so accepting the options again does not reset the countdown.
void TFQuellatoreFirmWare::Apply_Timer_Setting()
{
    if (ctx_.state.Enable_Internet && ctx_.state.Enable_Update) {
        if (!timer_update_->isActive())
            timer_update_->start();
    } else {
        timer_update_->stop();
    }
}

void TFQuellatoreFirmWare::Timer_UpdateTimer()
{
    // Stopped so no second check can begin while this one is still waiting for its answer.
    timer_update_->stop();
    // The answer comes back in Timer_Check_Finished; the window stays alive
    // meanwhile.
    checker_->start();
}

void TFQuellatoreFirmWare::Timer_Check_Finished(bool newer)
{
    if (newer) {
        // The notice is built around the translated text Text_New_Version. When a later check
        // finds nothing newer, the branch below hides it again.
        LL_Update->setText(Version::Notice_Link(ctx_.state.Text(Text_New_Version)));
        LL_Update->show();
    } else {
        LL_Update->hide();
    }
    // After the first check a minute from start, the next ones come every two
    // hours, as long as the options still allow them: they may have been
    // switched off while the answer was on its way.
    timer_update_->setInterval(timer_setup_.check_interval_ms);
    if (ctx_.state.Enable_Internet && ctx_.state.Enable_Update)
        timer_update_->start();
}

void TFQuellatoreFirmWare::LL_UpdateLinkClick(const QString& link)
{
    // Opened through the shared Url_Opener, the same way as the home-page link.
    ctx_.urls.open(QUrl(link));
}

// Puts the current language's texts on every label, tooltip and step button, then refreshes the
// project labels.
void TFQuellatoreFirmWare::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    L_Begin->setText(s.Text(0));
    for (int i = 0; i < 8; ++i)
        L_Step[i]->setText(s.Text(i + 1));
    Btn_Info->setToolTip(s.Text(12));
    Btn_Opz->setToolTip(s.Text(13));
    Btn_Close->setToolTip(s.Text(14));
    // In the order of the steps, so the earlier steps get the first letters.
    const std::pair<QPushButton*, int> step_buttons[] = { { Btn_New, 15 }, { Btn_Open, 16 },
        { Btn_Prm_Gen, 20 }, { Btn_TranslateTable, 22 }, { Btn_Enable_Functions, 24 },
        { Btn_CreateBin_UDP, 17 }, { Btn_CreateBin_Serial, 21 }, { Btn_CreateBin_USB, 23 } };
    // Collected in the order of step_buttons, so shown[i] belongs to step_buttons[i].first.
    QStringList texts;
    for (const auto& [button, index] : step_buttons)
        texts << s.Text(index);
    const QStringList shown = With_Mnemonics(texts);
    for (qsizetype i = 0; i < shown.size(); ++i)
        step_buttons[i].first->setText(shown[i]);
    // The project labels use translated texts too, so they are refreshed with each language
    // change.
    Set_Project_Labels();
}

// With no project folder, the frame shows prompt texts 9 and 10. Otherwise it shows text 11 and
// the project name in bold.
void TFQuellatoreFirmWare::Set_Project_Labels()
{
    const Shared_State& s = ctx_.state;
    if (s.Project_Dir.isEmpty()) {
        L_Name_Conf->setText(s.Text(9));
        L_Name_Conf_L2->setText(s.Text(10));
    } else {
        L_Name_Conf->setText(s.Text(11));
        L_Name_Conf_L2->setText(s.Project_Name);
    }
}

// The global scope operator calls the free Set_Files; without it this member would call itself.
void TFQuellatoreFirmWare::Set_Files()
{
    ::Set_Files(ctx_.state);
}

void TFQuellatoreFirmWare::Change_Language()
{
    ctx_.windows.Change_Language();
}

void TFQuellatoreFirmWare::Save_Setting()
{
    // A failed write is shown to the user with its reason and is not retried.
    const Xml::Status saved = Write_Settings(ctx_.state);
    if (!saved)
        ctx_.messages.error(this, saved.reason);
}

void TFQuellatoreFirmWare::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only the first show the program asks for runs FormShow.
    if (!shown_once_ && !event->spontaneous()) {
        shown_once_ = true;
        FormShow();
    }
}

void TFQuellatoreFirmWare::FormShow()
{
    // The parameter file is read only now, after the constructor, so Set_Files and the project
    // folder are already in place.
    Read_Active_Configuration();
    // Settings, configurations and images all go beside the executable: a
    // program unpacked into a system folder would otherwise fail only at the
    // first save. Looked at once the window is on screen, and said over it.
    QTimer::singleShot(0, this, [this] {
        if (Fs::folder_writable(ctx_.state.Dir_Exe))
            return;
        // The folder is named even by a translation that left out its %1.
        const QString folder = QDir::toNativeSeparators(ctx_.state.Dir_Exe);
        const QString text = ctx_.state.Text(Msg_Folder_Not_Writable);
        ctx_.messages.error(this,
            text.contains(QLatin1String("%1")) ? text.arg(folder) : text + QStringLiteral(" (%1)").arg(folder));
    });
}

void TFQuellatoreFirmWare::closeEvent(QCloseEvent* event)
{
    // Saved before the base handler accepts the event. A failed save shows its error, and the
    // window still closes.
    Save_Setting();
    QWidget::closeEvent(event);
}

// Check_Conf_En_Translate_Table sets both flags first; the two steps after it only apply them to
// the buttons.
void TFQuellatoreFirmWare::Read_Active_Configuration()
{
    Check_Conf_En_Translate_Table();
    Btn_TranslateTable->setEnabled(translate_table_enabled_);
    Check_WiFi_Version();
}

void TFQuellatoreFirmWare::Show_Dialog(Window_Slot slot)
{
    // Windows that have not landed yet are simply not registered.
    if (QDialog* dialog = ctx_.windows.dialog(slot))
        dialog->exec();
}

// Close, info, options and the two project buttons work at any time. Every later step needs a
// project folder and otherwise shows Msg_Project_Not_Valid.
void TFQuellatoreFirmWare::Btn_Click(QObject* sender)
{
    if (sender == Btn_New) {
        Create_New_Project();
    } else if (sender == Btn_Open) {
        Open_Project();
    } else if (sender == Btn_Close) {
        close();
    } else if (sender == Btn_Info) {
        Show_Dialog(Window_Slot::About);
    } else if (sender == Btn_Opz) {
        QDialog* options = ctx_.windows.dialog(Window_Slot::Soft_Options);
        // Accepted options are saved at once and the timer is re-applied, so switching either
        // internet option off stops further checks.
        if (options && options->exec() == QDialog::Accepted) {
            Save_Setting();
            Apply_Timer_Setting();
        }
    } else if (ctx_.state.Project_Dir.isEmpty()) {
        ctx_.messages.error(this, ctx_.state.Text(Msg_Project_Not_Valid));
    } else if (sender == Btn_Prm_Gen) {
        Show_Dialog(Window_Slot::Par_Gen);
        // Whatever the result: the variant and the mode may have changed.
        Read_Active_Configuration();
    } else if (sender == Btn_TranslateTable) {
        Show_Dialog(Window_Slot::Translate_Table);
    } else if (sender == Btn_Enable_Functions) {
        Show_Dialog(Window_Slot::Enable_Functions);
    } else if (sender == Btn_CreateBin_UDP) {
        // Update_Device codes: 1 is the network window, 2 the serial window, 3 the USB window.
        Update_Device(1);
    } else if (sender == Btn_CreateBin_Serial) {
        Update_Device(2);
    } else if (sender == Btn_CreateBin_USB) {
        Update_Device(3);
    }
}

void TFQuellatoreFirmWare::Create_New_Project()
{
    QDialog* dialog = ctx_.windows.dialog(Window_Slot::New_Project);
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // The dialog has made the new configuration active and set the file paths.
    Set_Project_Labels();
    // A new project has no parameter file read yet, so step 3 stays off and variant 0 shows the
    // serial button.
    translate_table_enabled_ = false;
    Btn_TranslateTable->setEnabled(false);
    version_731wifi_ = 0;
    Check_WiFi_Version();
}

void TFQuellatoreFirmWare::Open_Project()
{
    auto* dialog = qobject_cast<TFOpenConf*>(ctx_.windows.dialog(Window_Slot::Open_Conf));
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // Makes the chosen configuration active in the shared state, then re-reads its parameter file
    // for step 3 and the variant.
    Activate_Project(ctx_.state, dialog->Name_Conf());
    Set_Project_Labels();
    Read_Active_Configuration();
}

void TFQuellatoreFirmWare::Check_Conf_En_Translate_Table()
{
    const Shared_State& s = ctx_.state;
    // Reset first, so a missing project, a missing file or an unreadable file each leave step 3
    // off and variant 0.
    version_731wifi_ = 0;
    translate_table_enabled_ = false;
    if (s.Project_Dir.isEmpty() || !Fs::file_exists(s.File_ParGen))
        return;
    pugi::xml_document doc;
    // A document that is not well-formed leaves step 3 off and the wired variant.
    if (!Xml::load_file(doc, s.File_ParGen))
        return;
    const pugi::xml_node root = Xml::first_node(doc);
    const std::optional<QString> mode = Xml::child_text(root, "MODE");
    // A missing MODE or a non-number gives -1 and keeps step 3 off; only the value 1 turns it on.
    translate_table_enabled_ = mode && Str_To_Int_Def(*mode, -1) == 1;
    const std::optional<QString> device = Xml::child_text(root, "Device_Select");
    const int variant = device ? Str_To_Int_Def(*device, -1) : -1;
    // Only 1 and 2 are kept: "2" gives 2, while "3", text or a missing node give 0.
    version_731wifi_ = (variant == 1 || variant == 2) ? variant : 0;
}

void TFQuellatoreFirmWare::Check_WiFi_Version()
{
    // UDP is shown for every variant. Serial is shown only for variant 0 and USB only for variant
    // 1, so variant 2 leaves UDP alone.
    Btn_CreateBin_UDP->setVisible(true);
    Btn_CreateBin_Serial->setVisible(version_731wifi_ == 0);
    Btn_CreateBin_USB->setVisible(version_731wifi_ == 1);
}

void TFQuellatoreFirmWare::Update_Device(int TypeUpdate)
{
    const Shared_State& s = ctx_.state;
    // Compiles the images from the parameter, variable and enabled-functions files, with the
    // language table, before any window opens.
    const Image::Compile_Result images = Image::Compile_Device_Images(
        { s.File_ParGen, s.File_Var, s.File_EnableFunctions }, &s.Language_Table);
    if (!images.ok) {
        // Nothing is written: the images of an earlier update stay as they were.
        ctx_.messages.error(this, images.error);
        return;
    }
    // A partial bank A still goes to the device, but never silently.
    for (const QString& warning : images.warnings)
        ctx_.messages.warning(this, warning);
    // Saved into the project folder only after compiling succeeded.
    const Xml::Status saved = Image::Save_Device_Images(s.Project_Dir, images, &s.Language_Table);
    if (!saved) {
        // The update window would send stale images: it does not open.
        ctx_.messages.error(this, saved.reason);
        return;
    }
    switch (TypeUpdate) {
    case 1:
        // The network window picks its updater by the device variant.
        if (auto* boot_tcp = qobject_cast<TFBootTCP*>(ctx_.windows.dialog(Window_Slot::Boot_TCP)))
            boot_tcp->Set_Version_731Wifi(version_731wifi_);
        Show_Dialog(Window_Slot::Boot_TCP);
        break;
    case 2:
        Show_Dialog(Window_Slot::Boot_Ser);
        break;
    case 3:
        Show_Dialog(Window_Slot::Boot_USB);
        break;
    // Other codes open nothing, after the images have already been saved.
    default:
        break;
    }
}

void TFQuellatoreFirmWare::L_VarnelClick()
{
    // Opens the maker's home page through the shared Url_Opener.
    ctx_.urls.open(QUrl(Product::Home_Page()));
}
