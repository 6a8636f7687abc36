// What a user waits for in the windows: start-up to the main window shown and
// painted, opening each editor on a full configuration and painting it, OK
// with its checks and save, a language change across every window, closing the
// program. The floors are built here: a bare window of the main window's size
// with a dozen labels and buttons, and a plain dialog, shown and painted the
// same way. Every interaction should stay within one frame (16 ms).

#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "bench_documents.h"
#include "bench_support.h"
#include "fake_services.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An executable folder with one full configuration of the given variant,
// remembered as the last one, so start-up opens it.
struct Program_Folder {
    QTemporaryDir dir;

    explicit Program_Folder(int device_select = 0)
    {
        const QString project = Fs::join(Fs::join(dir.path(), "PROJECTS"), "PLANT1");
        Fs::make_path(Fs::join(project, "bin"));
        Fs::write_file_atomic(
            Fs::join(project, "ParGen.xml"), QString::fromLatin1(Full_Par_Gen).arg(device_select).toUtf8());
        Fs::write_file_atomic(Fs::join(project, "var.xml"), Full_Var());
        Fs::write_file_atomic(Fs::join(project, "EnableFunctions.xml"), All_Functions());
        // As the program writes it on closing, so a close without changes
        // finds nothing to write.
        Fs::write_file_atomic(Fs::join(dir.path(), "Quellator.xml"),
            "<Conf_Settings><lastproj><projectname>PLANT1</projectname></lastproj>"
            "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
            "<lastlang><language>English</language></lastlang>"
            "<lastinternet><enable_internet>0</enable_internet><enable_update>0</enable_update>"
            "</lastinternet></Conf_Settings>");
    }
};

// The program as it runs: every window created, the main window shown.
struct Running_Program {
    Program_Folder folder;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;

    explicit Running_Program(int device_select = 0)
        : folder(device_select)
        , shell(std::make_unique<Application_Shell>(folder.dir.path(), messages, urls))
    {
        Show_And_Paint(shell->main_window());
    }

    QDialog& dialog(Window_Slot slot) { return *shell->windows().dialog(slot); }
};

void BM_Windows_StartupFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(640, 560);
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < 6; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("Step %1").arg(i + 1), &window), i, 0);
            grid->addWidget(new QPushButton(QStringLiteral("Action %1").arg(i + 1), &window), i, 1);
        }
        Show_And_Paint(window);
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Windows_StartupFloor)->Unit(benchmark::kMillisecond);

void BM_Windows_Startup(benchmark::State& state)
{
    Program_Folder folder;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    for (auto _ : state) {
        Application_Shell shell(folder.dir.path(), messages, urls);
        Show_And_Paint(shell.main_window());
        state.PauseTiming();
        shell.main_window().hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Windows_Startup)->Unit(benchmark::kMillisecond);

// Closing saves the settings file: left alone when nothing changed (the
// usual case), replaced with a synced save when the address changed.
void BM_Windows_CloseProgram(benchmark::State& state)
{
    const bool changed = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Running_Program program;
        if (changed)
            program.shell->state().Last_IP_Address = QStringLiteral("10.0.0.9");
        state.ResumeTiming();
        program.shell->main_window().close();
    }
}
BENCHMARK(BM_Windows_CloseProgram)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Windows_PlainDialogFloor(benchmark::State& state)
{
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Field %1").arg(i + 1), &dialog), i, 0);
        grid->addWidget(new QPushButton(QStringLiteral("Action %1").arg(i + 1), &dialog), i, 1);
    }
    for (auto _ : state) {
        Show_And_Paint(dialog);
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Windows_PlainDialogFloor)->Unit(benchmark::kMillisecond);

// Shows a dialog on the full configuration (it reads its document as it
// shows) and paints it.
void Show_Dialog(benchmark::State& state, Window_Slot slot, int device_select = 0)
{
    Running_Program program(device_select);
    QDialog& dialog = program.dialog(slot);
    for (auto _ : state) {
        Show_And_Paint(dialog);
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
    if (!program.messages.errors.isEmpty())
        state.SkipWithError(program.messages.errors.first().toUtf8().constData());
}

// OK on a dialog shown on the full configuration: checks and the synced save.
void Confirm_Dialog(benchmark::State& state, Window_Slot slot)
{
    Running_Program program;
    QDialog& dialog = program.dialog(slot);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Btn_OK"));
    for (auto _ : state) {
        state.PauseTiming();
        Show_And_Paint(dialog);
        state.ResumeTiming();
        ok->click();
    }
    if (!program.messages.errors.isEmpty())
        state.SkipWithError(program.messages.errors.first().toUtf8().constData());
    else if (dialog.isVisible())
        state.SkipWithError("OK did not close the window");
}

void BM_Windows_ShowParGen(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Par_Gen, int(state.range(0)));
}
BENCHMARK(BM_Windows_ShowParGen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Windows_ParGenOK(benchmark::State& state)
{
    Confirm_Dialog(state, Window_Slot::Par_Gen);
}
BENCHMARK(BM_Windows_ParGenOK)->Unit(benchmark::kMillisecond);

void BM_Windows_ShowTranslateTable(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Translate_Table);
}
BENCHMARK(BM_Windows_ShowTranslateTable)->Unit(benchmark::kMillisecond);

void BM_Windows_TranslateTableOK(benchmark::State& state)
{
    Confirm_Dialog(state, Window_Slot::Translate_Table);
}
BENCHMARK(BM_Windows_TranslateTableOK)->Unit(benchmark::kMillisecond);

void BM_Windows_ShowEnableFunctions(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Enable_Functions);
}
BENCHMARK(BM_Windows_ShowEnableFunctions)->Unit(benchmark::kMillisecond);

void BM_Windows_ShowOpenConf(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Open_Conf);
}
BENCHMARK(BM_Windows_ShowOpenConf)->Unit(benchmark::kMillisecond);

void BM_Windows_ChangeLanguage(benchmark::State& state)
{
    Running_Program program;
    for (auto _ : state)
        program.shell->windows().Change_Language();
}
BENCHMARK(BM_Windows_ChangeLanguage)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_Windows_ShowBootTCP(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Boot_TCP);
}
BENCHMARK(BM_Windows_ShowBootTCP)->Unit(benchmark::kMillisecond);

// Lists the serial ports of this machine as it shows.
void BM_Windows_ShowBootSer(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Boot_Ser);
}
BENCHMARK(BM_Windows_ShowBootSer)->Unit(benchmark::kMillisecond);

void BM_Windows_ShowSoftOptions(benchmark::State& state)
{
    Show_Dialog(state, Window_Slot::Soft_Options);
}
BENCHMARK(BM_Windows_ShowSoftOptions)->Unit(benchmark::kMillisecond);

} // namespace
