/*
 * Qt Test cases that drive the dialogs for creating and opening a configuration against a
 * Test_Env, which supplies state, a context and captured error messages. TFNew_Project is fed
 * keystrokes, and the checks cover which error text it raises and whether a project folder appears
 * or the state changes. TFOpenConf is checked for how it lists and preselects project folders and
 * for what Name_Conf returns. Widgets are found by object name, so these tests depend on those
 * names.
 */
#include "config/tfnew_project.h"
#include "config/tfopenconf.h"
#include "test_env.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestConfigDialogs : public QObject {
    Q_OBJECT

    static QLineEdit* Name_Field(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("E_New_Proj")); }
    static QListWidget* List(QDialog& d) { return d.findChild<QListWidget*>(QStringLiteral("ListBox1")); }

    // Reads the visible texts in list order, so a comparison checks sorting as well as content.
    static QStringList Items(QListWidget* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

private slots:
    // Messages are compared exactly. The empty-name message differs from the others in the capital
    // "P" of "Project".
    void newConfigurationNamesThatAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString not_valid = QStringLiteral("Error! Name project is not valid");
        QTest::newRow("empty") << QString() << QStringLiteral("Error! Name Project is not valid");
        // "Plant1" already exists because each test run opens it before typing.
        QTest::newRow("existing") << QStringLiteral(
            "Plant1") << QStringLiteral("Error! Name project is not valid because directory already exists");
        QTest::newRow("parent folder") << QStringLiteral("..") << not_valid;
        QTest::newRow("this folder") << QStringLiteral(".") << not_valid;
        QTest::newRow("escapes PROJECTS") << QStringLiteral("../x") << not_valid;
        QTest::newRow("sub-folder") << QStringLiteral("a/b") << not_valid;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << not_valid;
        // A file, not a folder, of this name is still refused with the plain message.
        QTest::newRow("a file of that name") << QStringLiteral("notes.txt") << not_valid;
    }

    // The existing project and a stray file are prepared before the folder listing and the active
    // project are recorded. The checks after the refusal can then show that nothing was created
    // and that the active project did not change.
    void newConfigurationNamesThatAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Test_Env env;
        env.open_project(QStringLiteral("Plant1"));
        QVERIFY(Fs::write_file_atomic(Fs::join(env.state.Dir_Projects, QStringLiteral("notes.txt")), "x"));
        const QStringList before
            = QDir(env.state.Dir_Projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString dir_before = env.state.Project_Dir;

        TFNew_Project dialog(env.ctx);
        dialog.show();
        QTest::keyClicks(Name_Field(dialog), name);
        // Enter in the name field behaves as OK, error boxes included.
        QTest::keyClick(Name_Field(dialog), Qt::Key_Return);

        // Exactly one error box is expected.
        QCOMPARE(env.messages.errors, QStringList { message });
        // The dialog stays open after a refusal so the name can be corrected.
        QVERIFY(dialog.isVisible());
        QCOMPARE(QDir(env.state.Dir_Projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Checks that no "x" was created in the environment's top folder, one of the places a name
        // like "../x" could reach.
        QVERIFY(!QFileInfo::exists(Fs::join(env.dir.path(), QStringLiteral("x"))));
        QCOMPARE(env.state.Project_Dir, dir_before);
    }

    // The name is used untrimmed: the folder, Project_Name, Project_Dir and var.xml path all keep
    // the leading and trailing blanks.
    void newConfigurationIsCreatedWithItsNameAsTyped()
    {
        Test_Env env;
        TFNew_Project dialog(env.ctx);
        dialog.show();
        QTest::keyClicks(Name_Field(dialog), QStringLiteral(" Plant 2 "));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Btn_OK")), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(env.messages.errors.isEmpty());
        const QString folder = Fs::join(env.state.Dir_Projects, QStringLiteral(" Plant 2 "));
        // Creating a configuration also makes its bin folder.
        QVERIFY(Fs::dir_exists(Fs::join(folder, QStringLiteral("bin"))));
        QCOMPARE(env.state.Project_Name, QStringLiteral(" Plant 2 "));
        QCOMPARE(env.state.Project_Dir, folder);
        QCOMPARE(env.state.File_Var, Fs::join(folder, QStringLiteral("var.xml")));

        // The next showing starts with an empty name.
        dialog.show();
        // Only the reopened field is checked; the project from the first showing stays on disk.
        QCOMPARE(Name_Field(dialog)->text(), QString());
    }

    // The folder starting with a dot and the plain file are left out. The rest sort regardless of
    // case, so "Alpha" comes before "beta".
    void openListsVisibleFoldersSortedWithoutRegardToCase()
    {
        Test_Env env;
        for (const char* name : { "beta", "Alpha", "gamma", ".hidden" })
            QVERIFY(Fs::make_dir(Fs::join(env.state.Dir_Projects, QString::fromLatin1(name))));
        QVERIFY(Fs::write_file_atomic(Fs::join(env.state.Dir_Projects, QStringLiteral("a_file.xml")), "x"));

        TFOpenConf dialog(env.ctx);
        dialog.show();
        QCOMPARE(Items(List(dialog)), (QStringList { "Alpha", "beta", "gamma" }));
        // No configuration active: the first one is preselected and OK opens it.
        QCOMPARE(List(dialog)->currentRow(), 0);
        QCOMPARE(dialog.Name_Conf(), QStringLiteral("Alpha"));
    }

    // Rows sort as Alpha, Plant1, Zeta, so the active "PLANT1" matches row 1 and Name_Conf returns
    // the folder's own spelling.
    void openPreselectsTheActiveConfigurationIgnoringCase()
    {
        Test_Env env;
        for (const char* name : { "Alpha", "Plant1", "Zeta" })
            QVERIFY(Fs::make_dir(Fs::join(env.state.Dir_Projects, QString::fromLatin1(name))));
        // A remembered name that differs from the folder only in case.
        Activate_Project(env.state, QStringLiteral("PLANT1"));

        TFOpenConf dialog(env.ctx);
        dialog.show();
        QCOMPARE(List(dialog)->currentRow(), 1);
        QCOMPARE(dialog.Name_Conf(), QStringLiteral("Plant1"));

        // Name_Conf follows the list's current row, not the preselection.
        List(dialog)->setCurrentRow(2);
        QCOMPARE(dialog.Name_Conf(), QStringLiteral("Zeta"));
    }

    // Once the only folder is removed the list is empty, yet Name_Conf keeps the name chosen at
    // the last showing.
    void openWithNoConfigurationsKeepsTheLastChoice()
    {
        Test_Env env;
        QVERIFY(Fs::make_dir(Fs::join(env.state.Dir_Projects, QStringLiteral("Only"))));
        TFOpenConf dialog(env.ctx);
        dialog.show();
        QCOMPARE(dialog.Name_Conf(), QStringLiteral("Only"));
        dialog.hide();

        QVERIFY(QDir(Fs::join(env.state.Dir_Projects, QStringLiteral("Only"))).removeRecursively());
        dialog.show();
        QCOMPARE(List(dialog)->count(), 0);
        QCOMPARE(dialog.Name_Conf(), QStringLiteral("Only"));

        // A dialog in a new environment that has never had a choice returns an empty name.
        Test_Env fresh;
        TFOpenConf never_chosen(fresh.ctx);
        never_chosen.show();
        QCOMPARE(never_chosen.Name_Conf(), QString());
    }
};

QTEST_MAIN(TestConfigDialogs)
#include "config_dialogs_test.moc"
