/*
 * A settings dialog that builds its five foldable sections from the row tables below, binding each
 * Par_Gen element to one control in controls_ and each control's parent row widget to the
 * element's visibility. settings() and set_settings() copy a General_Parameters to and from those
 * controls, and Move_GroupBoxs derives which rows show from what the controls currently hold,
 * using the Device_Rows and Wifi_Rows tables. Change signals set is_change_, so every programmatic
 * load is followed by resetting it. The dialog also filters events: "." moves between octet
 * fields, and wheel events only scroll the list.
 */
#include "settings/tfpargen2.h"

#include "settings/controllo_dati.h"
#include "settings/fold_section.h"
#include "settings/par_gen_document.h"
#include "ui/ui_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <span>

using namespace Par_Gen;

namespace {

// The entries of a drop-down: fixed texts, or indices of the language table.
struct Entries {
    // Fixed entries are added once when the row is built; translated ones are only text indices,
    // and Set_Lang turns them into entries on every language change.
    std::span<const char* const> fixed = {};
    std::span<const int> translated = {};
};

// The order gives the Device_Select positions: Device_Wired, Device_ReVo_R1 and Device_ViVu_R2 are
// these indices, as is the index into Device_Row::shown.
constexpr const char* Device_Names[] = { "ZA48731-Z1 / A2", "ZA48731-ReVo-R1", "VI48731-ViVu-R2" };
constexpr const char* Serial_Names[] = { "RS232", "RS485" };
constexpr const char* Baud_Rates[]
    = { "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600" };
constexpr const char* Parity_Names[] = { "NONE", "ODD", "EVEN" };
constexpr const char* Stop_Bits[] = { "1", "2" };
constexpr const char* Data_Bits[] = { "8", "7" };
constexpr const char* Client_Counts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
constexpr const char* Channels[] = { "Auto Search", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" };
// Language-table indices; a drop-down's stored value is the position in such an array, not the
// text index itself.
constexpr int Mode_Texts[] = { 92, 93 };
constexpr int Protection_Texts[] = { 248, 249, 250, 251 };
constexpr int Wifi_Role_Texts[] = { 271, 272 };
// The Wi-Fi device orders its security types unlike the ReVo-R1.
constexpr int Wifi_Security_Texts[] = { 283, 285, 286, 284 };

// Language-table indices of the window title, the header subtitle, the two buttons and the
// question asked on Cancel.
constexpr int Text_Title = 89;
constexpr int Text_Subtitle = 90;
constexpr int Text_OK = 225;
constexpr int Text_Cancel = 226;
constexpr int Text_Exit_Without_Saving = 316;

// Positions in the Device_Select drop-down, in the order of Device_Names.
constexpr int Device_Wired = 0;
constexpr int Device_ReVo_R1 = 1;
constexpr int Device_ViVu_R2 = 2;
// Positions in the WiFi_Type drop-down, in the order of Wifi_Role_Texts.
constexpr int Access_Point = 0;
constexpr int Client_Mode = 1;
// Position 0 of WiFi_Secure_Type, the first entry of Wifi_Security_Texts.
constexpr int Unsecured = 0;

// One notch of a mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int Wheel_Notch = 120;

// Octets is a caption and four fields; Gateway is a check box in the caption column followed by
// four fields; Sub_Check is a check box indented by 24 pixels.
enum class Row { Octets, Gateway, Field, List, Check, Sub_Check };

} // namespace

// One row of a section: its kind, the element it edits and its control.
struct Par_Gen_Row_Plan {
    Row kind;
    Element element;
    const char* name; // the control's name; for octet rows without its digit
    // Read only when fixed_caption is null.
    int caption = -1; // text index of the caption
    const char* fixed_caption = nullptr;
    Entries entries = {};
    // Zero means no typing limit is set on the field.
    int max_length = 0;
    // Gateway rows: the octet fields beside the check box.
    Element octets = Device_Select;
    const char* octets_name = nullptr;
};

namespace {

using Plan = Par_Gen_Row_Plan;

// clang-format off
const Plan Section_1[] = {
    {.kind = Row::List, .element = Device_Select, .name = "CB_Select_Device", .caption = 317,
     .entries = {.fixed = Device_Names}},
};
const Plan Section_2[] = {
    {.kind = Row::List, .element = MODE, .name = "CB_OperationMode_OperationMode",
     .fixed_caption = "Operation Mode", .entries = {.translated = Mode_Texts}},
};
// Each Octets row binds four consecutive elements from its own, so TCP_IP1 also covers the next
// three, and the fields are named with digits 1 to 4, as in "E_ModbusTCPSlave_IP1".
const Plan Section_3[] = {
    {.kind = Row::Octets, .element = TCP_IP1, .name = "E_ModbusTCPSlave_IP", .caption = 99},
    {.kind = Row::Octets, .element = TCP_SUB1, .name = "E_ModbusTCPSlave_SM", .caption = 100},
    {.kind = Row::Gateway, .element = EN_Gateway, .name = "CB_ModbusTCPSlave_GAT", .caption = 101,
     .octets = TCP_GAT1, .octets_name = "E_ModbusTCPSlave_GAT"},
    {.kind = Row::Field, .element = TCP_PORT, .name = "E_ModbusTCPSlave_Port", .caption = 102},
    {.kind = Row::Check, .element = UDP_Port, .name = "CB_ModbusTCPSlave_EnUDP", .caption = 103},
    {.kind = Row::Check, .element = Enable_AA55, .name = "CB_ModbusTCPSlave_EnSpecialCmd", .caption = 104},
    {.kind = Row::Sub_Check, .element = Cancel_AA55, .name = "CB_ModbusTCPSlave_CancTwoByte", .caption = 105},
    {.kind = Row::Check, .element = NoFrame_RTU_Timeout, .name = "CB_ModbusTCPSlave_NoTCPFrame", .caption = 106},
    {.kind = Row::Check, .element = Fast_Boot, .name = "CB_ModbusTCPSlave_FastS", .caption = 107},
    {.kind = Row::Field, .element = SSID, .name = "E_ModbusTCPSlave_SSID", .caption = 245, .max_length = 32},
    {.kind = Row::Field, .element = Password, .name = "E_ModbusTCPSlave_PWD", .caption = 246, .max_length = 63},
    {.kind = Row::List, .element = Protection_Type, .name = "CB_ModbusTCPSlave_PWD_Type", .caption = 247,
     .entries = {.translated = Protection_Texts}},
};
const Plan Section_4[] = {
    {.kind = Row::List, .element = SEL_SER, .name = "CB_Modbus_Master_Serial", .caption = 109,
     .entries = {.fixed = Serial_Names}},
    {.kind = Row::List, .element = BAUD, .name = "CB_Modbus_Master_Baudrate", .caption = 110,
     .entries = {.fixed = Baud_Rates}},
    {.kind = Row::List, .element = PARITY, .name = "CB_Modbus_Master_Parity", .caption = 111,
     .entries = {.fixed = Parity_Names}},
    {.kind = Row::List, .element = StopBit_RS485, .name = "CB_Modbus_Master_RS485StopBits", .caption = 113,
     .entries = {.fixed = Stop_Bits}},
    {.kind = Row::List, .element = DATABITS, .name = "CB_Modbus_Master_DataBits", .caption = 321,
     .entries = {.fixed = Data_Bits}},
    {.kind = Row::Field, .element = TIME_OUT, .name = "E_Modbus_Master_TimeOut", .caption = 112},
    {.kind = Row::Field, .element = Delay_From_Last_Byte, .name = "E_Modbus_Master_Communication", .caption = 114},
    {.kind = Row::Field, .element = Time_Between_Byte, .name = "E_Modbus_Master_Time_Between_Byte", .caption = 324},
    {.kind = Row::Check, .element = Modbus_Filter, .name = "CB_Modbus_Master_Filter", .caption = 325},
};
const Plan Section_5[] = {
    {.kind = Row::List, .element = WiFi_Type, .name = "CB_WiFi_Type", .caption = 270,
     .entries = {.translated = Wifi_Role_Texts}},
    {.kind = Row::Check, .element = WiFi_IP_Auto, .name = "CB_WiFi_IP_Auto", .caption = 274},
    {.kind = Row::Field, .element = WiFi_Name, .name = "E_WiFi_Name", .caption = 291},
    {.kind = Row::Octets, .element = WiFi_IP1, .name = "E_WiFi_IP", .caption = 275},
    {.kind = Row::Octets, .element = WiFi_SM1, .name = "E_WiFi_SM", .caption = 276},
    {.kind = Row::Gateway, .element = WiFi_EN_Gateway, .name = "CB_WiFi_En_Gat", .caption = 277,
     .octets = WiFi_GAT1, .octets_name = "E_WiFi_GAT"},
    {.kind = Row::Field, .element = WiFi_Port, .name = "E_WiFi_Port", .caption = 278},
    {.kind = Row::Field, .element = WiFi_SSID, .name = "E_WiFi_SSID", .caption = 280},
    {.kind = Row::List, .element = WiFi_Secure_Type, .name = "CB_WiFi_Secure_Type", .caption = 282,
     .entries = {.translated = Wifi_Security_Texts}},
    {.kind = Row::Field, .element = WiFi_PWD, .name = "E_WiFi_Password", .caption = 281},
    {.kind = Row::Check, .element = WiFi_EN_DHCP, .name = "CB_WiFi_En_DHCP", .caption = 287},
    {.kind = Row::Octets, .element = WiFi_DHCP_First_IP1, .name = "E_WiFi_DHCP_First_IP", .caption = 288},
    {.kind = Row::Octets, .element = WiFi_DHCP_SM1, .name = "E_WiFi_DHCP_SM", .caption = 289},
    {.kind = Row::Field, .element = WiFi_Lease_Time, .name = "E_WiFi_Lease_Time", .caption = 290},
    {.kind = Row::List, .element = WiFi_Max_Client, .name = "CB_WiFi_Max_Client", .caption = 292,
     .entries = {.fixed = Client_Counts}},
    {.kind = Row::List, .element = WiFi_Channel, .name = "CB_WiFi_Channel", .caption = 293,
     .entries = {.fixed = Channels}},
    // Carries the stored WPS switch through; the device offers no choice for it.
    {.kind = Row::Check, .element = WiFi_EN_WPS, .name = "CB_WiFi_En_WPS", .caption = 279},
};

// number is prefixed to the translated title, giving e.g. "3. " followed by text 98.
struct Section_Plan {
    const char* number;
    int title;
    std::span<const Plan> rows;
};

// Index s here is index s of sections_; the fifth entry is sections_[4], which Move_GroupBoxs
// shows only for the ViVu-R2.
const Section_Plan Sections[] = {
    {"1. ", 252, Section_1},
    {"2. ", 91, Section_2},
    {"3. ", 98, Section_3},
    {"4. ", 108, Section_4},
    {"5. ", 269, Section_5},
};

// Rows of section 3 after the port, shown for each device variant.
struct Device_Row {
    Element element;
    // Indexed by the position of Device_Select.
    std::array<bool, 3> shown;  // Z1 / A2, ReVo-R1, ViVu-R2
};

// Only these rows follow the device; every other row of section 3 is never hidden by it.
const Device_Row Device_Rows[] = {
    {UDP_Port,            {true,  false, true }},
    {Enable_AA55,         {true,  false, true }},
    {Cancel_AA55,         {true,  false, true }},
    {NoFrame_RTU_Timeout, {true,  false, true }},
    {Fast_Boot,           {true,  false, false}},
    {SSID,                {false, true,  false}},
    {Password,            {false, true,  false}},
    {Protection_Type,     {false, true,  false}},
};

// When a row of section 5 shows, in each Wi-Fi role.
enum class Shown { Always, Never, If_Auto_On, If_Auto_Off, Unless_Unsecured, If_Dhcp_On };

struct Wifi_Row {
    Element element;
    Shown access_point;
    // The rule used when WiFi_Type is at Client_Mode; access_point is used at Access_Point.
    Shown client_mode;
};

// WiFi_Type and WiFi_EN_WPS are absent, so role changes never touch them, and the WPS row stays
// hidden as the constructor left it.
const Wifi_Row Wifi_Rows[] = {
    {WiFi_IP_Auto,        Shown::Never,            Shown::Always},
    {WiFi_Name,           Shown::Never,            Shown::If_Auto_On},
    {WiFi_IP1,            Shown::Always,           Shown::If_Auto_Off},
    {WiFi_SM1,            Shown::Always,           Shown::If_Auto_Off},
    {WiFi_EN_Gateway,     Shown::Always,           Shown::If_Auto_Off},
    {WiFi_Port,           Shown::Always,           Shown::Always},
    {WiFi_SSID,           Shown::Always,           Shown::Always},
    {WiFi_Secure_Type,    Shown::Always,           Shown::Never},
    {WiFi_PWD,            Shown::Unless_Unsecured, Shown::Always},
    {WiFi_EN_DHCP,        Shown::Always,           Shown::Never},
    {WiFi_DHCP_First_IP1, Shown::If_Dhcp_On,       Shown::Never},
    {WiFi_DHCP_SM1,       Shown::If_Dhcp_On,       Shown::Never},
    {WiFi_Lease_Time,     Shown::If_Dhcp_On,       Shown::Never},
    {WiFi_Max_Client,     Shown::Always,           Shown::Never},
    {WiFi_Channel,        Shown::Always,           Shown::Never},
};

// The octet fields that "." walks through, as runs of consecutive elements.
using Run = std::pair<Element, Element>;
// Each chain is its runs joined in order. The first has twelve fields, so "." after TCP_IP4 goes
// to TCP_SUB1. The second jumps from WiFi_SM4 straight to WiFi_GAT1.
const std::vector<std::vector<Run>> Key_Chains{
    {{TCP_IP1, TCP_GAT4}},
    {{WiFi_IP1, WiFi_SM4}, {WiFi_GAT1, WiFi_GAT4}},
    {{WiFi_DHCP_First_IP1, WiFi_DHCP_SM4}},
};
// clang-format on

// The name of a control's caption: "L_" and the control's name without its kind.
QString Label_Name(const char* control_name)
{
    // Cuts through the first underscore, so "CB_Select_Device" gives "L_Select_Device". Without an
    // underscore, indexOf gives -1, nothing is removed, and the whole name follows "L_".
    QString stem = QString::fromLatin1(control_name);
    stem.remove(0, stem.indexOf(QLatin1Char('_')) + 1);
    return QStringLiteral("L_") + stem;
}

// The Gateway check box gets this width too, so its octet fields line up with those of the Octets
// rows.
constexpr int Caption_Width = 210;

} // namespace

TFParGen2::TFParGen2(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("TFParGen2"));
    // The header strip is placed above the scroll area at 280, and its subtitle label is
    // retranslated in Set_Lang.
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SB_Sections"));
    // The section list follows the viewport's width; with horizontal scrolling off, rows must fit
    // that width.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll_);
    list->setObjectName(QStringLiteral("Sections"));
    auto* list_layout = new QVBoxLayout(list);
    list_layout->setContentsMargins(6, 6, 6, 6);
    for (size_t s = 0; s < sections_.size(); ++s) {
        // Sections are named "Section_1" to "Section_5" after their number, not their index.
        sections_[s] = new Fold_Section(QStringLiteral("Section_%1").arg(s + 1), list);
        for (const Par_Gen_Row_Plan& plan : Sections[s].rows)
            Build_Row(sections_[s], plan);
        list_layout->addWidget(sections_[s]);
    }
    // Keeps the sections at the top when they are shorter than the viewport, including when rows
    // are hidden.
    list_layout->addStretch();
    scroll_->setWidget(list);
    // Needs the rows built above; no visibility table lists WiFi_EN_WPS, so the row never shows
    // again.
    Row_Of(WiFi_EN_WPS)->hide();

    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // Enter in a field must not confirm the whole window.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
    // Kept in captions_ so Set_Lang can give the buttons their texts along with the row captions.
    captions_.emplace_back(Btn_OK, Text_OK);
    captions_.emplace_back(Btn_Cancel, Text_Cancel);
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen2::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen2::Btn_CancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 6, 12, 10);
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_.strip);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);

    // Needs controls_ filled by Build_Row. Watch_Wheel must follow every child widget, because it
    // filters only the widgets present when it runs.
    Link_Key_Chains();
    Watch_Wheel();
    Order_TAB_Panels();
    // Loading the defaults fires the change signals, which set is_change_; hence the reset right
    // after. The translated drop-downs are still empty here, until Set_Lang fills them and puts
    // each on its first entry.
    set_settings(General_Parameters());
    is_change_ = false;
    Move_GroupBoxs();
    Set_Lang();
    resize(560, 680);
}

void TFParGen2::Build_Row(Fold_Section* section, const Par_Gen_Row_Plan& plan)
{
    auto* row = new QWidget(section);
    // Row_Of relies on every control being a direct child of this widget; hiding it hides the
    // caption, control and any octet fields together.
    row->setObjectName(QStringLiteral("Row_") + QString::fromLatin1(plan.name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // A fixed caption is set once and never retranslated; any other caption is listed in captions_
    // for Set_Lang.
    auto caption = [&](QWidget* w) {
        if (plan.fixed_caption)
            qobject_cast<QLabel*>(w)->setText(QString::fromLatin1(plan.fixed_caption));
        else
            captions_.emplace_back(w, plan.caption);
    };
    auto label = [&] {
        auto* l = new QLabel(row);
        l->setObjectName(Label_Name(plan.name));
        l->setTextFormat(Qt::PlainText);
        l->setFixedWidth(Caption_Width);
        caption(l);
        layout->addWidget(l);
    };
    // Returns the box so a Gateway row can widen it to the caption column.
    auto check = [&](int indent) {
        auto* box = new QCheckBox(row);
        box->setObjectName(QString::fromLatin1(plan.name));
        layout->addSpacing(indent);
        layout->addWidget(box);
        caption(box);
        Bind(plan.element, box);
        return box;
    };

    switch (plan.kind) {
    case Row::Octets:
        label();
        Add_Octets(row, plan.element, plan.name);
        break;
    case Row::Gateway:
        check(0)->setFixedWidth(Caption_Width);
        Add_Octets(row, plan.octets, plan.octets_name);
        break;
    case Row::Field: {
        label();
        auto* edit = new QLineEdit(row);
        edit->setObjectName(QString::fromLatin1(plan.name));
        if (plan.max_length > 0) {
            // Recorded so set_settings can widen the limit for a longer stored text, then return
            // it to this value on a later load.
            typing_limits_[plan.element] = plan.max_length;
            edit->setMaxLength(plan.max_length);
        }
        layout->addWidget(edit, 1);
        Bind(plan.element, edit);
        break;
    }
    case Row::List: {
        label();
        auto* combo = new QComboBox(row);
        combo->setObjectName(QString::fromLatin1(plan.name));
        for (const char* entry : plan.entries.fixed)
            combo->addItem(QString::fromLatin1(entry));
        // A translated drop-down stays empty until Set_Lang fills it.
        if (!plan.entries.translated.empty())
            translated_lists_.emplace_back(
                combo, std::vector<int>(plan.entries.translated.begin(), plan.entries.translated.end()));
        layout->addWidget(combo, 1);
        Bind(plan.element, combo);
        break;
    }
    case Row::Check:
        check(0);
        break;
    case Row::Sub_Check:
        check(24);
        break;
    }
    // Field and List controls take the spare width with stretch factor 1; fixed-width content is
    // pushed left instead.
    if (plan.kind != Row::Field && plan.kind != Row::List)
        layout->addStretch();
    section->add_row(row);
}

void TFParGen2::Add_Octets(QWidget* row, Element first, const char* name)
{
    // The row's layout is the QHBoxLayout that Build_Row set up.
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    for (int i = 0; i < 4; ++i) {
        // Three dot labels separate the four fields; they are not controls and are never bound.
        if (i > 0) {
            auto* dot = new QLabel(row);
            dot->setTextFormat(Qt::PlainText);
            dot->setText(QStringLiteral("."));
            layout->addWidget(dot);
        }
        auto* octet = new QLineEdit(row);
        octet->setObjectName(QString::fromLatin1(name) + QString::number(i + 1));
        octet->setFixedWidth(48);
        layout->addWidget(octet);
        Bind(Element(first + i), octet);
    }
}

// One control per element; binding an element again replaces the earlier control in controls_.
void TFParGen2::Bind(Element element, QWidget* control)
{
    controls_[element] = control;
    // These signals fire on programmatic changes too, so set_settings marks the window changed and
    // may re-lay its rows.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, [this, element] { On_Change(element); });
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, [this, element] { On_Change(element); });
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        connect(box, &QCheckBox::toggled, this, [this, element] { On_Click(element); });
}

// Every element in the runs must be bound to a QLineEdit, as Add_Octets does. Each field maps to
// the next in its chain, and the last field maps to nullptr, so "." there goes nowhere.
void TFParGen2::Link_Key_Chains()
{
    for (const auto& chain : Key_Chains) {
        std::vector<QLineEdit*> fields;
        for (const auto& [first, last] : chain)
            for (int e = first; e <= last; ++e)
                fields.push_back(static_cast<QLineEdit*>(controls_[e]));
        for (size_t i = 0; i < fields.size(); ++i) {
            successor_.insert(fields[i], i + 1 < fields.size() ? fields[i + 1] : nullptr);
            // Routes the field's key presses through eventFilter into KeyPress.
            fields[i]->installEventFilter(this);
        }
    }
}

void TFParGen2::Watch_Wheel()
{
    // A drop-down under the pointer would otherwise change its value while the
    // user only meant to scroll the list of sections.
    scroll_->viewport()->installEventFilter(this);
    // A wheel over the scroll bar takes the same notch-based steps as one over the list.
    scroll_->verticalScrollBar()->installEventFilter(this);
    // Includes every drop-down, field and check box, so no child control sees a wheel event at
    // all.
    for (QWidget* w : scroll_->widget()->findChildren<QWidget*>())
        w->installEventFilter(this);
    scroll_->widget()->installEventFilter(this);
}

void TFParGen2::Order_TAB_Panels()
{
    // Shows every section and gives it its numbered title; Set_Lang sets the same titles again
    // after a language change.
    for (size_t s = 0; s < sections_.size(); ++s) {
        sections_[s]->show();
        sections_[s]->set_title(QString::fromLatin1(Sections[s].number) + ctx_.state.Text(Sections[s].title));
    }
}

void TFParGen2::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Text_Title));
    header_.L_SW_Desc->setText(s.Text(Text_Subtitle));
    for (size_t i = 0; i < sections_.size(); ++i)
        sections_[i]->set_title(QString::fromLatin1(Sections[i].number) + s.Text(Sections[i].title));
    // Check boxes and buttons are both QAbstractButton, so one branch serves both.
    for (const auto& [widget, index] : captions_) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(s.Text(index));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(s.Text(index));
    }
    // A refilled list starts again at its first entry; the next opening loads
    // the stored choice anyway.
    for (const auto& [combo, indices] : translated_lists_) {
        // Without the blocker, clear and refill would call On_Change, marking the window changed
        // and re-laying the rows half-way through.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (int index : indices)
            combo->addItem(s.Text(index));
        combo->setCurrentIndex(0);
    }
    // The refilled lists now sit at position 0, e.g. WiFi_Type at Access_Point and
    // WiFi_Secure_Type at Unsecured, and the rows follow that.
    Move_GroupBoxs();
}

void TFParGen2::showEvent(QShowEvent* event)
{
    // Only an opening reloads; the window coming back from being minimised does not.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFParGen2::FormShow()
{
    const Par_Gen_Read read = Read_ParGen(ctx_.state.File_ParGen);
    // A failed read is reported, but read.values are still loaded into the controls.
    if (!read.status)
        ctx_.messages.error(this, read.status.reason);
    set_settings(read.values);
    // set_settings fired the change signals; the freshly loaded document counts as unchanged.
    is_change_ = false;
    Move_GroupBoxs();
    // Each opening starts at the top of the list.
    scroll_->verticalScrollBar()->setValue(0);
}

QWidget* TFParGen2::Row_Of(Element element) const
{
    // The element must have been bound; the parent is the row widget created by Build_Row.
    return controls_[element]->parentWidget();
}

void TFParGen2::Move_GroupBoxs()
{
    // The rules read the controls, not the file, so unsaved choices count.
    const General_Parameters v = settings();
    const int device = v.position(Device_Select);
    // Position -1 (nothing chosen) leaves the device rows as they were.
    if (device >= 0)
        for (const Device_Row& row : Device_Rows)
            Row_Of(row.element)->setVisible(row.shown[size_t(device)]);

    // Section 5 shows only for the ViVu-R2; its rows are still updated below while it is hidden.
    sections_[4]->setVisible(device == Device_ViVu_R2);
    const int role = v.position(WiFi_Type);
    // Any other position, e.g. -1, leaves the Wi-Fi rows as they were.
    if (role != Access_Point && role != Client_Mode)
        return;
    // For example, in Client_Mode with WiFi_IP_Auto checked, WiFi_Name shows and the IP, mask and
    // gateway rows hide. At Access_Point with WiFi_Secure_Type at position 0, the password row
    // hides.
    auto shown = [&](Shown rule) {
        switch (rule) {
        case Shown::Always:
            return true;
        case Shown::Never:
            return false;
        case Shown::If_Auto_On:
            return v.flag(WiFi_IP_Auto);
        case Shown::If_Auto_Off:
            return !v.flag(WiFi_IP_Auto);
        case Shown::Unless_Unsecured:
            return v.position(WiFi_Secure_Type) != Unsecured;
        case Shown::If_Dhcp_On:
            return v.flag(WiFi_EN_DHCP);
        }
        // Reached only for a value outside the enumerators; such a row shows.
        return true;
    };
    for (const Wifi_Row& row : Wifi_Rows)
        Row_Of(row.element)->setVisible(shown(role == Access_Point ? row.access_point : row.client_mode));
}

General_Parameters TFParGen2::settings() const
{
    General_Parameters values;
    // Elements without a control fail all three casts and keep what a default General_Parameters
    // holds. A drop-down with nothing chosen is stored as position -1.
    for (int i = 0; i < Element_Count; ++i) {
        const auto e = Element(i);
        if (auto* edit = qobject_cast<QLineEdit*>(controls_[e]))
            values.set_text(e, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(controls_[e]))
            values.set_position(e, combo->currentIndex());
        else if (auto* box = qobject_cast<QCheckBox*>(controls_[e]))
            values.set_flag(e, box->isChecked());
    }
    return values;
}

void TFParGen2::set_settings(const General_Parameters& values)
{
    for (int i = 0; i < Element_Count; ++i) {
        const auto e = Element(i);
        if (auto* edit = qobject_cast<QLineEdit*>(controls_[e])) {
            // The limit is for typing: a longer stored text (a file edited by
            // hand) is shown and written back whole, never cut silently; it can
            // be shortened but not lengthened.
            if (typing_limits_[e] > 0)
                edit->setMaxLength(std::max(typing_limits_[e], int(values.text(e).size())));
            edit->setText(values.text(e));
        } else if (auto* combo = qobject_cast<QComboBox*>(controls_[e]))
            combo->setCurrentIndex(values.position(e));
        else if (auto* box = qobject_cast<QCheckBox*>(controls_[e]))
            box->setChecked(values.flag(e));
    }
}

void TFParGen2::On_Change(Element element)
{
    is_change_ = true;
    // Only these three drop-downs feed the visibility rules; edits to other fields only mark the
    // window changed.
    if (element == Device_Select || element == WiFi_Type || element == WiFi_Secure_Type)
        Move_GroupBoxs();
}

void TFParGen2::On_Click(Element element)
{
    is_change_ = true;
    // WiFi_IP_Auto and WiFi_EN_DHCP feed the If_Auto and If_Dhcp_On rules.
    if (element == WiFi_IP_Auto || element == WiFi_EN_WPS || element == WiFi_EN_DHCP)
        Move_GroupBoxs();
}

bool TFParGen2::Controllo_Dati()
{
    // The global check function is named like this member, hence the qualifier. It returns the
    // text index of the first failing check's message, or nothing when all pass.
    const std::optional<int> failing = ::Controllo_Dati(settings());
    if (!failing)
        return true;
    ctx_.messages.error(this, ctx_.state.Text(*failing));
    return false;
}

void TFParGen2::Btn_OKClick()
{
    if (!Controllo_Dati())
        return;
    // The document is read again from the controls, so what is saved is exactly what passed the
    // checks.
    const Xml::Status saved = Save_ParGen(settings(), ctx_.state.File_ParGen);
    // On a failed save, the window stays open with the user's edits.
    if (!saved) {
        ctx_.messages.error(this, saved.reason);
        return;
    }
    // is_change_ is left as it is; the next FormShow resets it.
    accept();
}

void TFParGen2::Btn_CancelClick()
{
    // A false answer keeps the window open; with no changes it closes without asking.
    if (is_change_ && !ctx_.messages.question(this, ctx_.state.Text(Text_Exit_Without_Saving)))
        return;
    reject();
}

void TFParGen2::keyPressEvent(QKeyEvent* event)
{
    // Escape means the Cancel button, question included.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Btn_CancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFParGen2::eventFilter(QObject* watched, QEvent* event)
{
    // Only octet fields of a chain are in successor_, so key presses elsewhere take the normal
    // path.
    if (event->type() == QEvent::KeyPress && successor_.contains(watched))
        return KeyPress(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Wheel) {
        // Every wheel event on a watched object is consumed here, whatever widget it came from.
        FormMouseWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TFParGen2::KeyPress(QObject* field, QKeyEvent* event)
{
    // Any other key goes on to the field as usual.
    if (event->text() != QLatin1String("."))
        return false;
    QLineEdit* next = successor_.value(field);
    // A hidden or disabled successor leaves focus where it is.
    if (next && next->isVisible() && next->isEnabled())
        next->setFocus(Qt::TabFocusReason);
    // The dot only separates octets; it never becomes part of one.
    return true;
}

void TFParGen2::FormMouseWheel(QWheelEvent* event)
{
    const int lines = QApplication::wheelScrollLines();
    // The remainder is carried across events, so small deltas add up. For example, three deltas of
    // 40 make one notch on the third event.
    wheel_rest_ += event->angleDelta().y();
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Each full notch of 120 triggers a single step "lines" times, so with 3 lines a delta of -240
    // gives six steps down.
    while (std::abs(wheel_rest_) >= Wheel_Notch) {
        const bool up = wheel_rest_ > 0;
        wheel_rest_ += up ? -Wheel_Notch : Wheel_Notch;
        for (int i = 0; i < lines; ++i)
            bar->triggerAction(
                up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    }
    event->accept();
}
