/*
 * Qt Test suite that drives the firmware-update dialogs through the application's main window,
 * using fake message boxes, a fake URL opener, a fake pinger, pseudo serial ports and fake updater
 * programs. Each test builds a temporary program folder that holds a project's ParGen.xml and a
 * Quellator.xml naming that project as the last one opened, then starts an Application_Shell on
 * that folder. Each dialog runs modally, so a test queues its checks with Drive_Next_Modal before
 * clicking a main-window button; the click returns only once the dialog has closed. The test then
 * inspects the recorded messages, the updater's recorded arguments and the job file it was given.
 */
#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "base/pinger.h"
#include "fake_services.h"
#include "fake_updater.h"
#include "pseudo_ports.h"
#include "settings/par_gen_document.h"
#include "update/tfbootcom.h"
#include "update/tfboottcp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A device on the network as the window sees it through the pinger.
class Fake_Pinger : public Pinger {
public:
    // The kind of outcome every Echo returns. Tests switch it to No_Reply or Not_Permitted while a
    // dialog is open, and init sets it back to Reply.
    Echo_Outcome::Kind answer = Echo_Outcome::Kind::Reply;
    QList<std::uint32_t> asked;

    Echo_Outcome Echo(std::uint32_t address, const QByteArray& data, int) override
    {
        asked.append(address);
        Echo_Outcome outcome;
        outcome.kind = answer;
        // Only a reply reports a byte count, equal to the payload length. Only a refusal carries a
        // reason text.
        if (answer == Echo_Outcome::Kind::Reply)
            outcome.bytes = int(data.size());
        if (answer == Echo_Outcome::Kind::Not_Permitted)
            outcome.reason = QStringLiteral("Permission denied");
        return outcome;
    }
};

// A complete document with the defaults, for the device variant.
QByteArray ParGen(int device)
{
    // Only the device variant is set; every other parameter keeps its default, so the variant
    // alone picks the update form under test.
    General_Parameters values;
    values.set_position(Par_Gen::Element::Device_Select, device);
    pugi::xml_document doc;
    Build_ParGen(values, doc);
    return Xml::to_bytes(doc);
}

// Runs fn on the modal dialog that the next action opens, then closes the
// dialog whatever fn found, so a failing check never leaves a test hanging.
void Drive_Next_Modal(std::function<void(QDialog*)> fn)
{
    // A zero-delay timer fires once the event loop runs, and that first happens inside the modal
    // loop started by the next click, so the active modal widget is then the dialog that click
    // opened.
    QTimer::singleShot(0, [fn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no modal dialog is up, QVERIFY records the failure and returns from the lambda before
        // fn runs.
        QVERIFY(dialog);
        fn(dialog);
        // Rejecting ends the modal loop, so the main-window click returns even if fn stopped early
        // on a failed check.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Searches all descendants by object name. A missing name aborts the whole run through qFatal
// instead of returning null, so callers never check the result.
template <class T> T* Child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

void Click(QWidget* window, const char* name)
{
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

// Fills E_IP1 to E_IP4 from octets, which must hold at least four entries. The text goes in as key
// events, so the fields' own key handling (such as the dot jump) runs as it would for a user.
void Type_Address(QDialog* dialog, const QStringList& octets)
{
    for (int i = 0; i < 4; ++i) {
        auto* field = Child<QLineEdit>(dialog, QStringLiteral("E_IP%1").arg(i + 1).toLatin1().constData());
        field->clear();
        QTest::keyClicks(field, octets[i]);
    }
}

} // namespace

class TestUpdateWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Pseudo serial devices live in a folder that start hands to the shell as
    // serial_device_folder; tests add ports before or during a dialog.
    std::unique_ptr<Pseudo_Ports> ports;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    Fake_Pinger pinger;
    std::unique_ptr<Application_Shell> shell;
    // Used both as the PROJECTS subfolder name and as the last-project entry in Quellator.xml, so
    // the shell opens this project at start and its paths appear in jobs and command lines.
    const QString project_name = QStringLiteral("Plant 1");

    // The temporary folder stands in as the program folder; the updaters, MASTER and PROJECTS are
    // all placed under it.
    QString exe() const { return dir->path(); }
    QString updater_path(const char* name) const { return Fs::join(exe(), QString::fromLatin1(name)); }
    QString project_dir() const { return Fs::join(exe(), "PROJECTS/" + project_name); }
    QString master() const { return Fs::join(exe(), QStringLiteral("MASTER")); }
    TFQuellatoreFirmWare& main() { return shell->main_window(); }

    // Needs dir and ports from init. The project files are written before the shell is built, so
    // the shell finds them when it starts.
    void start(int device)
    {
        QVERIFY(Fs::make_path(Fs::join(project_dir(), QStringLiteral("bin"))));
        QVERIFY(Fs::write_file_atomic(Fs::join(project_dir(), QStringLiteral("ParGen.xml")), ParGen(device)));
        QVERIFY(Fs::write_file_atomic(Fs::join(exe(), QStringLiteral("Quellator.xml")),
            "<Conf_Settings><lastproj><projectname>" + project_name.toUtf8()
                + "</projectname></lastproj></Conf_Settings>"));
        Shell_Setup setup;
        Update_Platform& platform = setup.update;
        platform.pinger = &pinger;
        platform.serial_device_folder = ports->folder();
        platform.updater_limit_ms = 5000;
        shell = std::make_unique<Application_Shell>(exe(), messages, urls, setup);
        // Ping timing is set on the network dialog instance the shell will later show, before any
        // test opens it.
        auto* tcp = qobject_cast<TFBootTCP*>(shell->windows().dialog(Window_Slot::Boot_TCP));
        QVERIFY(tcp);
        tcp->Set_Ping_Timing({ 40, 300 });
        main().show();
        // The main window must be exposed before the modal dialogs open over it and before
        // simulated clicks reach them.
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Calls the main window's click handler with the named button directly. The call blocks until
    // the modal dialog that the handler opens is closed.
    void click_main(const char* button) { main().Btn_Click(Child<QPushButton>(&main(), button)); }

    // Pings a device that answers and goes on to step 2.
    void ping_and_next(QDialog* d, const QStringList& octets)
    {
        Type_Address(d, octets);
        Click(d, "Btn_Ping");
        // One Ping click to a replying address shows this text. ping_and_next needs the pinger's
        // answer to be Reply.
        QCOMPARE(Child<QLabel>(d, "LPing")->text(), QStringLiteral("Device Found!"));
        Click(d, "Btn_Next");
        // Step 2 shows Btn_Update and hides Btn_Ping.
        QVERIFY(Child<QPushButton>(d, "Btn_Update")->isVisible());
        QVERIFY(!Child<QPushButton>(d, "Btn_Ping")->isVisible());
    }

private slots:
    // Each test gets a fresh folder and fresh ports. The messages and the pinger are members
    // reused across tests, so they are cleared here.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        ports = std::make_unique<Pseudo_Ports>();
        messages.clear();
        pinger.answer = Echo_Outcome::Kind::Reply;
        pinger.asked.clear();
    }

    void cleanup()
    {
        // The shell goes first because it was given the ports folder and the program folder. Then
        // the ports go, and the folder is removed last.
        shell.reset();
        ports.reset();
        dir.reset();
    }

    // An empty expected list means Valid_IP must refuse the text. Accepted octets come back
    // trimmed of blanks; a "$" hex octet is kept as typed.
    void validIp_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("plain") << "192.168.2.205" << QStringList { "192", "168", "2", "205" };
        QTest::newRow("blanks") << " 10 . 1 . 2 . 3 " << QStringList { "10", "1", "2", "3" };
        QTest::newRow("hex octet") << "$0A.0.0.1" << QStringList { "$0A", "0", "0", "1" };
        QTest::newRow("three parts") << "10.0.0" << QStringList();
        QTest::newRow("five parts") << "1.2.3.4.5" << QStringList();
        QTest::newRow("over 255") << "256.1.1.1" << QStringList();
        QTest::newRow("letters") << "a.b.c.d" << QStringList();
        QTest::newRow("negative") << "-1.1.1.1" << QStringList();
        QTest::newRow("empty octet") << "1..2.3" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void validIp()
    {
        QFETCH(QString, ip);
        QFETCH(QStringList, parts);
        QString p[4];
        const bool ok = TFBootTCP::Valid_IP(ip, p[0], p[1], p[2], p[3]);
        // Validity is judged by ok alone. The four outputs are compared only when it succeeds.
        QCOMPARE(ok, !parts.isEmpty());
        if (ok)
            QCOMPARE((QStringList { p[0], p[1], p[2], p[3] }), parts);
    }

    void networkUpdateOfTheWiredDeviceWritesTheJobAndRunsTheUpdater()
    {
        start(0);
        // The stored address has blanks around each octet, yet the fields open showing "10" and
        // "3", so it is parsed before display.
        shell->state().Last_IP_Address = QStringLiteral(" 10 . 1 . 2 . 3 ");
        Fake_Updater updater(updater_path("Ethernet_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFBootTCP"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Update Firmware from Etherner (UDP)"));
            QCOMPARE(
                Child<QLabel>(d, "L_IP_Address")->text(), QStringLiteral("Insert the IP Address of DO48731"));
            QCOMPARE(Child<QLineEdit>(d, "E_IP1")->text(), QStringLiteral("10"));
            QCOMPARE(Child<QLineEdit>(d, "E_IP4")->text(), QStringLiteral("3"));
            QVERIFY(!Child<QCheckBox>(d, "CB_Firmware")->isVisible());
            ping_and_next(d, { "127", "0", "0", "1" });
            // The single Ping click led to two echo requests, the first to 127.0.0.1.
            QCOMPARE(pinger.asked.size(), 2);
            QCOMPARE(pinger.asked[0], 0x7f000001u);
            // Leaving CB_Read_Conf unticked gives the image operation Ope_Read_Back 0, which is
            // checked below.
            Child<QCheckBox>(d, "CB_Read_Conf")->setChecked(false);
            Click(d, "Btn_Update");
            // After the updater the window stays at step 2.
            QVERIFY(Child<QPushButton>(d, "Btn_Update")->isVisible());
        });
        click_main("Btn_CreateBin_UDP");
        QCOMPARE(messages.errors, QStringList());
        QCOMPARE(messages.informations, QStringList { "The updater has finished with exit status 0." });
        // After a successful update the typed address is stored in dotted form, replacing the
        // blanked one.
        QCOMPARE(shell->state().Last_IP_Address, QStringLiteral("127.0.0.1"));
        // The Ethernet updater is given nothing beyond the leading folder entry; its input is the
        // job file.
        QCOMPARE(updater.recorded(), QStringList { exe() });
        const QByteArray job = updater.job();
        // QVERIFY2 prints the whole job if the header does not match.
        QVERIFY2(job.startsWith("<Ethernet_Update><Version>1000</Version>"), job.constData());
        QVERIFY(job.contains("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"));
        QVERIFY(job.contains("<Application_Port>2007</Application_Port>"));
        QVERIFY(job.contains("<Ope_FileName>" + master().toUtf8() + "/Sim48731_K.sim</Ope_FileName>"));
        QVERIFY(job.contains("<Ope_FileName>" + project_dir().toUtf8()
            + "/bin/bank_k.bin</Ope_FileName><Ope_Start_Address>"
              "0x68000</Ope_Start_Address><Ope_Memory_Type>0</Ope_Memory_Type><Ope_Bank_Type>2</"
              "Ope_Bank_Type>"
              "<Ope_Read_Back>0</Ope_Read_Back>"));
    }

    void networkUpdateOfTheWifiB2DeviceWritesItsForm()
    {
        // Device variant 2 selects the Wi-Fi B2 form: application port 10000, protection 0x19F and
        // the B2 firmware file.
        start(2);
        Fake_Updater updater(updater_path("Ethernet_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            ping_and_next(d, { "127", "0", "0", "1" });
            Click(d, "Btn_Update");
        });
        click_main("Btn_CreateBin_UDP");
        const QByteArray job = updater.job();
        QVERIFY(job.contains("<Application_Port>10000</Application_Port>"));
        QVERIFY(job.contains("<Protection>0x19F</Protection>"));
        QVERIFY(job.contains("/Sim48731_WiFi_B2.sim</Ope_FileName>"));
    }

    void networkUpdateOfTheWifiA1DeviceGivesItsCommandLine()
    {
        // Device variant 1 runs a separate updater that takes its settings on the command line.
        // The unticked CB_Firmware shows up as "NO" in the first option slot.
        start(1);
        Fake_Updater updater(updater_path("TCP_48739_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            ping_and_next(d, { "127", "0", "0", "1" });
            Child<QCheckBox>(d, "CB_Firmware")->setChecked(false);
            Click(d, "Btn_Update");
        });
        click_main("Btn_CreateBin_UDP");
        QCOMPARE(updater.recorded(),
            (QStringList {
                exe(), "127.0.0.1", "2007", "NO", "FR", "PW", "PR", master(), project_dir() + "/bin" }));
        // This updater takes no job file, and none is written for it.
        QVERIFY(!Fs::file_exists(Fs::join(exe(), QStringLiteral("Ethernet_Update.xml"))));

        // The check boxes keep the user's choice; the window starts at step 1.
        Drive_Next_Modal([&](QDialog* d) {
            // The reopened dialog is back at step 1 but keeps the last address and the check box
            // states. The ping result label is empty again.
            QVERIFY(Child<QPushButton>(d, "Btn_Ping")->isVisible());
            QVERIFY(!Child<QCheckBox>(d, "CB_Firmware")->isChecked());
            QVERIFY(Child<QCheckBox>(d, "CB_Conf")->isChecked());
            QCOMPARE(Child<QLineEdit>(d, "E_IP1")->text(), QStringLiteral("127"));
            QCOMPARE(Child<QLabel>(d, "LPing")->text(), QString());
        });
        click_main("Btn_CreateBin_UDP");
    }

    // The tests below each stop before the updater. Next without a found device, a silent device,
    // malformed addresses and a refused ping all keep the dialog at step 1.
    void silentOrUnusableAddressesNeverReachStep2()
    {
        start(0);
        Fake_Updater updater(updater_path("Ethernet_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            auto* result = Child<QLabel>(d, "LPing");
            Click(d, "Btn_Next");
            QCOMPARE(messages.errors, QStringList { "Device not found in network" });

            pinger.answer = Echo_Outcome::Kind::No_Reply;
            Type_Address(d, { "127", "0", "0", "1" });
            Click(d, "Btn_Ping");
            QCOMPARE(result->text(), QStringLiteral("Device Not Found!"));
            // A silent device is asked more than twice before the dialog reports it as not found,
            // and the Ping button is enabled again afterwards.
            QVERIFY(pinger.asked.size() > 2);
            QVERIFY(Child<QPushButton>(d, "Btn_Ping")->isEnabled());

            // Neither the fresh window's 0.0.0.0 nor a name is pinged.
            pinger.asked.clear();
            for (const QStringList& octets : { QStringList { "0", "0", "0", "0" }, { "a", "b", "c", "d" },
                     QStringList { "10", "0", "0", "256" }, QStringList { "10", "0", "0", "" } }) {
                Type_Address(d, octets);
                Click(d, "Btn_Ping");
                QCOMPARE(result->text(), QStringLiteral("Error!!! Check the Ip Address"));
            }
            QVERIFY(pinger.asked.isEmpty());

            messages.clear();
            pinger.answer = Echo_Outcome::Kind::Not_Permitted;
            Type_Address(d, { "127", "0", "0", "1" });
            Click(d, "Btn_Ping");
            // A refused ping shows the same label as a bad address and also raises one error that
            // names the net.ipv4.ping_group_range setting.
            QCOMPARE(result->text(), QStringLiteral("Error!!! Check the Ip Address"));
            QCOMPARE(messages.errors.size(), 1);
            QVERIFY(messages.errors[0].contains("net.ipv4.ping_group_range"));

            messages.clear();
            Click(d, "Btn_Next");
            // A failed or refused ping does not unlock Next.
            QCOMPARE(messages.errors, QStringList { "Device not found in network" });
            QVERIFY(Child<QPushButton>(d, "Btn_Ping")->isVisible());
        });
        click_main("Btn_CreateBin_UDP");
        QVERIFY(!updater.ran());
    }

    void dotMovesToTheNextAddressField()
    {
        start(0);
        Drive_Next_Modal([&](QDialog* d) {
            Type_Address(d, { "", "", "", "" });
            auto* first = Child<QLineEdit>(d, "E_IP1");
            auto* last = Child<QLineEdit>(d, "E_IP4");
            first->setFocus();
            // In the first field the dot is swallowed and focus moves to E_IP2. In the last field
            // there is no next field, so the dot stays as text.
            QTest::keyClicks(first, "10.");
            QCOMPARE(first->text(), QStringLiteral("10"));
            QCOMPARE(d->focusWidget(), Child<QLineEdit>(d, "E_IP2"));
            QTest::keyClicks(last, "4.");
            QCOMPARE(last->text(), QStringLiteral("4."));
        });
        click_main("Btn_CreateBin_UDP");
    }

    void jobFileThatCannotBeWrittenStopsTheUpdate()
    {
        start(0);
        Fake_Updater updater(updater_path("Ethernet_Update.exe"));
        // A folder with the job file's name makes the job impossible to write, which must raise
        // exactly one error and keep the updater from starting.
        QVERIFY(QDir(exe()).mkdir(QStringLiteral("Ethernet_Update.xml")));
        Drive_Next_Modal([&](QDialog* d) {
            ping_and_next(d, { "127", "0", "0", "1" });
            Click(d, "Btn_Update");
        });
        click_main("Btn_CreateBin_UDP");
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(!updater.ran());
    }

    void serialUpdateListsThePortsAndGivesItsCommandLine()
    {
        QVERIFY(ports->add("ttyS0", true)); // no hardware behind it: COM1 is not offered
        // COM names count every port added, including the one not offered: ttyS0 takes COM1, so
        // ttyUSB0 shows as COM2, and ttyACM0 added later shows as COM3. Each entry's tooltip
        // carries its device node.
        QVERIFY(ports->add("ttyUSB0"));
        start(0);
        Fake_Updater updater(updater_path("Ser_48731_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFBootSer"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Update Device by Serial"));
            QCOMPARE(Child<QLabel>(d, "L_Steps1")->text(),
                QStringLiteral("Follow these steps to update from RS232:"));
            auto* list = Child<QComboBox>(d, "CB_Com");
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->currentText(), QStringLiteral("COM2"));
            QCOMPARE(list->itemData(0, Qt::ToolTipRole).toString(), ports->node("ttyUSB0"));

            QVERIFY(ports->add("ttyACM0"));
            // Refreshing the list picks up a port added while the dialog is open.
            Click(d, "Btn_COM_List");
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(1), QStringLiteral("COM3"));
            list->setCurrentIndex(1);

            Click(d, "Btn_Next");
            QVERIFY(!list->isVisible());
            // With CB_Read_Firm unticked, the second option in the command line becomes "NO".
            // Serial command lines end the bin folder with a slash, unlike the network one.
            Child<QCheckBox>(d, "CB_Read_Firm")->setChecked(false);
            Click(d, "Btn_Update");
        });
        click_main("Btn_CreateBin_Serial");
        QCOMPARE(messages.errors, QStringList());
        QCOMPARE(updater.recorded(),
            (QStringList {
                exe(), R"(\\.\COM3)", "FW", "NO", "PW", "PR", master(), project_dir() + "/bin/" }));
    }

    void usbUpdateRefusesWithoutAPortAndNamesThePermissionFix()
    {
        start(1);
        Fake_Updater updater(updater_path("USB_48739_Update.exe"));
        Drive_Next_Modal([&](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFBootUSB"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Update Device by USB"));
            auto* list = Child<QComboBox>(d, "CB_Com");
            // With no port listed, Next raises an error and the list stays visible.
            QCOMPARE(list->count(), 0);
            Click(d, "Btn_Next");
            QCOMPARE(messages.errors, QStringList { "Error! Select the COM port to use for the Update" });
            QVERIFY(list->isVisible());

            QVERIFY(ports->add("ttyACM0"));
            Click(d, "Btn_COM_List");
            QCOMPARE(list->currentText(), QStringLiteral("COM1"));
            messages.clear();
            {
                // Access to the node is refused only inside this block. The error names the COM
                // port, its node and the group to join. Once the block ends, the same Next
                // succeeds.
                Refused_Access refused(ports->node("ttyACM0"));
                Click(d, "Btn_Next");
            }
            QCOMPARE(messages.errors.size(), 1);
            QVERIFY2(messages.errors[0].startsWith(
                         "This user may not open the port COM1 (" + ports->node("ttyACM0") + ")"),
                qPrintable(messages.errors[0]));
            QVERIFY(messages.errors[0].contains("\"dialout\" on Debian"));
            QVERIFY(list->isVisible());

            messages.clear();
            Click(d, "Btn_Next");
            Click(d, "Btn_Update");
        });
        click_main("Btn_CreateBin_USB");
        QCOMPARE(messages.errors, QStringList());
        QCOMPARE(updater.recorded(),
            (QStringList {
                exe(), R"(\\.\COM1)", "FW", "FR", "PW", "PR", master(), project_dir() + "/bin/" }));
    }
};

QTEST_MAIN(TestUpdateWindows)
#include "update_windows_test.moc"
