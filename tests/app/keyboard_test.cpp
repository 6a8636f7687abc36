// Every window without a mouse: Tab walks each window's widgets in reading
// order and comes back round, and the keys a user expects do their job.
#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "fake_services.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString Name(QWidget* w)
{
    return w
        ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        : QStringLiteral("(none)");
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;

    // Presses Tab from the window's first widget until focus comes back to
    // it; the names of the widgets on the way, in order.
    QStringList Tab_Round(QWidget* window)
    {
        window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        QWidget* first = window->focusWidget();
        QStringList names { Name(first) };
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == first || !now)
                break;
            // A label with a link takes one Tab to select the link.
            if (Name(now) != names.last())
                names << Name(now);
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        // A configuration whose variant and mode enable every step, and the
        // shipped languages, so the options window has languages to choose.
        const QString project = Fs::join(dir.path(), QStringLiteral("PROJECTS/Plant1"));
        QVERIFY(Fs::make_path(Fs::join(project, QStringLiteral("bin"))));
        Write(Fs::join(project, QStringLiteral("ParGen.xml")),
            "<General_Parameter><Device_Select>0</Device_Select><MODE>1</MODE></General_Parameter>");
        Write(Fs::join(dir.path(), QStringLiteral("Quellator.xml")),
            "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj></Conf_Settings>");
        for (const char* name : { "English.lng", "Deutsch.lng" })
            Write(Fs::join(dir.path(), QStringLiteral("LANGUAGE/") + QLatin1String(name)), "STR0000 = x\n");
        shell = std::make_unique<Application_Shell>(dir.path(), messages, urls);
        shell->main_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell->main_window()));
    }

    void cleanupTestCase() { shell.reset(); }

    void tabVisitsEveryWidgetInReadingOrder_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("order");
        const auto row = [](const char* name, Window_Slot slot, const char* order) {
            QTest::newRow(name) << int(slot) << QString::fromLatin1(order).split(QLatin1Char(' '));
        };
        row("main window", Window_Slot::Main,
            "Btn_New Btn_Open Btn_Prm_Gen Btn_TranslateTable Btn_Enable_Functions Btn_CreateBin_UDP "
            "Btn_CreateBin_Serial L_Varnel Btn_Info Btn_Opz Btn_Close");
        row("new configuration", Window_Slot::New_Project, "E_New_Proj Btn_OK Btn_Cancel");
        row("open configuration", Window_Slot::Open_Conf, "ListBox1 Btn_OK Btn_Cancel");
        row("software options", Window_Slot::Soft_Options, "qt_tabwidget_tabbar L_L1 L_L2 Btn_OK Btn_Cancel");
        row("update over serial", Window_Slot::Boot_Ser, "CB_Com Btn_COM_List Btn_Cancel Btn_Next");
        row("update over the network", Window_Slot::Boot_TCP,
            "E_IP1 E_IP2 E_IP3 E_IP4 Btn_Ping Btn_Cancel Btn_Next");
        row("update over USB", Window_Slot::Boot_USB, "CB_Com Btn_COM_List Btn_Cancel Btn_Next");
        row("translate table", Window_Slot::Translate_Table,
            "sga Btn_InsRow Btn_DelRow Btn_Export Btn_Import Btn_OK Btn_Cancel");
        row("enabled functions", Window_Slot::Enable_Functions, "sga Btn_OK Btn_Cancel");
        row("about box", Window_Slot::About, "Btn_OK Label4");
    }

    void tabVisitsEveryWidgetInReadingOrder()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, order);
        QWidget* window = slot == int(Window_Slot::Main) ? static_cast<QWidget*>(&shell->main_window())
                                                         : shell->windows().dialog(Window_Slot(slot));
        QVERIFY(window);
        const bool dialog = window != &shell->main_window();
        if (dialog)
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList round = Tab_Round(window);
        if (dialog)
            window->hide();
        QCOMPARE(round, order);
    }

    // The settings window is long: Tab runs through its sections' headers and
    // fields top to bottom and ends on its buttons.
    void settingsWindowTabEndsOnItsButtons()
    {
        QDialog* window = shell->windows().dialog(Window_Slot::Par_Gen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList round = Tab_Round(window);
        window->hide();
        QVERIFY2(round.size() > 30, qPrintable(round.join(QLatin1Char(' '))));
        QCOMPARE(round.mid(round.size() - 2),
            (QStringList { QStringLiteral("Btn_OK"), QStringLiteral("Btn_Cancel") }));
        const qsizetype device = round.indexOf(QStringLiteral("CB_Select_Device"));
        const qsizetype ip = round.indexOf(QStringLiteral("E_ModbusTCPSlave_IP1"));
        const qsizetype baud = round.indexOf(QStringLiteral("CB_Modbus_Master_Baudrate"));
        QVERIFY(device >= 0 && ip > device && baud > ip);
    }

    // A language in the options window is chosen from the keyboard: Space on
    // its name asks the same question as a click.
    void optionsLanguageIsChosenWithTheKeyboard()
    {
        QDialog* window = shell->windows().dialog(Window_Slot::Soft_Options);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* name = window->findChild<QLabel*>(QStringLiteral("L_L2"));
        QVERIFY(name && name->isVisible());
        messages.clear();
        messages.answers.append(false);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Space);
        QCOMPARE(messages.questions.size(), 1);
        window->hide();
    }

    // Escape leaves a dialog as Cancel does.
    void escapeClosesASimpleDialog()
    {
        QDialog* window = shell->windows().dialog(Window_Slot::New_Project);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestKeyboard)
#include "keyboard_test.moc"
