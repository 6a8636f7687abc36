/*
 * Drives the whole Application_Shell through its main window: the options dialog opened from
 * Btn_Opz, the language choice, the two internet options and the periodic version check against a
 * local HTTP server. Each test starts from a fresh temporary folder holding a German language file
 * and an English settings file with both options off. Message boxes and URL opening go to fakes
 * that record them. The dialog is modal, so its actions are queued with On_Next_Modal before the
 * click that opens it. Files are compared byte for byte with what Settings builds.
 */
#include "app/application_shell.h"
#include "app/settings_file.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "fake_services.h"
#include "local_http_server.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

QByteArray Read(const QString& path)
{
    QByteArray bytes;
    // Failure is ignored here; a missing file reads as empty bytes, which any comparison will
    // show.
    Fs::read_file(path, bytes);
    return bytes;
}

QByteArray Settings(const char* language, bool internet, bool update)
{
    // Builds exactly the compact form that Write_Settings produces, with an empty project and the
    // default address, so a file can be compared byte for byte.
    return QByteArray("<Conf_Settings><lastproj><projectname/></lastproj>"
                      "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd><lastlang><language>")
        + language + "</language></lastlang><lastinternet><enable_internet>" + (internet ? "1" : "0")
        + "</enable_internet><enable_update>" + (update ? "1" : "0")
        + "</enable_update></lastinternet></Conf_Settings>";
}

} // namespace

// The options dialog and the version check as the shell puts them together.
class Software_Options_Test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // These fakes live as long as the test object, so init clears what earlier tests recorded.
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    // Destroyed in cleanup before the temporary folder is removed.
    std::unique_ptr<Application_Shell> shell;

    QString exe() const { return dir->path(); }
    QString settings_file() const { return Fs::join(exe(), QStringLiteral("Quellator.xml")); }
    TFQuellatoreFirmWare& main() { return shell->main_window(); }
    QLabel* main_label(const char* name) { return main().findChild<QLabel*>(QString::fromLatin1(name)); }

    void start(Shell_Setup setup = {})
    {
        // Each call builds a new shell over the same folder, so a later start reads what an
        // earlier one saved. In the tests below, the setup's second group gives the timer's first
        // and later intervals.
        shell = std::make_unique<Application_Shell>(exe(), messages, urls, setup);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Opens the options from the main window, chooses the language in slot 1
    // and leaves with the button named.
    void choose_first_language_and(const char* button)
    {
        // Any question asked during the change is answered yes.
        messages.setNextAnswer(true);
        // Queued before the click, because the dialog runs modally and the click below returns
        // only once it closes.
        On_Next_Modal([button](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QLabel*>(QStringLiteral("L_L1")), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
        QTest::mouseClick(main().findChild<QToolButton*>(QStringLiteral("Btn_Opz")), Qt::LeftButton);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        messages.clear();
        urls.opened.clear();
        // STR0000 feeds L_Begin, whose text shows whether German took effect.
        Write(Fs::join(exe(), QStringLiteral("LANGUAGE/Deutsch.lng")),
            "STR0000 = Anfang\r\nSTR0038 = Optionen\r\n");
        Write(settings_file(), Settings("English", false, false));
    }
    void cleanup()
    {
        shell.reset();
        dir.reset();
    }

    void okStoresTheLanguageInTheSettingsFileAtOnce()
    {
        start();
        choose_first_language_and("Btn_OK");
        QCOMPARE(main_label("L_Begin")->text(), QStringLiteral("Anfang"));
        // OK rewrites the file at once, without waiting for the program to close.
        QCOMPARE(Read(settings_file()), Settings("Deutsch", false, false));
    }

    void cancelKeepsTheScreenButNotTheFile()
    {
        start();
        choose_first_language_and("Btn_Cancel");
        QCOMPARE(main_label("L_Begin")->text(), QStringLiteral("Anfang"));
        // Cancel still shows the chosen language on screen but leaves the file in English.
        QCOMPARE(Read(settings_file()), Settings("English", false, false));
        // The next start is in the old language.
        shell.reset();
        // A new shell over the same folder shows that the file kept the old language.
        start();
        QCOMPARE(main_label("L_Begin")->text(), QStringLiteral("Begin"));
    }

    void confirmingBothOptionsStartsTheTimerAndClearingOneStopsIt()
    {
        start();
        QTimer* timer = main().Timer_Update();
        QVERIFY(!timer->isActive());
        // The first pass ticks both boxes. The second clears only CB_En_Con, and CB_Update stays
        // ticked from the first pass, so update is on in both rounds of the file.
        for (const bool on : { true, false }) {
            On_Next_Modal([on](QDialog* dialog) {
                if (on)
                    dialog->findChild<QCheckBox*>(QStringLiteral("CB_Update"))->setChecked(true);
                dialog->findChild<QCheckBox*>(QStringLiteral("CB_En_Con"))->setChecked(on);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Btn_OK")), Qt::LeftButton);
            });
            QTest::mouseClick(main().findChild<QToolButton*>(QStringLiteral("Btn_Opz")), Qt::LeftButton);
            QCOMPARE(timer->isActive(), on);
            // The interval stays at 60000 ms whether the timer runs or not.
            QCOMPARE(timer->interval(), 60000);
            QCOMPARE(Read(settings_file()), Settings("English", on, true));
        }
    }

    void timerAsksAfterTheFirstIntervalThenRearmsWithTheNext()
    {
        Local_Http_Server server;
        server.response = Local_Http_Server::Answer("200 OK", "VER. 2.600");
        Write(settings_file(), Settings("English", true, true));
        // The setup makes the timer's first interval 100 ms and each later one 400 ms.
        start({ { server.address(), 2000, 4000 }, { 100, 400 }, {} });
        QTimer* timer = main().Timer_Update();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);

        QLabel* notice = main_label("LL_Update");
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(notice->text().contains(QStringLiteral("/Home/download/download.asp#DO48731\"")));
        QVERIFY(notice->text().contains(
            QStringLiteral(">New Version Available. Click Here for more Details</a>")));
        // After the first answer the timer is armed again, now with the later interval.
        QCOMPARE(timer->interval(), 400);
        QVERIFY(timer->isActive());

        // The next answer names our own version: the notice goes away.
        server.response = Local_Http_Server::Answer("200 OK", "VER. 2.505");
        // The timer keeps asking, and this answer hides the notice again.
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 5000);
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(timer->isActive());
    }

    void noticeLinkOpensTheDownloadPage()
    {
        Local_Http_Server server;
        server.response = Local_Http_Server::Answer("200 OK", "VER. 2.600");
        Write(settings_file(), Settings("English", true, true));
        start({ { server.address(), 2000, 4000 }, { 10, 100000 }, {} });
        QLabel* notice = main_label("LL_Update");
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
        // The href is the text between the first pair of double quotes in the label's rich text.
        const QString href = notice->text().section(QLatin1Char('"'), 1, 1);
        // Emitted directly so the handler runs without locating the link on screen.
        emit notice->linkActivated(href);
        // The fake opener records the URL instead of launching a browser.
        QCOMPARE(urls.opened.size(), 1);
        QVERIFY(
            urls.opened.first().toString().endsWith(QStringLiteral("/Home/download/download.asp#DO48731")));
    }

    void optionsSwitchedOffWhileAskingStayOff()
    {
        Local_Http_Server server;
        // The server never answers, so the request stays open until the checker gives up.
        server.silent = true;
        Write(settings_file(), Settings("English", true, true));
        start({ { server.address(), 300, 600 }, { 10, 100 }, {} });
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
        shell->state().Enable_Update = false;
        // Switched off while the request is still in flight.
        main().Apply_Timer_Setting();
        // The answer (a time-out) arrives later and must not restart the timer.
        QTRY_VERIFY_WITH_TIMEOUT(!main().Update_Checker().running(), 5000);
        QVERIFY(!main().Timer_Update()->isActive());
    }
};

QTEST_MAIN(Software_Options_Test)
#include "software_options_test.moc"
