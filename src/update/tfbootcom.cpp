/*
 * Builds the two-step COM-port update dialog shared by the serial and USB variants, whose Kind
 * supplies the object name, the updater's file name, the first of its texts and the missing-port
 * error. The constructor lays out step 1 (instruction labels, port list, refresh, Cancel, Next),
 * adds the shared options page as step 2 and hides it. Every programmed show refreshes the port
 * list and returns to step 1. Next checks that a port is chosen and that this user may open it
 * before showing step 2. Update builds the command line from the port's shown name and the
 * options, then starts the kind's updater.
 */
#include "update/tfbootcom.h"

#include "base/file_system.h"
#include "base/serial_ports.h"
#include "ui/program_runner.h"
#include "ui/ui_context.h"
#include "update/updater_jobs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Where each text sits after the window's first text.
enum Text_Offset {
    // Offsets into the kind's run of texts: Serial starts at 73, so its Next caption is text 73 +
    // 14 = 87.
    Ofs_Title = 0,
    Ofs_Desc = 1,
    Ofs_Steps1 = 2, // L_Steps1 to L_Steps4 follow
    Ofs_Steps5 = 6,
    Ofs_List_Hint = 7,
    Ofs_Options = 8,
    Ofs_Firmware = 9,
    Ofs_Read_Firm = 10,
    Ofs_Conf = 11,
    Ofs_Read_Conf = 12,
    Ofs_Cancel = 13,
    Ofs_Next = 14,
    Ofs_Update = 15,
};

// Unlike the other texts, this one is the same for both kinds; Btn_NextClick fills its three
// arguments.
constexpr int Txt_Port_Not_Permitted = 610;

} // namespace

// Both kinds are static objects and the dialog keeps only a reference to one, so kind_ stays valid
// for the dialog's whole life.
const TFBootCom::Kind TFBootCom::Serial { "TFBootSer", Updater_Jobs::Serial_Updater, 73, 224 };
const TFBootCom::Kind TFBootCom::Usb { "TFBootUSB", Updater_Jobs::Usb_Updater, 227, 243 };

TFBootCom::TFBootCom(
    const Kind& kind, Ui_Context& ctx, Program_Runner& runner, const QString& device_folder, QWidget* parent)
    : QDialog(parent)
    , kind_(kind)
    , ctx_(ctx)
    , runner_(runner)
    , device_folder_(device_folder)
{
    setObjectName(QString::fromLatin1(kind_.object_name));
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);

    step1_ = new QWidget(this);
    step1_->setObjectName(QStringLiteral("Step_1"));
    // Five labels: L_Steps[0] to L_Steps[3] go above the port row and L_Steps[4] below it,
    // matching offsets Steps1 to Steps4 and Steps5.
    for (int i = 0; i < 5; ++i)
        L_Steps[i] = Make_Plain_Label(step1_, QStringLiteral("L_Steps%1").arg(i + 1));
    CB_Com = new QComboBox(step1_);
    CB_Com->setObjectName(QStringLiteral("CB_Com"));
    CB_Com->setEditable(false);
    CB_Com->setMinimumWidth(120);
    Btn_COM_List = new QToolButton(step1_);
    Btn_COM_List->setObjectName(QStringLiteral("Btn_COM_List"));
    Btn_COM_List->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Btn_Cancel = Make_Dialog_Button(step1_, "Btn_Cancel");
    Btn_Next = Make_Dialog_Button(step1_, "Btn_Next");
    Btn_Next->setDefault(true);

    auto* port_row = new QHBoxLayout;
    port_row->addWidget(CB_Com);
    port_row->addWidget(Btn_COM_List);
    port_row->addStretch();
    auto* step1_buttons = new QHBoxLayout;
    step1_buttons->addStretch();
    step1_buttons->addWidget(Btn_Cancel);
    step1_buttons->addWidget(Btn_Next);
    auto* step1_layout = new QVBoxLayout(step1_);
    step1_layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i)
        step1_layout->addWidget(L_Steps[i]);
    step1_layout->addLayout(port_row);
    step1_layout->addWidget(L_Steps[4]);
    step1_layout->addStretch();
    step1_layout->addLayout(step1_buttons);

    options_ = Make_Update_Options_Page(this);
    step2_ = options_.page;

    QVBoxLayout* content = Lay_Out_Dialog(this, header_, {});
    content->addWidget(step1_);
    content->addWidget(step2_);
    // Step 2 starts hidden; Show_Step switches both pages from then on.
    step2_->hide();

    connect(Btn_COM_List, &QToolButton::clicked, this, &TFBootCom::Btn_COM_ListClick);
    connect(Btn_Next, &QPushButton::clicked, this, &TFBootCom::Btn_NextClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(options_.Btn_Update, &QPushButton::clicked, this, &TFBootCom::Btn_UpdateClick);

    resize(440, 360);
    // Runs once here so every widget has its text before the first show; it only overwrites texts,
    // so it can run again after a language change.
    Set_Lang();
}

void TFBootCom::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    // Every text is first_text plus an offset: for Usb (227) the title is text 227 and the Update
    // button text 242.
    const auto text = [&](int offset) { return s.Text(kind_.first_text + offset); };
    setWindowTitle(text(Ofs_Title));
    header_.L_SW_Desc->setText(text(Ofs_Desc));
    for (int i = 0; i < 4; ++i)
        L_Steps[i]->setText(text(Ofs_Steps1 + i));
    // Steps5 is offset 6, straight after Steps1 to Steps4 at offsets 2 to 5.
    L_Steps[4]->setText(text(Ofs_Steps5));
    Btn_COM_List->setToolTip(text(Ofs_List_Hint));
    // The order must match Update_Options_Page::Texts; the Update button's text is offset 15,
    // after Cancel and Next.
    options_.Set_Texts({ text(Ofs_Options), text(Ofs_Firmware), text(Ofs_Read_Firm), text(Ofs_Conf),
        text(Ofs_Read_Conf), text(Ofs_Update) });
    Btn_Cancel->setText(text(Ofs_Cancel));
    Btn_Next->setText(text(Ofs_Next));
}

void TFBootCom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program reset the dialog; a show from the window system, such as
    // restoring a minimised window, keeps the step and the chosen port.
    if (!event->spontaneous())
        FormShow();
}

void TFBootCom::FormShow()
{
    update_ComPort();
    Show_Step(1);
}

void TFBootCom::Show_Step(int step)
{
    step1_->setVisible(step == 1);
    step2_->setVisible(step == 2);
}

void TFBootCom::update_ComPort()
{
    // Each item shows "COM" plus the port's number and keeps the device node both as its data and
    // as its tooltip, so port 3 appears as "COM3".
    CB_Com->clear();
    for (const Serial_Ports::Com_Port& port : Serial_Ports::Usable_Ports(device_folder_)) {
        CB_Com->addItem(QStringLiteral("COM%1").arg(port.number), port.node);
        CB_Com->setItemData(CB_Com->count() - 1, port.node, Qt::ToolTipRole);
    }
    // An empty list leaves nothing selected, so currentText is empty and Next reports the missing
    // port.
    CB_Com->setCurrentIndex(CB_Com->count() > 0 ? 0 : -1);
}

void TFBootCom::Btn_NextClick()
{
    const Shared_State& s = ctx_.state;
    if (CB_Com->currentText().isEmpty()) {
        ctx_.messages.error(this, s.Text(kind_.missing_port_text));
        return;
    }
    // The updater could not open a port this user may not open: say so now,
    // with the usual fix, instead of letting the update fail.
    const QString node = CB_Com->currentData().toString();
    if (Serial_Ports::Probe(node) == Serial_Ports::Port_State::Not_Permitted) {
        QString group = Serial_Ports::Owner_Group(node);
        // When the owner group cannot be found, the message names "dialout" instead.
        if (group.isEmpty())
            group = QStringLiteral("dialout");
        ctx_.messages.error(this, s.Text(Txt_Port_Not_Permitted).arg(CB_Com->currentText(), node, group));
        return;
    }
    Show_Step(2);
}

void TFBootCom::Btn_UpdateClick()
{
    const Shared_State& s = ctx_.state;
    const Updater_Jobs::Update_Options options = Options();
    // The updater gets the shown name, such as "COM3", not the device node.
    const QString line
        = Updater_Jobs::Com_Command_Line(CB_Com->currentText(), options, s.Dir_Master, s.Project_Dir);
    runner_.Start_Program(this, Fs::join(s.Dir_Exe, QLatin1String(kind_.updater)), line, false);
}

Updater_Jobs::Update_Options TFBootCom::Options() const
{
    // The check boxes are read at the moment of the click.
    return options_.Options();
}
