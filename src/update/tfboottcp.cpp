/*
 * Builds the network update dialog: step 1 takes the device's IPv4 address in four fields and
 * pings it, step 2 chooses the update options and starts an updater. A successful ping sets
 * Esegui_Ping, which Next requires; Next then shows step 2 and stores the address as
 * Last_IP_Address, which the next show puts back into the fields. Update branches on
 * version_731wifi_: variant 1 passes everything on a command line to the TCP updater, the other
 * variants first write the job document and then start the Ethernet updater. Ping_Timing bounds
 * both each wait for an answer and the whole ping.
 */
#include "update/tfboottcp.h"

#include "base/file_system.h"
#include "base/pinger.h"
#include "base/text_rules.h"
#include "ui/program_runner.h"
#include "ui/ui_context.h"
#include "update/updater_jobs.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Language table indexes of this window's texts; Set_Lang also uses 59 to 68 directly.
constexpr int Txt_Title = 57;
constexpr int Txt_Insert_Address = 58;
constexpr int Txt_Device_Found = 69;
constexpr int Txt_Device_Not_Found = 70;
constexpr int Txt_Check_Address = 71;
constexpr int Txt_Not_In_Network = 72;
constexpr int Txt_Ping_Not_Permitted = 609;

// The ping stops after this many answered echoes, which need not come one after another.
constexpr int Successes_Wanted = 2;
constexpr int Pause_Ms = 10;

// The text before the first "." (trimmed) and the trimmed rest; false when
// there is no ".".
bool Split_At_Dot(const QString& text, QString& head, QString& rest)
{
    // Only the first dot splits: " 10 . 0.1.2" gives head "10" and rest "0.1.2".
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return false;
    head = Trim_Blanks(QStringView(text).left(dot));
    rest = Trim_Blanks(QStringView(text).mid(dot + 1));
    return true;
}

} // namespace

TFBootTCP::TFBootTCP(Ui_Context& ctx, Program_Runner& runner, Pinger& pinger, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
    , runner_(runner)
    , pinger_(pinger)
{
    setObjectName(QStringLiteral("TFBootTCP"));
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);

    step1_ = new QWidget(this);
    step1_->setObjectName(QStringLiteral("Step_1"));
    L_IP_Address = Make_Plain_Label(step1_, QStringLiteral("L_IP_Address"));
    auto* address_row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        E_IP[i] = new QLineEdit(QStringLiteral("0"), step1_);
        E_IP[i]->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        E_IP[i]->setMaximumWidth(56);
        address_row->addWidget(E_IP[i]);
        if (i < 3) {
            // Only the first three fields get the filter, because a "." in the last field has no
            // next field to move to.
            E_IP[i]->installEventFilter(this);
            QLabel* dot = Make_Plain_Label(step1_, QStringLiteral("L_Dot"));
            dot->setObjectName(QStringLiteral("L_Dot%1").arg(i + 1));
            dot->setText(QStringLiteral("."));
            address_row->addWidget(dot);
        }
    }
    address_row->addStretch();
    L_Ping = Make_Plain_Label(step1_, QStringLiteral("L_Ping"));
    Btn_Ping = Make_Dialog_Button(step1_, "Btn_Ping");
    LPing = Make_Plain_Label(step1_, QStringLiteral("LPing"));
    QFont bold = LPing->font();
    bold.setBold(true);
    LPing->setFont(bold);
    auto* ping_row = new QHBoxLayout;
    ping_row->addWidget(Btn_Ping);
    // Stretch factor 1 lets the result text take all the width left beside the button.
    ping_row->addWidget(LPing, 1);
    Btn_Cancel = Make_Dialog_Button(step1_, "Btn_Cancel");
    Btn_Next = Make_Dialog_Button(step1_, "Btn_Next");
    Btn_Next->setDefault(true);
    auto* step1_buttons = new QHBoxLayout;
    step1_buttons->addStretch();
    step1_buttons->addWidget(Btn_Cancel);
    step1_buttons->addWidget(Btn_Next);
    auto* step1_layout = new QVBoxLayout(step1_);
    step1_layout->setContentsMargins(0, 0, 0, 0);
    step1_layout->addWidget(L_IP_Address);
    step1_layout->addLayout(address_row);
    step1_layout->addSpacing(8);
    step1_layout->addWidget(L_Ping);
    step1_layout->addLayout(ping_row);
    step1_layout->addStretch();
    step1_layout->addLayout(step1_buttons);

    options_ = Make_Update_Options_Page(this);
    step2_ = options_.page;

    QVBoxLayout* content = Lay_Out_Dialog(this, header_, {});
    content->addWidget(step1_);
    content->addWidget(step2_);
    // Step 2 starts hidden; Show_Step switches both pages from then on.
    step2_->hide();

    connect(Btn_Ping, &QPushButton::clicked, this, &TFBootTCP::LbButton1Click);
    connect(Btn_Next, &QPushButton::clicked, this, &TFBootTCP::LbButton2Click);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(options_.Btn_Update, &QPushButton::clicked, this, &TFBootTCP::LbButton4Click);

    resize(440, 340);
    Set_Lang();
}

void TFBootTCP::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Txt_Title));
    header_.L_SW_Desc->setText(s.Text(Txt_Title));
    L_Ping->setText(s.Text(59));
    Btn_Ping->setText(s.Text(60));
    Btn_Cancel->setText(s.Text(61));
    Btn_Next->setText(s.Text(62));
    // The order must match Update_Options_Page::Texts: the caption, the four options, the button.
    options_.Set_Texts({ s.Text(63), s.Text(64), s.Text(65), s.Text(66), s.Text(67), s.Text(68) });
}

void TFBootTCP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program reset the dialog; a show from the window system keeps
    // its state.
    if (!event->spontaneous())
        FormShow();
}

void TFBootTCP::FormShow()
{
    Show_Step(1);
    LPing->clear();
    QString ip[4];
    const QString& last = ctx_.state.Last_IP_Address;
    // An empty or invalid stored address leaves the fields as they were, and Valid_IP's partial
    // output is not copied.
    if (!last.isEmpty() && Valid_IP(last, ip[0], ip[1], ip[2], ip[3]))
        for (int i = 0; i < 4; ++i)
            E_IP[i]->setText(ip[i]);
    L_IP_Address->setText(ctx_.state.Text(Txt_Insert_Address) + QStringLiteral("DO48731"));
    // A fresh ping is needed on every show, even when the address is unchanged.
    Esegui_Ping = false;
}

void TFBootTCP::Show_Step(int step)
{
    step1_->setVisible(step == 1);
    step2_->setVisible(step == 2);
}

bool TFBootTCP::Valid_IP(const QString& IP, QString& ip1, QString& ip2, QString& ip3, QString& ip4)
{
    QString rest = Trim_Blanks(IP);
    // rest is both the text and the remainder: head and rest are computed from the old value
    // before rest is overwritten. "1.2.3" fails at the third split.
    if (!Split_At_Dot(rest, ip1, rest) || !Split_At_Dot(rest, ip2, rest) || !Split_At_Dot(rest, ip3, rest))
        return false;
    // The fourth part is everything after the third dot, including any further dots.
    ip4 = rest;
    for (const QString* part : { &ip1, &ip2, &ip3, &ip4 }) {
        const int value = Str_To_Int_Def(*part, 1000);
        if (value < 0 || value > 255)
            return false;
    }
    return true;
}

bool TFBootTCP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QStringLiteral(".")) {
        for (int i = 0; i < 3; ++i) {
            if (watched == E_IP[i]) {
                // A "." key press moves focus to the next field only if that field is enabled and
                // visible.
                if (E_IP[i + 1]->isEnabled() && E_IP[i + 1]->isVisible())
                    E_IP[i + 1]->setFocus(Qt::TabFocusReason);
                // The press is consumed even when focus does not move, so a "." never lands in the
                // first three fields.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TFBootTCP::Address() const
{
    // The fields are joined exactly as typed; Parse_Ipv4 in LbButton1Click decides whether the
    // result is an address.
    return E_IP[0]->text() + u'.' + E_IP[1]->text() + u'.' + E_IP[2]->text() + u'.' + E_IP[3]->text();
}

void TFBootTCP::Show_Ping_Result(int text, const QColor& colour)
{
    QPalette pal = LPing->palette();
    pal.setColor(QPalette::WindowText, colour);
    LPing->setPalette(pal);
    LPing->setText(ctx_.state.Text(text));
}

// A local event loop keeps the dialog painting and answering input during the wait; the ping loop
// relies on this to notice that the dialog was hidden.
void TFBootTCP::Pause_With_Events(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void TFBootTCP::LbButton1Click()
{
    // State is cleared first, so a rejected address or a failed ping leaves Next refusing.
    Esegui_Ping = false;
    ping_ = 0;
    LPing->clear();
    const QString address = Address();
    // Only a numeric address is pinged: no name server is asked, and 0.0.0.0
    // would reach this computer itself and report a device that is not there.
    const std::optional<std::uint32_t> host = Parse_Ipv4(address);
    if (!host || *host == 0) {
        Show_Ping_Result(Txt_Check_Address, Qt::red);
        return;
    }

    // Both buttons are disabled because the pauses process events, and a click on them could
    // otherwise re-enter the ping or skip to step 2 mid-ping.
    Btn_Ping->setEnabled(false);
    Btn_Next->setEnabled(false);
    // The typed address text is the echo's payload.
    const QByteArray data = address.toLatin1();
    QElapsedTimer since_start;
    since_start.start();
    int successes = 0;
    Echo_Outcome failure;
    bool failed = false;
    do {
        QElapsedTimer since_send;
        since_send.start();
        const Echo_Outcome outcome = pinger_.Echo(*host, data, timing_.receive_timeout_ms);
        // A refused or failed send ends the whole ping at once, without further tries.
        if (outcome.kind == Echo_Outcome::Kind::Not_Permitted || outcome.kind == Echo_Outcome::Kind::Failed) {
            failure = outcome;
            failed = true;
            break;
        }
        // Only a reply carrying bytes counts as an answer; every other outcome sets 2.
        ping_ = (outcome.kind == Echo_Outcome::Kind::Reply && outcome.bytes > 0) ? 1 : 2;
        // ping_ was just set to 1 or 2, so the body runs once: a 10 ms pause between echoes.
        do
            Pause_With_Events(Pause_Ms);
        while (ping_ == 0 && since_send.elapsed() <= timing_.receive_timeout_ms);
        if (ping_ == 1)
            ++successes;
    } while (successes < Successes_Wanted && since_start.elapsed() <= timing_.total_ms && isVisible());
    Btn_Ping->setEnabled(true);
    Btn_Next->setEnabled(true);

    if (failed) {
        Esegui_Ping = false;
        Show_Ping_Result(Txt_Check_Address, Qt::red);
        if (failure.kind == Echo_Outcome::Kind::Not_Permitted)
            ctx_.messages.error(this, ctx_.state.Text(Txt_Ping_Not_Permitted).arg(failure.reason));
        return;
    }
    // The last echo decides: one reply followed by unanswered echoes until total_ms reports the
    // device as not found.
    if (ping_ == 1) {
        Esegui_Ping = true;
        Show_Ping_Result(Txt_Device_Found, Qt::darkGreen);
    } else {
        Show_Ping_Result(Txt_Device_Not_Found, Qt::red);
    }
}

void TFBootTCP::LbButton2Click()
{
    // Next is refused unless a ping has succeeded since the last show or the last ping started.
    if (!Esegui_Ping) {
        ctx_.messages.error(this, ctx_.state.Text(Txt_Not_In_Network));
        return;
    }
    Show_Step(2);
    // Stored only on reaching step 2, so FormShow restores the last address that passed a ping.
    ctx_.state.Last_IP_Address = Address();
}

bool TFBootTCP::Save_Job(bool wifi_b2)
{
    const Shared_State& s = ctx_.state;
    Updater_Jobs::Job job;
    // The Wi-Fi B2 form changes the title, the application port, the protection value and the
    // firmware file of the document.
    job.form = wifi_b2 ? Updater_Jobs::Job_Form::Wifi_B2 : Updater_Jobs::Job_Form::Standard;
    job.address = Address();
    job.options = Options();
    job.dir_master = s.Dir_Master;
    job.project_dir = s.Project_Dir;
    const Xml::Status saved
        = Updater_Jobs::Save_Ethernet_Update(job, Fs::join(s.Dir_Exe, QLatin1String(Updater_Jobs::Job_File)));
    // On failure the reason is shown, and false keeps LbButton4Click from starting the updater.
    if (!saved)
        ctx_.messages.error(this, saved.reason);
    return saved.ok;
}

bool TFBootTCP::Compile_XML_Parameter_731()
{
    return Save_Job(false);
}

bool TFBootTCP::Compile_XML_Parameter()
{
    return Save_Job(true);
}

void TFBootTCP::LbButton4Click()
{
    const Shared_State& s = ctx_.state;
    const Updater_Jobs::Update_Options options = Options();
    // Variant 1 writes no job file: everything goes on the TCP updater's command line.
    if (version_731wifi_ == 1) {
        const QString line = Updater_Jobs::Tcp_Command_Line(Address(), options, s.Dir_Master, s.Project_Dir);
        runner_.Start_Program(
            this, Fs::join(s.Dir_Exe, QLatin1String(Updater_Jobs::Tcp_Updater)), line, false);
        return;
    }
    // The job file is written first; without it the updater would run an old job.
    const bool saved = version_731wifi_ == 2 ? Compile_XML_Parameter() : Compile_XML_Parameter_731();
    if (!saved)
        return;
    // The Ethernet updater gets an empty command line; the job document written above carries the
    // whole job.
    runner_.Start_Program(
        this, Fs::join(s.Dir_Exe, QLatin1String(Updater_Jobs::Ethernet_Updater)), QString(), false);
}

Updater_Jobs::Update_Options TFBootTCP::Options() const
{
    return options_.Options();
}
