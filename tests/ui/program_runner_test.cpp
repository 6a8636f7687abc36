/*
 * Runs Program_Runner::Start_Program against Fake_Updater programs that record what they were
 * started with. That record begins with Dir_Exe, followed by the arguments. Each test checks the
 * returned Outcome, the record and the messages of a fresh Test_Env. The error, wine and
 * time-bound paths are driven through file content, PATH and a short wait bound.
 */
#include "ui/program_runner.h"

#include "fake_updater.h"
#include "test_env.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <signal.h>

class TestProgramRunner : public QObject {
    Q_OBJECT

    std::unique_ptr<Test_Env> env;

    QString exe(const char* name) const { return Fs::join(env->state.Dir_Exe, QString::fromLatin1(name)); }

private slots:
    void init() { env = std::make_unique<Test_Env>(); }

    void quickEndInDirExeWithSplitArguments()
    {
        Fake_Updater updater(exe("Ser_48731_Update.exe"));
        Program_Runner runner(env->state, env->messages);
        // The parameter is split like a command line: quoted parts keep their blanks and lose the
        // quotes, and backslashes stay as written.
        const auto outcome = runner.Start_Program(
            nullptr, updater.path, QStringLiteral(R"(\\.\COM3 FW "/a b/MASTER" "/a b/bin/")"));
        QCOMPARE(outcome, Program_Runner::Outcome::Finished);
        QCOMPARE(updater.recorded(),
            (QStringList { env->state.Dir_Exe, R"(\\.\COM3)", "FW", "/a b/MASTER", "/a b/bin/" }));
        QCOMPARE(env->messages.informations, QStringList { "The updater has finished with exit status 0." });
        QVERIFY(env->messages.errors.isEmpty());
    }

    void emptyParameterGivesNoArguments()
    {
        Fake_Updater updater(exe("Ethernet_Update.exe"));
        Program_Runner runner(env->state, env->messages);
        // An empty parameter gives no arguments beyond Dir_Exe in the record.
        runner.Start_Program(nullptr, updater.path, QString());
        QCOMPARE(updater.recorded(), QStringList { env->state.Dir_Exe });
    }

    void exitStatusIsReported()
    {
        Fake_Updater updater(exe("USB_48739_Update.exe"), 3);
        Program_Runner runner(env->state, env->messages);
        // A nonzero exit status still gives Finished, but the message is a warning instead of the
        // information that status 0 gives.
        QCOMPARE(runner.Start_Program(nullptr, updater.path, QString()), Program_Runner::Outcome::Finished);
        QCOMPARE(env->messages.warnings, QStringList { "The updater has finished with exit status 3." });
    }

    void programsThatCannotStartAreReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("message");
        // Each row gives the file content, whether to set the owner's execute bit, and the start
        // of the expected error, with %1 for the path. Null content means no file is written.
        QTest::newRow("missing") << QByteArray() << false
                                 << "The updater cannot be started: %1 (No such file";
        QTest::newRow("not executable")
            << QByteArray("data") << false << "This file cannot be run as a program: %1 (Permission denied)";
        QTest::newRow("windows program, no wine") << QByteArray("MZ\x90\0",
            4) << true << "This updater is a Windows program and needs Wine, which is not installed: %1";
        // Two literals, so that the hex escape stops before the following letters, which are hex
        // digits.
        QTest::newRow("not a program") << QByteArray("\x7f"
                                                     "ELF garbage")
                                       << true << "The updater cannot be started: %1 (";
    }
    void programsThatCannotStartAreReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(QString, message);
        const QString path = exe("Ethernet_Update.exe");
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            if (executable)
                file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        // No wine on this PATH.
        const QByteArray path_before = qgetenv("PATH");
        // Only Dir_Exe is on PATH during the call. The old value is put back before the checks,
        // since a failing QCOMPARE returns from the function.
        qputenv("PATH", env->state.Dir_Exe.toUtf8());
        Program_Runner runner(env->state, env->messages);
        const auto outcome = runner.Start_Program(nullptr, path, QString());
        qputenv("PATH", path_before);
        QCOMPARE(outcome, Program_Runner::Outcome::Not_Started);
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY2(env->messages.errors[0].startsWith(message.arg(path)), qPrintable(env->messages.errors[0]));
        QVERIFY(env->messages.informations.isEmpty());
    }

    void windowsProgramRunsThroughWine()
    {
        QTemporaryDir bin;
        // A fake wine in a temporary folder is all there is on PATH. The runner starts it with the
        // program's path followed by the split arguments.
        Fake_Updater wine(bin.filePath("wine"));
        const QString path = exe("TCP_48739_Update.exe");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("MZ\x90\0", 4));
        file.close();
        const QByteArray path_before = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        Program_Runner runner(env->state, env->messages);
        const auto outcome = runner.Start_Program(nullptr, path, QStringLiteral("10.0.0.7 2007"));
        qputenv("PATH", path_before);
        QCOMPARE(outcome, Program_Runner::Outcome::Finished);
        QCOMPARE(wine.recorded(), (QStringList { env->state.Dir_Exe, path, "10.0.0.7", "2007" }));
    }

    void waitEndsAtTheBoundAndLeavesTheProgramRunning()
    {
        Fake_Updater updater(exe("Ethernet_Update.exe"), 0, 30);
        // A wait bound of 1000 gives the warning's "1 seconds".
        Program_Runner runner(env->state, env->messages, 1000);
        QString shown_program;
        QString shown_seconds;
        // Fires 300 ms in, while Start_Program waits behind a modal dialog, and reads its labels,
        // still at 0 seconds.
        QTimer::singleShot(300, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            shown_program = dialog->findChild<QLabel*>("L_Program")->text();
            shown_seconds = dialog->findChild<QLabel*>("L_Seconds")->text();
            // The user cannot close it while the updater runs.
            QVERIFY(!dialog->close());
        });
        QCOMPARE(
            runner.Start_Program(nullptr, updater.path, QString()), Program_Runner::Outcome::Still_Running);
        QCOMPARE(shown_program, updater.path);
        QCOMPARE(shown_seconds, QStringLiteral("Seconds elapsed: 0"));
        QCOMPARE(env->messages.warnings,
            QStringList {
                "The updater is still running after 1 seconds; the configurator no longer waits for it." });
        // kill with signal 0 only tests that the process exists. SIGTERM then ends the updater, so
        // it does not outlive the test.
        const qint64 pid = updater.pid();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), 0), 0);
        ::kill(pid_t(pid), SIGTERM);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestProgramRunner)
#include "program_runner_test.moc"
