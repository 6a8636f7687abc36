// The language switch and the options dialog. Switching the language of
// every window as the program creates them, with its floor: the language
// file read into the table alone. Opening the options dialog over twelve
// language files with their flags.

#include "app/application_shell.h"
#include "base/file_system.h"
#include "fake_services.h"
#include "lang/load_language.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Folder of the shipped language files and flags, set at build time by
// QUELLATOR_SHIPPED_LANGUAGES.
const QString Shipped = QStringLiteral(QUELLATOR_SHIPPED_LANGUAGES);

// A temporary program folder with its LANGUAGE files and a shell started over it; shell is
// declared last, so it is destroyed first, while the services it was given still exist.
struct Program {
    QTemporaryDir dir;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;

    // With languages = 12, entries 0 to 3 copy the four names unchanged and entries 4 to 11 get
    // numbered copies such as "Deutsch 4" or "Español 11", each with its .lng and .bmp.
    explicit Program(int languages)
    {
        const QString language = Fs::join(dir.path(), QStringLiteral("LANGUAGE"));
        Fs::make_path(language);
        const QStringList names = { "Deutsch", "Italiano", "Fran\u00E7ais", "Espa\u00F1ol" };
        for (int i = 0; i < languages; ++i) {
            const QString source = names[i % names.size()];
            const QString target = i < names.size() ? source : QStringLiteral("%1 %2").arg(source).arg(i);
            QFile::copy(Fs::join(Shipped, source + ".lng"), Fs::join(language, target + ".lng"));
            QFile::copy(Fs::join(Shipped, source + ".bmp"), Fs::join(language, target + ".bmp"));
        }
        // The default flag is copied once, beside the language flags.
        QFile::copy(
            Fs::join(Shipped, QStringLiteral("DefaultFlag.bmp")), Fs::join(language, "DefaultFlag.bmp"));
        // Created only after the files are in place, so the shell finds every language.
        shell = std::make_unique<Application_Shell>(dir.path(), messages, urls);
    }
};

void BM_Options_LoadLanguageAlone(benchmark::State& state)
{
    Program program(4);
    Shared_State& s = program.shell->state();
    int i = 0;
    for (auto _ : state) {
        // Alternates English and Deutsch, starting with English, so every load reads a different
        // table from the previous one.
        QString name = (i++ % 2) ? QStringLiteral("Deutsch") : QStringLiteral("English");
        Load_Language(s.Language_Table, s.Dir_Language, name);
        // Reading the first text keeps the load from being optimised away.
        benchmark::DoNotOptimize(s.Text(0));
    }
}
BENCHMARK(BM_Options_LoadLanguageAlone)->Unit(benchmark::kMillisecond);

void BM_Options_SwitchLanguageOfEveryWindow(benchmark::State& state)
{
    Program program(4);
    Shared_State& s = program.shell->state();
    int i = 0;
    for (auto _ : state) {
        QString name = (i++ % 2) ? QStringLiteral("Deutsch") : QStringLiteral("English");
        Load_Language(s.Language_Table, s.Dir_Language, name);
        // Each window takes its texts from the table just loaded.
        program.shell->windows().Change_Language();
    }
    // Either text is accepted, since which language is loaded last depends on how many iterations
    // ran.
    if (s.Text(0) != QStringLiteral("Start") && s.Text(0) != QStringLiteral("Begin"))
        state.SkipWithError("the language did not switch");
}
BENCHMARK(BM_Options_SwitchLanguageOfEveryWindow)->Unit(benchmark::kMillisecond);

void BM_Options_OpenDialogWith12Languages(benchmark::State& state)
{
    Program program(12);
    // The dialog is fetched once; each iteration shows it, lets it handle its events, and hides
    // it.
    QDialog* dialog = program.shell->windows().dialog(Window_Slot::Soft_Options);
    for (auto _ : state) {
        dialog->show();
        QCoreApplication::processEvents();
        dialog->hide();
    }
}
BENCHMARK(BM_Options_OpenDialogWith12Languages)->Unit(benchmark::kMillisecond);

} // namespace
