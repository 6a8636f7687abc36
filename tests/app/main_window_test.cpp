/*
 * These tests drive the main window through Application_Shell, using fake message boxes and a fake
 * URL opener that record what would be shown or opened. Each test gets a fresh temporary folder,
 * passed to the shell as the program's folder. Files such as ParGen.xml, Quellator.xml and
 * language files are written there before start(). The tests then compare labels, button states,
 * recorded messages and the files written. A modal dialog is answered by a handler given to
 * On_Next_Modal before the action that opens it, and cleanup destroys the shell before the folder.
 */
#include "app/application_shell.h"
#include "app/settings_file.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "fake_services.h"
#include "lang/language_table.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

#include <sys/mount.h>

namespace {

// Builds a minimal ParGen.xml holding only Device_Select and MODE. Both values are inserted
// unescaped, so rows can pass text such as "abc" or "0x2".
QByteArray ParGen(const QByteArray& mode, const QByteArray& device)
{
    return "<General_Parameter><Device_Select>" + device + "</Device_Select><MODE>" + mode
        + "</MODE></General_Parameter><!--SW_VERSION = 2.505-->";
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Records errors, warnings and questions instead of showing boxes. It is a member for the
    // whole run, so init clears it.
    Fake_Message_Boxes messages;
    // opened collects each URL the window asks to open, in order.
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;

    // The temporary folder that the shell is given as the program's folder.
    QString exe() const { return dir->path(); }
    QString projects() const { return Fs::join(exe(), QStringLiteral("PROJECTS")); }
    TFQuellatoreFirmWare& main() { return shell->main_window(); }
    // Aborts the run through qFatal when a name is missing, because QVERIFY cannot return from a
    // function that returns a pointer.
    template <class T> T* find(const char* name)
    {
        T* w = main().findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString text(const char* label) { return find<QLabel>(label)->text(); }

    void start()
    {
        // Everything the test compares right after this call comes from files written beforehand,
        // so make_project and remember_project must come first.
        shell = std::make_unique<Application_Shell>(exe(), messages, urls);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // With the default null pargen, no ParGen.xml is written. A non-null but empty array would
    // write an empty file instead.
    void make_project(const QString& name, const QByteArray& pargen = QByteArray())
    {
        QVERIFY(Fs::make_path(Fs::join(Fs::join(projects(), name), QStringLiteral("bin"))));
        if (!pargen.isNull())
            Write(Fs::join(Fs::join(projects(), name), QStringLiteral("ParGen.xml")), pargen);
    }

    // Writes a Quellator.xml holding only the last project's name, inserted unescaped, with every
    // other section left out.
    void remember_project(const QString& name)
    {
        Write(Fs::join(exe(), QStringLiteral("Quellator.xml")),
            "<Conf_Settings><lastproj><projectname>" + name.toUtf8()
                + "</projectname></lastproj></Conf_Settings>");
    }

private slots:
    void init()
    {
        // Each test gets a new folder, so files from one test never reach the next.
        dir = std::make_unique<QTemporaryDir>();
        messages.clear();
        urls.opened.clear();
    }

    void cleanup()
    {
        // The shell goes first, so its windows and files are gone before the folder is removed.
        shell.reset();
        dir.reset();
    }

    // With an empty folder, the first start creates the three folders, and closing writes
    // Quellator.xml with every section, defaults included. That is why the saved bytes are
    // compared exactly.
    void firstRunCreatesFoldersAndWritesCompleteSettingsOnClose()
    {
        start();
        for (const char* folder : { "MASTER", "PROJECTS", "LANGUAGE" })
            QVERIFY(Fs::dir_exists(Fs::join(exe(), QString::fromLatin1(folder))));
        QCOMPARE(main().windowTitle(), shell->state().Title_Text);
        QCOMPARE(text("L_SW_Code"), QStringLiteral("ZE48731"));
        QCOMPARE(text("L_Name_Conf"), QStringLiteral("None Configuration Opened "));
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("Use Step1 to open or create new configuration"));
        // The update timer stays off because both internet options default to 0, as the saved file
        // shows.
        QVERIFY(!main().Timer_Update()->isActive());
        QVERIFY(find<QLabel>("L_Step_6")->isHidden());
        QVERIFY(find<QLabel>("LL_Update")->isHidden());

        main().close();
        QByteArray saved;
        QVERIFY(Fs::read_file(Fs::join(exe(), QStringLiteral("Quellator.xml")), saved));
        QCOMPARE(saved,
            QByteArray("<Conf_Settings><lastproj><projectname/></lastproj>"
                       "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
                       "<lastlang><language>English</language></lastlang>"
                       "<lastinternet><enable_internet>0</enable_internet>"
                       "<enable_update>0</enable_update></lastinternet></Conf_Settings>"));
    }

    // Every step that needs a configuration refuses with the same single error. messages is
    // cleared before each button so each one is counted alone.
    void stepsTwoToFiveRefuseWithoutConfiguration()
    {
        start();
        for (const char* button : { "Btn_Prm_Gen", "Btn_TranslateTable", "Btn_Enable_Functions",
                 "Btn_CreateBin_UDP", "Btn_CreateBin_Serial", "Btn_CreateBin_USB" }) {
            messages.clear();
            // The handler is called directly, so whether a button is visible does not decide
            // whether it is tried.
            main().Btn_Click(find<QPushButton>(button));
            QCOMPARE(messages.errors, QStringList { QStringLiteral("Error! Project not Valid") });
        }
    }

    void aboutBoxAndLinksWorkWithoutConfiguration()
    {
        start();
        // The about box runs modally, so its handler must be registered before the click, which
        // returns only after the box is accepted.
        On_Next_Modal([](QDialog* about) {
            QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("2.505"));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("ZE48731"));
            about->accept();
        });
        QTest::mouseClick(find<QToolButton>("Btn_Info"), Qt::LeftButton);
        QVERIFY(messages.errors.isEmpty());

        // The maker's link answers the mouse and, once it has the focus, Enter and Space.
        auto* link = find<QLabel>("L_Varnel");
        QCOMPARE(link->textFormat(), Qt::PlainText);
        QTest::mouseClick(link, Qt::LeftButton);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // Click, Return and Space each open the link once, giving three recorded URLs.
        QCOMPARE(urls.opened.size(), 3);
        for (const QUrl& url : urls.opened)
            QVERIFY(url.toString().endsWith(QStringLiteral("/HOME/default.asp?frompg=ZE48731")));
    }

    // With After_First_Paint, no dialog exists until the window has been shown. QTRY_VERIFY waits
    // because the dialogs are created later, from the event loop.
    void programStartCreatesTheDialogsRightAfterTheFirstPaint()
    {
        shell = std::make_unique<Application_Shell>(
            exe(), messages, urls, Shell_Setup {}, Application_Shell::Dialog_Creation::After_First_Paint);
        QCOMPARE(main().findChildren<QDialog*>().size(), 0);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QTRY_VERIFY(main().findChildren<QDialog*>().size() >= 10);
        // The dialog found by object name is the one windows() hands out for Par_Gen, so only one
        // instance was created.
        QCOMPARE(main().findChild<QDialog*>(QStringLiteral("TFParGen2")),
            shell->windows().dialog(Window_Slot::Par_Gen));
    }

    void aDialogAskedForBeforeThePaintIsCreatedThen()
    {
        shell = std::make_unique<Application_Shell>(
            exe(), messages, urls, Shell_Setup {}, Application_Shell::Dialog_Creation::After_First_Paint);
        // Asking for a dialog before the paint creates the whole set at once.
        QVERIFY(shell->windows().dialog(Window_Slot::Open_Conf));
        QVERIFY(main().findChildren<QDialog*>().size() >= 10);
        // The language of every window changes as before.
        shell->windows().Change_Language();
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // This lets the delayed creation run after the paint. Exactly one TFParGen2 afterwards
        // shows it did not build a second set.
        QTest::qWait(20);
        QCOMPARE(main().findChildren<QDialog*>(QStringLiteral("TFParGen2")).size(), 1);
    }

    // Each row gives ParGen.xml followed by the expected states: step 3 enabled, serial button
    // visible, USB button visible. A missing, malformed or unreadable file behaves like "abc":
    // step 3 off, serial shown, USB hidden. The hex row turns step 3 on and hides both.
    void variantAndModeDecideStepThreeAndUpdateButtons_data()
    {
        QTest::addColumn<QByteArray>("pargen");
        QTest::addColumn<bool>("step3");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("usb");
        QTest::newRow("NAT, ReVo") << ParGen("1", "1") << true << false << true;
        QTest::newRow("routing, ViVu") << ParGen("0", "2") << false << false << false;
        QTest::newRow("wired") << ParGen("1", "0") << true << true << false;
        QTest::newRow("variant 5") << ParGen("1", "5") << true << true << false;
        QTest::newRow("variant abc, mode abc") << ParGen("abc", "abc") << false << true << false;
        QTest::newRow("hex mode") << ParGen("$1", "0x2") << true << false << false;
        QTest::newRow("no ParGen.xml") << QByteArray() << false << true << false;
        QTest::newRow("not well-formed")
            << QByteArray("<General_Parameter><MODE>1</MODE>") << false << true << false;
        QTest::newRow("comment before root")
            << QByteArray("<!--x--><General_Parameter><Device_Select>1</Device_Select><MODE>1</MODE>"
                          "</General_Parameter>")
            << false << true << false;
    }

    void variantAndModeDecideStepThreeAndUpdateButtons()
    {
        QFETCH(QByteArray, pargen);
        QFETCH(bool, step3);
        QFETCH(bool, serial);
        QFETCH(bool, usb);
        make_project(QStringLiteral("Plant1"), pargen);
        remember_project(QStringLiteral("Plant1"));
        start();
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("Plant1"));
        QCOMPARE(find<QPushButton>("Btn_TranslateTable")->isEnabled(), step3);
        // The network update button is visible in every row.
        QVERIFY(find<QPushButton>("Btn_CreateBin_UDP")->isVisible());
        QCOMPARE(find<QPushButton>("Btn_CreateBin_Serial")->isVisible(), serial);
        QCOMPARE(find<QPushButton>("Btn_CreateBin_USB")->isVisible(), usb);
    }

    // A remembered project whose folder is missing leaves Project_Dir empty, so the steps refuse.
    // Closing still writes its name back, which a fresh Shared_State confirms through
    // Read_Settings.
    void rememberedConfigurationThatIsGoneIsNotActiveButKept()
    {
        remember_project(QStringLiteral("Gone"));
        start();
        QVERIFY(shell->state().Project_Dir.isEmpty());
        QCOMPARE(text("L_Name_Conf"), QStringLiteral("None Configuration Opened "));
        main().Btn_Click(find<QPushButton>("Btn_Prm_Gen"));
        QCOMPARE(messages.errors, QStringList { QStringLiteral("Error! Project not Valid") });
        main().close();
        Shared_State reread;
        reread.Dir_Exe = exe();
        Read_Settings(reread);
        QCOMPARE(reread.Project_Name, QStringLiteral("Gone"));
    }

    void newConfigurationBecomesActiveAndResetsSteps()
    {
        make_project(QStringLiteral("Old"), ParGen("1", "1"));
        remember_project(QStringLiteral("Old"));
        start();
        QVERIFY(find<QPushButton>("Btn_TranslateTable")->isEnabled());

        // Return in the name field accepts the dialog, just as Btn_OK would.
        On_Next_Modal([](QDialog* dialog) {
            QTest::keyClicks(
                dialog->findChild<QLineEdit*>(QStringLiteral("E_New_Proj")), QStringLiteral("Plant1"));
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("E_New_Proj")), Qt::Key_Return);
        });
        QTest::mouseClick(find<QPushButton>("Btn_New"), Qt::LeftButton);

        QCOMPARE(text("L_Name_Conf"), QStringLiteral("Opened Configuration of the Converter : "));
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("Plant1"));
        // The new project has no ParGen.xml yet, so step 3 turns off although the previous project
        // had it on.
        QVERIFY(!find<QPushButton>("Btn_TranslateTable")->isEnabled());
        QVERIFY(find<QPushButton>("Btn_CreateBin_Serial")->isVisible());
        QVERIFY(!find<QPushButton>("Btn_CreateBin_USB")->isVisible());
        const QString folder = Fs::join(projects(), QStringLiteral("Plant1"));
        // Creating a configuration makes only an empty bin folder, yet File_ParGen already points
        // at the file the settings step will write.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "bin" });
        QCOMPARE(
            QDir(Fs::join(folder, "bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(shell->state().File_ParGen, Fs::join(folder, QStringLiteral("ParGen.xml")));
    }

    void cancellingTheDialogsChangesNothing()
    {
        make_project(QStringLiteral("Plant1"), ParGen("1", "1"));
        remember_project(QStringLiteral("Plant1"));
        start();
        // Each dialog is rejected through its own handler, registered just before the action that
        // opens it. The project, step 3 and the USB button stay as loaded.
        On_Next_Modal([](QDialog* d) { d->reject(); });
        main().Btn_Click(find<QPushButton>("Btn_New"));
        On_Next_Modal([](QDialog* d) { d->reject(); });
        main().Btn_Click(find<QPushButton>("Btn_Open"));
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("Plant1"));
        QVERIFY(find<QPushButton>("Btn_TranslateTable")->isEnabled());
        QVERIFY(find<QPushButton>("Btn_CreateBin_USB")->isVisible());
    }

    void openingAConfigurationWithoutParGenDisablesStepThree()
    {
        make_project(QStringLiteral("A"), ParGen("1", "1"));
        make_project(QStringLiteral("B"));
        remember_project(QStringLiteral("A"));
        start();
        QVERIFY(find<QPushButton>("Btn_TranslateTable")->isEnabled());
        On_Next_Modal([](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("ListBox1"));
            // The open dialog starts on the current project, A at row 0. Row 1 picks B.
            QCOMPARE(list->currentItem()->text(), QStringLiteral("A"));
            list->setCurrentRow(1);
            d->findChild<QPushButton*>(QStringLiteral("Btn_OK"))->click();
        });
        main().Btn_Click(find<QPushButton>("Btn_Open"));
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("B"));
        // B has no ParGen.xml, so it gets the same buttons as the "no ParGen.xml" row.
        QVERIFY(!find<QPushButton>("Btn_TranslateTable")->isEnabled());
        QVERIFY(find<QPushButton>("Btn_CreateBin_Serial")->isVisible());
    }

    void languageChangeRenewsEveryCaptionAtOnce()
    {
        make_project(QStringLiteral("Plant1"));
        remember_project(QStringLiteral("Plant1"));
        Write(Fs::join(exe(), QStringLiteral("LANGUAGE/Test.lng")),
            "STR0011 = Configurazione aperta : \nSTR0015 = Nuova\nSTR0012 = Informazioni\nSTR0033 = Apri\n");
        start();
        shell->state().Language_Name = QStringLiteral("Test");
        // Default texts are loaded before the file, so entries the file leaves out keep their
        // defaults.
        Lang::Load_Default_Texts(shell->state().Language_Table);
        Lang::Read_Language_File(
            shell->state().Language_Table, Fs::join(exe(), QStringLiteral("LANGUAGE/Test.lng")));
        main().Change_Language();
        // The window adds the mnemonic marker to the button text. The label text is expected
        // without the trailing space that the file has.
        QCOMPARE(find<QPushButton>("Btn_New")->text(), QStringLiteral("&Nuova"));
        QCOMPARE(find<QToolButton>("Btn_Info")->toolTip(), QStringLiteral("Informazioni"));
        QCOMPARE(text("L_Name_Conf"), QStringLiteral("Configurazione aperta :"));
        QCOMPARE(shell->windows().dialog(Window_Slot::Open_Conf)->windowTitle(), QStringLiteral("Apri"));
    }

    void unwritableSettingsFileIsReportedAndTheWindowStillCloses()
    {
        start();
        // A folder named Quellator.xml makes writing the settings fail. Closing must still hide
        // the window and report exactly one error naming the file.
        QVERIFY(QDir(exe()).mkdir(QStringLiteral("Quellator.xml")));
        main().close();
        QVERIFY(!main().isVisible());
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(messages.errors[0].contains(QStringLiteral("Quellator.xml")));
    }

    void stepButtonsShowTheirTextsWithDistinctMnemonics()
    {
        start();
        const std::pair<const char*, int> buttons[] = { { "Btn_New", 15 }, { "Btn_Open", 16 },
            { "Btn_Prm_Gen", 20 }, { "Btn_TranslateTable", 22 }, { "Btn_Enable_Functions", 24 },
            { "Btn_CreateBin_UDP", 17 }, { "Btn_CreateBin_Serial", 21 }, { "Btn_CreateBin_USB", 23 } };
        QString keys;
        // Each button's text without '&' must equal its language text. Buttons that have a
        // mnemonic must use different letters, and at least six of the eight must have one.
        for (const auto& [name, index] : buttons) {
            const QString shown = find<QPushButton>(name)->text();
            QCOMPARE(QString(shown).remove(QLatin1Char('&')), shell->state().Text(index));
            const qsizetype at = shown.indexOf(QLatin1Char('&'));
            if (at < 0)
                continue;
            // The letter is lowercased, so 'N' and 'n' count as the same key.
            const QChar key = shown[at + 1].toLower();
            QVERIFY2(!keys.contains(key), name);
            keys += key;
        }
        QVERIFY(keys.size() >= 6);
    }

    // A folder the program cannot write into: a read-only mount (a root user
    // may write into any folder that is merely read-only by its permissions).
    void unwritableExecutableFolderIsReportedAtStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected_end");
        QTest::newRow("English") << QString() << QStringLiteral("folder of your own");
        // A translation that lost the placeholder still names the folder.
        QTest::newRow("text without %1")
            << QStringLiteral("Dossier en lecture seule.") << QStringLiteral("Dossier en lecture seule. (");
    }

    void unwritableExecutableFolderIsReportedAtStart()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected_end);
        const QString folder = Fs::join(dir->path(), QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(folder));
        // The test is skipped when the mount fails. Otherwise the scope guard unmounts on every
        // exit, including a QVERIFY that returns early.
        if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            QSKIP("cannot mount a read-only tmpfs here (needs root)");
        auto unmount = qScopeGuard([&] { ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH); });
        shell = std::make_unique<Application_Shell>(folder, messages, urls);
        // A null text keeps entry 780 as it is. Otherwise entry 780 is replaced before the window
        // shows, and the error must still contain the folder and the given end.
        if (!text.isNull())
            shell->state().Language_Table.set(780, text);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // The message appears only after the window is shown, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(messages.errors.size(), 1);
        QVERIFY(messages.errors[0].contains(folder));
        QVERIFY2(messages.errors[0].contains(expected_end), qPrintable(messages.errors[0]));
        // The shell is destroyed before the guard unmounts, so nothing it opened is left on the
        // mount.
        shell.reset();
    }

    void writableExecutableFolderGivesNoMessage()
    {
        start();
        // qWait(0) followed by processEvents gives any deferred start-up check a chance to post a
        // message before the list is checked.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(messages.errors.isEmpty());
    }

    void updateCompilesAndSavesBothImages()
    {
        make_project(QStringLiteral("Plant1"), ParGen("1", "2"));
        remember_project(QStringLiteral("Plant1"));
        start();
        QString opened;
        On_Next_Modal([&opened](QDialog* dialog) {
            opened = dialog->objectName();
            dialog->reject();
        });
        // The images are written before the update dialog opens, so rejecting the dialog still
        // leaves both banks in bin.
        main().Btn_Click(find<QPushButton>("Btn_CreateBin_UDP"));
        QCOMPARE(opened, QStringLiteral("TFBootTCP"));
        QVERIFY(messages.errors.isEmpty());
        const QString bin = Fs::join(projects(), QStringLiteral("Plant1/bin"));
        QCOMPARE(QFileInfo(Fs::join(bin, QStringLiteral("bank_A.bin"))).size(), 16000);
        QCOMPARE(QFileInfo(Fs::join(bin, QStringLiteral("bank_k.bin"))).size(), 18048);
    }

    void updateThatCannotCompileWritesNothing()
    {
        // A truncated ParGen.xml stops the build. The single error names the file, and bin gets no
        // files.
        make_project(QStringLiteral("Plant1"), QByteArray("<General_Parameter><Device_Select>1</Dev"));
        remember_project(QStringLiteral("Plant1"));
        start();
        main().Btn_Click(find<QPushButton>("Btn_CreateBin_Serial"));
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(messages.errors[0].contains(QStringLiteral("ParGen.xml")));
        QCOMPARE(
            QDir(Fs::join(projects(), QStringLiteral("Plant1/bin"))).entryList(QDir::Files), QStringList());
    }

    void partialBankAIsAWarningAndTheImagesAreStillWritten()
    {
        make_project(QStringLiteral("Plant1"), ParGen("1", "0"));
        // A var.xml row with an empty RTU_ADD_DEV gives one warning naming that attribute rather
        // than an error, and the images are still written.
        Write(Fs::join(projects(), QStringLiteral("Plant1/var.xml")),
            "<TCP_TO_RTU><row DATA_TYPE=\"3\" TCP_ADD_DEV=\"1\" TCP_ADDRESS=\"0\" RTU_ADD_DEV=\"\" "
            "RTU_ADDRESS=\"0\" N_POINT=\"1\" MNEMONIC=\"\"/></TCP_TO_RTU>");
        remember_project(QStringLiteral("Plant1"));
        start();
        On_Next_Modal([](QDialog* dialog) { dialog->reject(); });
        main().Btn_Click(find<QPushButton>("Btn_CreateBin_UDP"));
        QVERIFY(messages.errors.isEmpty());
        QCOMPARE(messages.warnings.size(), 1);
        QVERIFY(messages.warnings[0].contains(QStringLiteral("RTU_ADD_DEV")));
        QVERIFY(Fs::file_exists(Fs::join(projects(), QStringLiteral("Plant1/bin/bank_k.bin"))));
    }

    void imagesThatCannotBeWrittenAreReported()
    {
        make_project(QStringLiteral("Plant1"));
        const QString bin = Fs::join(projects(), QStringLiteral("Plant1/bin"));
        // bin is replaced by a plain file, so saving the images fails with one error mentioning
        // bin.
        QVERIFY(QDir(bin).removeRecursively());
        Write(bin, "not a folder");
        remember_project(QStringLiteral("Plant1"));
        start();
        main().Btn_Click(find<QPushButton>("Btn_CreateBin_UDP"));
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(messages.errors[0].contains(QStringLiteral("bin")));
    }

    // This is the whole path from a new configuration: the settings dialog picks device index 2
    // and mode index 1 and is accepted. After a restart that reads the same files, step 3 is on
    // and only the network update button shows.
    void configurationSetToViVuInNatModeIsActiveAfterRestart()
    {
        start();
        On_Next_Modal([](QDialog* dialog) {
            QTest::keyClicks(
                dialog->findChild<QLineEdit*>(QStringLiteral("E_New_Proj")), QStringLiteral("Plant1"));
            dialog->findChild<QPushButton*>(QStringLiteral("Btn_OK"))->click();
        });
        main().Btn_Click(find<QPushButton>("Btn_New"));

        On_Next_Modal([](QDialog* settings) {
            settings->findChild<QComboBox*>(QStringLiteral("CB_Select_Device"))->setCurrentIndex(2);
            settings->findChild<QComboBox*>(QStringLiteral("CB_OperationMode_OperationMode"))
                ->setCurrentIndex(1);
            QCOMPARE(settings->findChild<QComboBox*>(QStringLiteral("CB_Select_Device"))->currentText(),
                QStringLiteral("VI48731-ViVu-R2"));
            settings->findChild<QPushButton*>(QStringLiteral("Btn_OK"))->click();
        });
        main().Btn_Click(find<QPushButton>("Btn_Prm_Gen"));
        QVERIFY(messages.errors.isEmpty());
        QVERIFY(find<QPushButton>("Btn_TranslateTable")->isEnabled());

        main().close();
        shell.reset();
        start();
        QCOMPARE(text("L_Name_Conf_L2"), QStringLiteral("Plant1"));
        QVERIFY(find<QPushButton>("Btn_TranslateTable")->isEnabled());
        QVERIFY(find<QPushButton>("Btn_CreateBin_UDP")->isVisible());
        QVERIFY(!find<QPushButton>("Btn_CreateBin_Serial")->isVisible());
        QVERIFY(!find<QPushButton>("Btn_CreateBin_USB")->isVisible());
    }

    // The timer runs only when both options are 1. Then its interval is 60000 ms, which is one
    // minute.
    void timerFollowsBothInternetOptions_data()
    {
        QTest::addColumn<QByteArray>("internet");
        QTest::addColumn<QByteArray>("update");
        QTest::addColumn<bool>("active");
        QTest::newRow("both") << QByteArray("1") << QByteArray("1") << true;
        QTest::newRow("update only") << QByteArray("0") << QByteArray("1") << false;
        QTest::newRow("internet only") << QByteArray("1") << QByteArray("0") << false;
    }

    void timerFollowsBothInternetOptions()
    {
        QFETCH(QByteArray, internet);
        QFETCH(QByteArray, update);
        QFETCH(bool, active);
        Write(Fs::join(exe(), QStringLiteral("Quellator.xml")),
            "<Conf_Settings><lastinternet><enable_internet>" + internet + "</enable_internet><enable_update>"
                + update + "</enable_update></lastinternet></Conf_Settings>");
        start();
        QCOMPARE(main().Timer_Update()->isActive(), active);
        if (active)
            QCOMPARE(main().Timer_Update()->interval(), 60000);
    }
};

QTEST_MAIN(TestMainWindow)
#include "main_window_test.moc"
