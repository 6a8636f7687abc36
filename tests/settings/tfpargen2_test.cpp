/*
 * Qt Test suite that drives the TFParGen2 settings dialog through its named child controls and
 * checks which rows it shows, how the dot key moves focus, when it asks before cancelling, what it
 * refuses on confirm and what it writes to the project's ParGen file. Each test builds a fresh
 * Window fixture, which opens a project in a Test_Env and creates the dialog against that
 * environment's context. The environment records error messages and questions and supplies the
 * next answer to a question. Data-driven tests pair a _data slot that supplies rows with a slot of
 * the same name that fetches them. Documents are compared with General_Parameters equality, and
 * the free toString lets a failed comparison list every element.
 */
#include "settings/tfpargen2.h"

#include "settings/par_gen_document.h"
#include "test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

using namespace Par_Gen;

namespace {

// Every row of the Wi-Fi section that can come and go, by its control.
const QStringList Wifi_Controls {
    "CB_WiFi_IP_Auto",
    "E_WiFi_Name",
    "E_WiFi_IP1",
    "E_WiFi_SM1",
    "CB_WiFi_En_Gat",
    "E_WiFi_GAT1",
    "E_WiFi_Port",
    "E_WiFi_SSID",
    "CB_WiFi_Secure_Type",
    "E_WiFi_Password",
    "CB_WiFi_En_DHCP",
    "E_WiFi_DHCP_First_IP1",
    "E_WiFi_DHCP_SM1",
    "E_WiFi_Lease_Time",
    "CB_WiFi_Max_Client",
    "CB_WiFi_Channel",
    "CB_WiFi_En_WPS",
};

// Section 3 rows that depend on the device variant.
const QStringList Device_Controls {
    "CB_ModbusTCPSlave_EnUDP",
    "CB_ModbusTCPSlave_EnSpecialCmd",
    "CB_ModbusTCPSlave_CancTwoByte",
    "CB_ModbusTCPSlave_NoTCPFrame",
    "CB_ModbusTCPSlave_FastS",
    "E_ModbusTCPSlave_SSID",
    "E_ModbusTCPSlave_PWD",
    "CB_ModbusTCPSlave_PWD_Type",
};

// A document that passes every check and differs from the defaults wherever
// the window has a control.
General_Parameters Valid_Edited_Values()
{
    // v starts from the defaults, and each pair below overwrites the text of one element.
    General_Parameters v;
    // Texts are stored as given, not as the window would format them: TCP_IP1 keeps its leading
    // zero, and TCP_GAT1 300 is accepted, as okWritesTheWholeDocument also shows. WiFi_IP1 "x" can
    // pass because WiFi_Type 1 with WiFi_IP_Auto 1 is the client, auto-address layout, which hides
    // E_WiFi_IP1 (see the "client, auto address" row of wifiRowsFollowRoleAndChoices).
    const std::pair<Element, const char*> edits[] = {
        { Device_Select, "2" },
        { MODE, "1" },
        { TCP_IP1, "010" },
        { TCP_IP4, "7" },
        { TCP_SUB3, "0" },
        { TCP_GAT1, "300" },
        { TCP_PORT, "5020" },
        { UDP_Port, "1" },
        { Enable_AA55, "1" },
        { Cancel_AA55, "1" },
        { NoFrame_RTU_Timeout, "1" },
        { Fast_Boot, "1" },
        { SSID, "plant" },
        { Password, "pw" },
        { Protection_Type, "2" },
        { SEL_SER, "1" },
        { BAUD, "3" },
        { PARITY, "3" },
        { DATABITS, "1" },
        { TIME_OUT, "20" },
        { Delay_From_Last_Byte, "40" },
        { Time_Between_Byte, "3" },
        { Modbus_Filter, "1" },
        { WiFi_Type, "1" },
        { WiFi_IP_Auto, "1" },
        { WiFi_IP1, "x" },
        { WiFi_Port, "503" },
        { WiFi_EN_WPS, "1" },
        { WiFi_SSID, "hall" },
        { WiFi_PWD, "secret" },
        { WiFi_Secure_Type, "3" },
        { WiFi_EN_DHCP, "1" },
        { WiFi_DHCP_First_IP4, "50" },
        { WiFi_Lease_Time, "60" },
        { WiFi_Name, "gw" },
        { WiFi_Max_Client, "9" },
        { WiFi_Channel, "0" },
        { WiFi_EN_Gateway, "1" },
        { WiFi_GAT2, "77" },
    };
    // Structured bindings unpack each pair, and the Latin-1 literal becomes the element's QString
    // text.
    for (const auto& [element, text] : edits)
        v.set_text(element, QString::fromLatin1(text));
    return v;
}

} // namespace

// Lets a failed comparison of two documents name what differs.
char* toString(const General_Parameters& values)
{
    // Builds one "name=text" entry per element index from 0 to Element_Count - 1, for example
    // "MODE=1", and joins them with ", ". QTest::toString returns a heap copy that QTest frees
    // after it prints the failure.
    QStringList parts;
    for (int e = 0; e < Element_Count; ++e)
        parts << QStringLiteral("%1=%2").arg(QString::fromLatin1(Elements[e].name), values.text(Element(e)));
    return QTest::toString(parts.join(QStringLiteral(", ")));
}

// QTEST_MAIN runs every private slot of this class as a test; each slot builds its own Window, so
// no state carries from one test to the next.
class TFParGen2_Test : public QObject {
    Q_OBJECT

    struct Window {
        // env is declared before w, so w is destroyed first and the dialog never outlives the
        // environment whose context it was given.
        Test_Env env;
        std::unique_ptr<TFParGen2> w;

        // The project is opened before the dialog is created, so the context already names a
        // project and its ParGen file path. Tests that need a stored file write it after
        // construction and before open().
        Window()
        {
            env.open_project(QStringLiteral("Plant"));
            w = std::make_unique<TFParGen2>(env.ctx);
        }
        // Values written to the file before open() appear in the dialog, and reopening after a
        // hide shows the file again rather than the abandoned edits. Reading therefore happens
        // when the dialog is shown, not only when it is constructed.
        void open() { w->show(); }

        // findChild searches all descendants by object name. qFatal aborts the whole run instead
        // of failing one test, so a renamed control stops everything and prints its name.
        template <class T = QWidget> T* get(const QString& name) const
        {
            T* found = w->findChild<T*>(name);
            if (!found)
                qFatal("no control %s", qPrintable(name));
            return found;
        }
        QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
        QComboBox* combo(const QString& name) const { return get<QComboBox>(name); }
        QCheckBox* check(const QString& name) const { return get<QCheckBox>(name); }
        // isVisibleTo answers relative to the dialog, so it works before the dialog itself is
        // shown. A row counts as hidden when it or any ancestor up to the dialog is hidden, such
        // as a folded section.
        bool shown(const QString& name) const { return get(name)->isVisibleTo(w.get()); }
        void click(const char* button) const { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
        // Keeps the order of names, so the expected lists in the tests must follow the order of
        // Wifi_Controls and Device_Controls.
        QStringList shown_of(const QStringList& names) const
        {
            QStringList visible;
            for (const QString& name : names)
                if (shown(name))
                    visible << name;
            return visible;
        }
        // Checks whatever path the state holds at the time of the call, which
        // failedSaveShowsTheReasonAndKeepsTheEdits changes mid-test.
        bool file_exists() const { return Fs::file_exists(env.state.File_ParGen); }
        // Translated text with this number from the environment state; tests compare messages and
        // captions against it instead of against literal wording.
        QString text(int index) const { return env.state.Text(index); }
    };

private slots:
    // One row per device index: the Section 3 rows expected for it, in Device_Controls order, and
    // whether Section 5 appears. Only index 2 shows Section 5.
    void deviceVariantChoosesSectionThreeRowsAndSectionFive_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<bool>("wifi_section");
        QTest::newRow("Z1 / A2") << 0
                                 << QStringList { "CB_ModbusTCPSlave_EnUDP", "CB_ModbusTCPSlave_EnSpecialCmd",
                                        "CB_ModbusTCPSlave_CancTwoByte", "CB_ModbusTCPSlave_NoTCPFrame",
                                        "CB_ModbusTCPSlave_FastS" }
                                 << false;
        QTest::newRow("ReVo-R1") << 1
                                 << QStringList { "E_ModbusTCPSlave_SSID", "E_ModbusTCPSlave_PWD",
                                        "CB_ModbusTCPSlave_PWD_Type" }
                                 << false;
        QTest::newRow("ViVu-R2") << 2
                                 << QStringList { "CB_ModbusTCPSlave_EnUDP", "CB_ModbusTCPSlave_EnSpecialCmd",
                                        "CB_ModbusTCPSlave_CancTwoByte", "CB_ModbusTCPSlave_NoTCPFrame" }
                                 << true;
    }

    void deviceVariantChoosesSectionThreeRowsAndSectionFive()
    {
        QFETCH(int, device);
        QFETCH(QStringList, visible);
        QFETCH(bool, wifi_section);
        Window t;
        t.open();
        // Start from another variant so the layout has to change.
        t.combo("CB_Select_Device")->setCurrentIndex(device == 2 ? 1 : 2);
        t.combo("CB_Select_Device")->setCurrentIndex(device);
        // Combo changes take effect at once, with no event processing in between, so the layout
        // must be updated from the change signal itself.
        QCOMPARE(t.shown_of(Device_Controls), visible);
        QCOMPARE(t.shown("Section_5"), wifi_section);
        // These rows must stay visible in every variant.
        for (const char* always : { "E_ModbusTCPSlave_IP1", "E_ModbusTCPSlave_GAT4", "E_ModbusTCPSlave_Port",
                 "CB_Modbus_Master_Filter", "CB_OperationMode_OperationMode" })
            QVERIFY2(t.shown(always), always);
    }

    // role is the CB_WiFi_Type index: rows labelled AP use 0 and rows labelled client use 1. In
    // the AP rows the password row appears only with a non-zero security index, and the three DHCP
    // range rows appear only when DHCP is checked.
    void wifiRowsFollowRoleAndChoices_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("ip_auto");
        QTest::addColumn<int>("security");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QStringList>("visible");
        const QStringList ap_base { "E_WiFi_IP1", "E_WiFi_SM1", "CB_WiFi_En_Gat", "E_WiFi_GAT1",
            "E_WiFi_Port", "E_WiFi_SSID", "CB_WiFi_Secure_Type" };
        const QStringList ap_tail { "CB_WiFi_Max_Client", "CB_WiFi_Channel" };
        QTest::newRow("AP, unsecured")
            << 0 << false << 0 << false << ap_base + QStringList { "CB_WiFi_En_DHCP" } + ap_tail;
        QTest::newRow("AP, WPA") << 0 << false << 1 << false
                                 << ap_base + QStringList { "E_WiFi_Password", "CB_WiFi_En_DHCP" } + ap_tail;
        QTest::newRow("AP, WEP, DHCP") << 0 << false << 3 << true
                                       << ap_base
                + QStringList { "E_WiFi_Password", "CB_WiFi_En_DHCP", "E_WiFi_DHCP_First_IP1",
                      "E_WiFi_DHCP_SM1", "E_WiFi_Lease_Time" }
                + ap_tail;
        // The auto-address box is ignored in the AP role: checking it gives the same rows as the
        // "AP, unsecured" case.
        QTest::newRow("AP ignores auto address")
            << 0 << true << 0 << false << ap_base + QStringList { "CB_WiFi_En_DHCP" } + ap_tail;
        // In the client role DHCP is ignored even when checked, and the password row shows at
        // security 0 while the security drop-down itself is hidden.
        QTest::newRow("client") << 1 << false << 0 << true
                                << QStringList { "CB_WiFi_IP_Auto", "E_WiFi_IP1", "E_WiFi_SM1",
                                       "CB_WiFi_En_Gat", "E_WiFi_GAT1", "E_WiFi_Port", "E_WiFi_SSID",
                                       "E_WiFi_Password" };
        QTest::newRow("client, auto address") << 1 << true << 0 << false
                                              << QStringList { "CB_WiFi_IP_Auto", "E_WiFi_Name",
                                                     "E_WiFi_Port", "E_WiFi_SSID", "E_WiFi_Password" };
    }

    void wifiRowsFollowRoleAndChoices()
    {
        QFETCH(int, role);
        QFETCH(bool, ip_auto);
        QFETCH(int, security);
        QFETCH(bool, dhcp);
        QFETCH(QStringList, visible);
        Window t;
        t.open();
        // Index 2 is the only variant that shows Section 5, where these rows live.
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        // Each choice is made by the user one after another; the layout must
        // follow each of them at once.
        t.combo("CB_WiFi_Type")->setCurrentIndex(role);
        t.check("CB_WiFi_IP_Auto")->setChecked(ip_auto);
        t.combo("CB_WiFi_Secure_Type")->setCurrentIndex(security);
        t.check("CB_WiFi_En_DHCP")->setChecked(dhcp);
        QCOMPARE(t.shown_of(Wifi_Controls), visible);
        QVERIFY(t.shown("CB_WiFi_Type"));
    }

    void wifiPasswordRowComesAndGoesWithSecurity()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        // With the default settings the row starts hidden, and it follows each security change in
        // both directions.
        QVERIFY(!t.shown("E_WiFi_Password"));
        t.combo("CB_WiFi_Secure_Type")->setCurrentIndex(1);
        QVERIFY(t.shown("E_WiFi_Password"));
        t.combo("CB_WiFi_Secure_Type")->setCurrentIndex(0);
        QVERIFY(!t.shown("E_WiFi_Password"));
    }

    void wifiRowsStayWhenTheRoleHasNoSelection()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        const QStringList before = t.shown_of(Wifi_Controls);
        // Index -1 clears the role selection. With no role chosen the layout stays as it was, even
        // for a later DHCP change.
        t.combo("CB_WiFi_Type")->setCurrentIndex(-1);
        t.check("CB_WiFi_En_DHCP")->setChecked(true);
        QCOMPARE(t.shown_of(Wifi_Controls), before);
    }

    void sectionsFoldFromTheirTitleBar()
    {
        Window t;
        t.open();
        // The title is a tool button that toggles its section; folding hides the section's rows
        // but keeps the title itself visible.
        auto* title = t.get<QToolButton>("Section_3_Title");
        QVERIFY(t.shown("E_ModbusTCPSlave_IP1"));
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(!t.shown("E_ModbusTCPSlave_IP1"));
        QVERIFY(t.shown("Section_3_Title"));
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(t.shown("E_ModbusTCPSlave_IP1"));
    }

    // Each row gives the field that gets the dot and the field expected to hold focus afterwards.
    // The chains run address, then mask, then gateway. The last field of a chain keeps the focus,
    // and the DHCP chain ends at its mask.
    void dotKeyMovesAlongTheAddressChains_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("focus");
        QTest::newRow("address to address") << "E_ModbusTCPSlave_IP1"
                                            << "E_ModbusTCPSlave_IP2";
        QTest::newRow("address to mask") << "E_ModbusTCPSlave_IP4"
                                         << "E_ModbusTCPSlave_SM1";
        QTest::newRow("mask to gateway") << "E_ModbusTCPSlave_SM4"
                                         << "E_ModbusTCPSlave_GAT1";
        QTest::newRow("end of the chain") << "E_ModbusTCPSlave_GAT4"
                                          << "E_ModbusTCPSlave_GAT4";
        QTest::newRow("Wi-Fi mask to gateway") << "E_WiFi_SM4"
                                               << "E_WiFi_GAT1";
        QTest::newRow("Wi-Fi gateway end") << "E_WiFi_GAT4"
                                           << "E_WiFi_GAT4";
        QTest::newRow("DHCP address to mask") << "E_WiFi_DHCP_First_IP4"
                                              << "E_WiFi_DHCP_SM1";
        QTest::newRow("DHCP end") << "E_WiFi_DHCP_SM4"
                                  << "E_WiFi_DHCP_SM4";
    }

    void dotKeyMovesAlongTheAddressChains()
    {
        QFETCH(QString, field);
        QFETCH(QString, focus);
        Window t;
        t.open();
        // Keyboard focus only goes to a widget in the active window, so setFocus would have no
        // effect until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        // Device 2 and a checked DHCP box make the Wi-Fi and DHCP range fields visible so they can
        // take focus.
        t.check("CB_WiFi_En_DHCP")->setChecked(true);
        const General_Parameters before = t.w->settings();
        t.edit(field)->setFocus();
        QTest::keyClick(t.edit(field), '.');
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The document is unchanged, so the dot only moves focus and is never inserted into either
        // field.
        QCOMPARE(t.w->settings(), before);
    }

    void dotKeyStaysWhenTheNextFieldCannotTakeTheFocus()
    {
        Window t;
        t.open();
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        // A disabled next field cannot take focus. The dot is then dropped too: the field keeps
        // focus and its text stays "0".
        t.edit("E_WiFi_GAT1")->setEnabled(false);
        t.edit("E_WiFi_SM4")->setFocus();
        QTest::keyClick(t.edit("E_WiFi_SM4"), '.');
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("E_WiFi_SM4"));
        QCOMPARE(t.edit("E_WiFi_SM4")->text(), QStringLiteral("0"));
    }

    void otherKeysAndOtherFieldsTakeTheDot()
    {
        Window t;
        t.open();
        // Digits still go into an address field; only the dot is caught there.
        t.edit("E_ModbusTCPSlave_IP1")->clear();
        QTest::keyClicks(t.edit("E_ModbusTCPSlave_IP1"), "12");
        QCOMPARE(t.edit("E_ModbusTCPSlave_IP1")->text(), QStringLiteral("12"));
        QTest::keyClick(t.edit("E_ModbusTCPSlave_Port"), '.');
        // The port field is not part of a chain, so the dot goes into its text, "502" becomes
        // "502.", and confirming refuses it with message 140, the same message as for port 65536.
        QCOMPARE(t.edit("E_ModbusTCPSlave_Port")->text(), QStringLiteral("502."));
        t.click("Btn_OK");
        QCOMPARE(t.env.messages.errors, QStringList { t.text(140) });
    }

    // A round trip: loaded values equal the stored document, loading does not count as a change,
    // and confirming writes back exactly the stored document, so no control alters a value on the
    // way in or out.
    void loadingTakesStoredValuesAndClearsIsChange()
    {
        Window t;
        const General_Parameters stored = Valid_Edited_Values();
        QVERIFY(Save_ParGen(stored, t.env.state.File_ParGen).ok);
        t.open();
        QCOMPARE(t.w->settings(), stored);
        QVERIFY(!t.w->Is_Change());
        QVERIFY(t.env.messages.errors.isEmpty());
        // Every control goes back into the file as it came.
        t.click("Btn_OK");
        QVERIFY(t.env.messages.errors.isEmpty());
        QCOMPARE(t.w->result(), int(QDialog::Accepted));
        QCOMPARE(Read_ParGen(t.env.state.File_ParGen).values, stored);
    }

    // The stored codes are shown by meaning and written back as shown. PARITY 3 shows as ODD and
    // stays 3; SEL_SER 5 shows as RS232 and is written as 1; BAUD 20 leaves no selection and is
    // written as -1. Delay 250 with its enable flag 0 shows as 0 and is written as 0. TCP_IP4,
    // absent from the file, shows as 10.
    void storedCodesAndIdleSwitchAreShownByTheirMeaning()
    {
        Window t;
        QVERIFY(Fs::write_file_atomic(t.env.state.File_ParGen,
            "<General_Parameter><PARITY>3</PARITY><SEL_SER>5</SEL_SER><BAUD>20</BAUD>"
            "<Delay_From_Last_Byte>250</Delay_From_Last_Byte>"
            "<Enable_Delay_From_Last_Byte>0</Enable_Delay_From_Last_Byte>"
            "</General_Parameter>"));
        t.open();
        QCOMPARE(t.combo("CB_Modbus_Master_Parity")->currentText(), QStringLiteral("ODD"));
        QCOMPARE(t.combo("CB_Modbus_Master_Serial")->currentText(), QStringLiteral("RS232"));
        QCOMPARE(t.combo("CB_Modbus_Master_Baudrate")->currentIndex(), -1);
        QCOMPARE(t.edit("E_Modbus_Master_Communication")->text(), QStringLiteral("0"));
        QCOMPARE(t.edit("E_ModbusTCPSlave_IP4")->text(), QStringLiteral("10"));

        // Confirming writes what is shown.
        t.click("Btn_OK");
        QVERIFY(!t.w->isVisible());
        pugi::xml_document doc;
        QVERIFY(Xml::load_file(doc, t.env.state.File_ParGen).ok);
        const pugi::xml_node root = Xml::first_node(doc);
        const std::pair<const char*, const char*> written[] = {
            { "PARITY", "3" },
            { "SEL_SER", "1" },
            { "BAUD", "-1" },
            { "Delay_From_Last_Byte", "0" },
            { "Enable_Delay_From_Last_Byte", "0" },
        };
        for (const auto& [name, text] : written)
            QCOMPARE(Xml::child_text(root, name), std::optional<QString>(QString::fromLatin1(text)));
    }

    // Without a file the dialog shows a default document and reports no error.
    void missingFileShowsDefaults()
    {
        Window t;
        t.open();
        QCOMPARE(t.w->settings(), General_Parameters());
        QCOMPARE(t.combo("CB_Select_Device")->currentText(), QStringLiteral("ZA48731-Z1 / A2"));
        QCOMPARE(t.combo("CB_Modbus_Master_Baudrate")->currentText(), QStringLiteral("115200"));
        QCOMPARE(t.combo("CB_Modbus_Master_Serial")->currentText(), QStringLiteral("RS485"));
        QCOMPARE(t.combo("CB_WiFi_Channel")->currentText(), QStringLiteral("1"));
        QCOMPARE(t.combo("CB_WiFi_Max_Client")->currentText(), QStringLiteral("1"));
        QVERIFY(t.env.messages.errors.isEmpty());
    }

    // The text is cut off before its closing tag, so the file is not well-formed XML. Exactly one
    // error naming the path is reported, the dialog stays open, and MODE 1 is not applied.
    void fileThatIsNotXmlShowsTheReasonThenDefaults()
    {
        Window t;
        QVERIFY(Fs::write_file_atomic(t.env.state.File_ParGen, "<General_Parameter><MODE>1</MODE>"));
        t.open();
        QCOMPARE(t.env.messages.errors.size(), 1);
        QVERIFY(t.env.messages.errors.first().contains(t.env.state.File_ParGen));
        QVERIFY(t.w->isVisible());
        QCOMPARE(t.w->settings(), General_Parameters());
    }

    // Three openings in one fixture: confirm stores 20, the second edits are dropped by a
    // confirmed cancel, and the third shows 20 with device index 0 and Section 5 hidden. This
    // shows that each opening reloads the file, redoes the layout and clears Is_Change.
    void reopeningShowsStoredValuesNotEdits()
    {
        Window t;
        t.open();
        t.edit("E_ModbusTCPSlave_IP4")->setText(QStringLiteral("20"));
        t.click("Btn_OK");
        QVERIFY(!t.w->isVisible());

        t.open();
        t.edit("E_ModbusTCPSlave_IP4")->setText(QStringLiteral("99"));
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        t.env.messages.setNextAnswer(true);
        t.click("Btn_Cancel");
        QVERIFY(!t.w->isVisible());

        t.open();
        QCOMPARE(t.edit("E_ModbusTCPSlave_IP4")->text(), QStringLiteral("20"));
        QCOMPARE(t.combo("CB_Select_Device")->currentIndex(), 0);
        QVERIFY(!t.shown("Section_5"));
        QVERIFY(!t.w->Is_Change());
    }

    // Cancel closes at once when nothing changed. After a change it asks question 316: answering
    // no keeps the dialog and the edit, and answering yes closes it as Rejected without writing
    // the file.
    void cancelAsksOnlyAfterAChange()
    {
        Window t;
        t.open();
        t.click("Btn_Cancel");
        QVERIFY(t.env.messages.questions.isEmpty());
        QVERIFY(!t.w->isVisible());
        QCOMPARE(t.w->result(), int(QDialog::Rejected));

        t.open();
        QTest::keyClicks(t.edit("E_WiFi_SSID"), "x");
        t.env.messages.setNextAnswer(false);
        t.click("Btn_Cancel");
        QCOMPARE(t.env.messages.questions, QStringList { t.text(316) });
        QVERIFY(t.w->isVisible());
        QCOMPARE(t.edit("E_WiFi_SSID")->text(), QStringLiteral("x"));

        t.env.messages.setNextAnswer(true);
        t.click("Btn_Cancel");
        QCOMPARE(t.env.messages.questions.size(), 2);
        QVERIFY(!t.w->isVisible());
        QCOMPARE(t.w->result(), int(QDialog::Rejected));
        QVERIFY(!t.file_exists());
    }

    // One control of each kind: typing, picking an index and clicking must each set Is_Change.
    void everyKindOfControlCountsAsAChange_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("entry field") << "E_Modbus_Master_TimeOut";
        QTest::newRow("drop-down") << "CB_Modbus_Master_Parity";
        QTest::newRow("check box") << "CB_Modbus_Master_Filter";
    }

    void everyKindOfControlCountsAsAChange()
    {
        QFETCH(QString, control);
        Window t;
        t.open();
        QWidget* w = t.get(control);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            QTest::keyClicks(edit, "5");
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(2);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
        QVERIFY(t.w->Is_Change());
    }

    // Escape acts as Cancel and asks about the unsaved change. Answering no keeps the dialog open,
    // and close(), as from the title bar, then closes it as Rejected with no question and no file.
    void escapeIsCancelAndTitleBarCloseAsksNothing()
    {
        Window t;
        t.open();
        QTest::keyClicks(t.edit("E_ModbusTCPSlave_IP1"), "1");
        QTest::keyClick(t.w.get(), Qt::Key_Escape);
        QCOMPARE(t.env.messages.questions.size(), 1);
        QVERIFY(t.w->isVisible());

        t.w->close();
        QCOMPARE(t.env.messages.questions.size(), 1);
        QVERIFY(!t.w->isVisible());
        QCOMPARE(t.w->result(), int(QDialog::Rejected));
        QVERIFY(!t.file_exists());
    }

    // Each row gives a field, a text that must be refused and the number of the one error message
    // expected.
    void okRefusesBadFieldsAndWritesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::newRow("octet 256") << "E_ModbusTCPSlave_IP1"
                                   << "256" << 128;
        QTest::newRow("octet of letters") << "E_ModbusTCPSlave_IP2"
                                          << "ab" << 129;
        QTest::newRow("empty octet") << "E_ModbusTCPSlave_SM4"
                                     << "" << 135;
        QTest::newRow("port 65536") << "E_ModbusTCPSlave_Port"
                                    << "65536" << 140;
        QTest::newRow("timeout") << "E_Modbus_Master_TimeOut"
                                 << "100000001" << 141;
        QTest::newRow("idle time") << "E_Modbus_Master_Communication"
                                   << "60001" << 142;
        QTest::newRow("time between bytes") << "E_Modbus_Master_Time_Between_Byte"
                                            << "101" << 326;
    }

    // A refused confirm shows only that message, leaves the dialog open, writes no file and keeps
    // the typed text for correction.
    void okRefusesBadFieldsAndWritesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, message);
        Window t;
        t.open();
        t.edit(field)->setText(text);
        t.click("Btn_OK");
        QCOMPARE(t.env.messages.errors, QStringList { t.text(message) });
        QVERIFY(t.w->isVisible());
        QVERIFY(!t.file_exists());
        QCOMPARE(t.edit(field)->text(), text);
    }

    // Wi-Fi fields are checked only for device 2: port 10000 is refused there with message 306.
    void okRefusesWifiFieldsOnlyForTheWifiDevice()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        t.edit("E_WiFi_Port")->setText(QStringLiteral("10000"));
        t.click("Btn_OK");
        QCOMPARE(t.env.messages.errors, QStringList { t.text(306) });
        QVERIFY(!t.file_exists());

        // The same rubbish is written as it stands for the wired device.
        t.combo("CB_Select_Device")->setCurrentIndex(0);
        t.edit("E_WiFi_IP1")->setText(QStringLiteral("abc"));
        t.edit("E_WiFi_Lease_Time")->setText(QStringLiteral("0"));
        t.click("Btn_OK");
        QCOMPARE(t.env.messages.errors.size(), 1);
        QVERIFY(!t.w->isVisible());
        const General_Parameters saved = Read_ParGen(t.env.state.File_ParGen).values;
        QCOMPARE(saved.text(WiFi_Port), QStringLiteral("10000"));
        QCOMPARE(saved.text(WiFi_IP1), QStringLiteral("abc"));
    }

    // The root element is General_Parameter and Device_Select is its first child. Drop-down
    // indexes are not always written as themselves: serial index 1 is written as SEL_SER 0, while
    // parity index 2 is written as 2.
    void okWritesTheWholeDocument()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        t.combo("CB_Modbus_Master_Serial")->setCurrentIndex(1);
        t.combo("CB_Modbus_Master_Parity")->setCurrentIndex(2);
        t.edit("E_ModbusTCPSlave_GAT1")->setText(QStringLiteral("300"));
        t.click("Btn_OK");
        QVERIFY(t.env.messages.errors.isEmpty());
        QCOMPARE(t.w->result(), int(QDialog::Accepted));
        QVERIFY(!t.w->isVisible());

        pugi::xml_document doc;
        QVERIFY(Xml::load_file(doc, t.env.state.File_ParGen).ok);
        const pugi::xml_node root = Xml::first_node(doc);
        QCOMPARE(QString::fromUtf8(root.name()), QStringLiteral("General_Parameter"));
        QCOMPARE(QString::fromUtf8(root.first_child().name()), QStringLiteral("Device_Select"));
        QCOMPARE(Xml::text(root.first_child()), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(Xml::child_text(root, "SEL_SER"), std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(Xml::child_text(root, "PARITY"), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(Xml::child_text(root, "TCP_GAT1"), std::optional<QString>(QStringLiteral("300")));
    }

    // The file path points into a directory that does not exist, so saving fails. The error names
    // the path, and the dialog stays open with the edit kept.
    void failedSaveShowsTheReasonAndKeepsTheEdits()
    {
        Window t;
        const QString good_path = t.env.state.File_ParGen;
        t.env.state.File_ParGen = Fs::join(Fs::join(t.env.state.Project_Dir, "gone"), "ParGen.xml");
        t.open();
        t.edit("E_ModbusTCPSlave_IP4")->setText(QStringLiteral("44"));
        t.click("Btn_OK");
        QCOMPARE(t.env.messages.errors.size(), 1);
        QVERIFY(t.env.messages.errors.first().contains(t.env.state.File_ParGen));
        QVERIFY(t.w->isVisible());
        QCOMPARE(t.edit("E_ModbusTCPSlave_IP4")->text(), QStringLiteral("44"));

        // The window can be confirmed again once the file can be written.
        t.env.state.File_ParGen = good_path;
        t.click("Btn_OK");
        QVERIFY(!t.w->isVisible());
        QCOMPARE(Read_ParGen(good_path).values.text(TCP_IP4), QStringLiteral("44"));
    }

    // Set_Lang renews the section titles as "number. text", the window title, button and check box
    // texts, and refills the translated lists. The role list is rebuilt with 2 entries and its
    // selection falls back from 1 to 0. The label "Operation Mode" keeps its fixed wording.
    void setLangRenewsTitlesAndRefillsTranslatedLists()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        t.combo("CB_WiFi_Type")->setCurrentIndex(1);
        t.combo("CB_Modbus_Master_Parity")->setCurrentIndex(1);
        t.w->Set_Lang();
        QCOMPARE(t.get<QToolButton>("Section_1_Title")->text(), QStringLiteral("1. ") + t.text(252));
        QCOMPARE(t.get<QToolButton>("Section_5_Title")->text(), QStringLiteral("5. ") + t.text(269));
        QCOMPARE(t.w->windowTitle(), t.text(89));
        QCOMPARE(t.get<QPushButton>("Btn_OK")->text(), t.text(225));
        QCOMPARE(t.check("CB_ModbusTCPSlave_GAT")->text(), t.text(101));
        QCOMPARE(t.get<QLabel>("L_OperationMode_OperationMode")->text(), QStringLiteral("Operation Mode"));
        QCOMPARE(t.combo("CB_WiFi_Type")->count(), 2);
        QCOMPARE(t.combo("CB_WiFi_Type")->currentIndex(), 0);
        QCOMPARE(t.combo("CB_WiFi_Secure_Type")->itemText(1), t.text(285));
        QCOMPARE(t.combo("CB_WiFi_Secure_Type")->itemText(3), t.text(284));
        // Fixed lists are not touched.
        QCOMPARE(t.combo("CB_Modbus_Master_Parity")->currentIndex(), 1);
    }

    // For device 1 the SSID takes at most 32 characters and the password at most 63, shown in
    // plain text. The Wi-Fi password of device 2 took all 80 characters.
    void entryLimitsOnlyForSsidAndPassword()
    {
        Window t;
        t.open();
        t.combo("CB_Select_Device")->setCurrentIndex(1);
        t.edit("E_ModbusTCPSlave_SSID")->clear();
        QTest::keyClicks(t.edit("E_ModbusTCPSlave_SSID"), QString(40, QLatin1Char('s')));
        QTest::keyClicks(t.edit("E_ModbusTCPSlave_PWD"), QString(70, QLatin1Char('p')));
        QCOMPARE(t.edit("E_ModbusTCPSlave_SSID")->text(), QString(32, QLatin1Char('s')));
        QCOMPARE(t.edit("E_ModbusTCPSlave_PWD")->text(), QString(63, QLatin1Char('p')));
        QCOMPARE(t.edit("E_ModbusTCPSlave_PWD")->echoMode(), QLineEdit::Normal);
        t.combo("CB_Select_Device")->setCurrentIndex(2);
        QTest::keyClicks(t.edit("E_WiFi_Password"), QString(80, QLatin1Char('w')));
        QCOMPARE(t.edit("E_WiFi_Password")->text().size(), 80);
    }

    // A stored 40-character SSID is shown in full despite the 32 limit. Typing at the end adds
    // nothing, but Backspace shortens it, and the 39 characters are saved.
    void storedTextLongerThanItsLimitIsNeverCutSilently()
    {
        Window t;
        General_Parameters stored;
        stored.set_text(Device_Select, QStringLiteral("1"));
        stored.set_text(SSID, QString(40, QLatin1Char('s')));
        QVERIFY(Save_ParGen(stored, t.env.state.File_ParGen).ok);
        t.open();
        QCOMPARE(t.edit("E_ModbusTCPSlave_SSID")->text(), QString(40, QLatin1Char('s')));
        // It cannot grow, but it can be shortened.
        t.edit("E_ModbusTCPSlave_SSID")->setFocus();
        t.edit("E_ModbusTCPSlave_SSID")->end(false);
        QTest::keyClicks(t.edit("E_ModbusTCPSlave_SSID"), QStringLiteral("x"));
        QCOMPARE(t.edit("E_ModbusTCPSlave_SSID")->text(), QString(40, QLatin1Char('s')));
        QTest::keyClick(t.edit("E_ModbusTCPSlave_SSID"), Qt::Key_Backspace);
        QCOMPARE(t.edit("E_ModbusTCPSlave_SSID")->text(), QString(39, QLatin1Char('s')));
        t.click("Btn_OK");
        QCOMPARE(Read_ParGen(t.env.state.File_ParGen).values.text(SSID), QString(39, QLatin1Char('s')));
    }

    void wheelOverTheSectionsScrollsThemAndLeavesDropDownsAlone()
    {
        Window t;
        t.open();
        // A small window makes the sections taller than the scroll area, so the scroll bar gets a
        // range above 0.
        t.w->resize(500, 300);
        QApplication::processEvents();
        QScrollBar* bar = t.get<QScrollArea>("SB_Sections")->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QComboBox* baud = t.combo("CB_Modbus_Master_Baudrate");
        const int baud_before = baud->currentIndex();

        auto wheel = [&](QWidget* target, int delta) {
            // Arguments are local and global position, an empty pixel delta, then the angle delta;
            // -120 is one notch down and 120 one notch up.
            QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        wheel(baud, -120);
        // One notch scrolls singleStep times wheelScrollLines, capped at the bar's maximum. The
        // wheel over the baud drop-down scrolls the area instead of changing the baud selection.
        const int one_notch = bar->singleStep() * QApplication::wheelScrollLines();
        QCOMPARE(bar->value(), qMin(one_notch, bar->maximum()));
        QCOMPARE(baud->currentIndex(), baud_before);
        // Scrolling up by one notch over the section container brings the bar back to 0.
        wheel(t.get("Sections"), 120);
        QCOMPARE(bar->value(), 0);
    }
};

// QTEST_MAIN creates the application and runs the suite; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TFParGen2_Test)
#include "tfpargen2_test.moc"
