// Files at the edge of what is read: a language file whose one entry is a
// 10 MB line, shown by a label, a button or a tooltip of the main window, and
// a "ParGen.xml" holding a 10 MB value, read into the settings window. Each
// measures the start of the program (or the opening of the window) until it
// is painted; the floor is the same start with the English texts.

#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "base/startup.h"
#include "bench_support.h"
#include "fake_services.h"
#include "settings/par_gen_document.h"
#include "settings/tfpargen2.h"
#include "tables/enable_functions_window.h"
#include "tables/translate_table_window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Huge = 10 * 1000 * 1000;

// Index of the entry that carries the huge text; -1 for none.
void BM_Huge_Language_Text_Start(benchmark::State& state)
{
    const int index = int(state.range(0));
    QTemporaryDir dir;
    Fs::make_path(dir.path() + "/LANGUAGE");
    QByteArray lng;
    if (index >= 0)
        lng = "STR" + QByteArray::number(index) + " = " + QByteArray(Huge, 'x') + "\r\n";
    Fs::write_file_atomic(dir.path() + "/LANGUAGE/Huge.lng", lng);
    Fs::write_file_atomic(dir.path() + "/Quellator.xml",
        "<Conf_Settings><lastlang><language>Huge</language></lastlang></Conf_Settings>");
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    for (auto _ : state) {
        Application_Shell shell(dir.path(), messages, urls);
        shell.main_window().show();
        shell.main_window().repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(shell.main_window().isVisible());
    }
}
// 0: the label of the first step; 15: a step button; 12: a tooltip.
BENCHMARK(BM_Huge_Language_Text_Start)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(15)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Huge_ParGen_Value_Settings_Window(benchmark::State& state)
{
    const bool huge = state.range(0) != 0;
    QTemporaryDir dir;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    Application_Shell shell(dir.path(), messages, urls);
    Fs::make_path(dir.path() + "/PROJECTS/Plant1/bin");
    Activate_Project(shell.state(), QStringLiteral("Plant1"));
    General_Parameters values;
    if (huge)
        values.set_text(Par_Gen::SSID, QString(Huge, QLatin1Char('s')));
    Save_ParGen(values, shell.state().File_ParGen);
    TFParGen2* window = shell.main_window().findChild<TFParGen2*>();
    if (!window) {
        state.SkipWithError("no settings window");
        return;
    }
    for (auto _ : state) {
        Show_And_Paint(*window);
        window->hide();
    }
}
BENCHMARK(BM_Huge_ParGen_Value_Settings_Window)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 10 MB label in a row of the translate table or of the enabled functions.
template <class Window>
void Open_With_Huge_Label(benchmark::State& state, const QByteArray& document, const char* file)
{
    QTemporaryDir dir;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    Application_Shell shell(dir.path(), messages, urls);
    Fs::make_path(dir.path() + "/PROJECTS/Plant1/bin");
    Activate_Project(shell.state(), QStringLiteral("Plant1"));
    Fs::write_file_atomic(dir.path() + "/PROJECTS/Plant1/" + file, document);
    Window* window = shell.main_window().findChild<Window*>();
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        Show_And_Paint(*window);
        window->hide();
    }
}

void BM_Huge_Var_Label_Translate_Window(benchmark::State& state)
{
    const QByteArray label = state.range(0) ? QByteArray(Huge, 'm') : QByteArray("m");
    Open_With_Huge_Label<TFTranslateTable_731>(state,
        "<TCP_TO_RTU><row DATA_TYPE=\"Holding Register\" TCP_ADD_DEV=\"1\" TCP_ADDRESS=\"1\" "
        "RTU_ADD_DEV=\"1\" "
        "RTU_ADDRESS=\"1\" N_POINT=\"1\" MNEMONIC=\""
            + label + "\"/></TCP_TO_RTU>",
        "var.xml");
}
BENCHMARK(BM_Huge_Var_Label_Translate_Window)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Huge_Function_Label_Functions_Window(benchmark::State& state)
{
    const QByteArray label = state.range(0) ? QByteArray(Huge, 'm') : QByteArray("m");
    Open_With_Huge_Label<TFEnableFunctions>(state,
        "<EnabledFunctions><row FunNum=\"1\" Enabled=\"Y\" Mnemonic=\"" + label + "\"/></EnabledFunctions>",
        "EnableFunctions.xml");
}
BENCHMARK(BM_Huge_Function_Label_Functions_Window)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
