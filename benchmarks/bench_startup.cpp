#include "bench_startup.h"

#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "bench_documents.h"
#include "bench_support.h"
#include "fake_services.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds from the application object to the first paint, in a fresh
// child process; negative when the child failed.
double Start_Child(const QString& mode, const QString& dir_exe)
{
    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(), { QString::fromLatin1(Startup_Child_Flag), mode, dir_exe });
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

// Each iteration starts the program and then the floor, one after the other,
// so a machine that is busier at one moment weighs on both alike; the time is
// the program's, and the counters give the floor and the ratio of the two.
void BM_Windows_StartupProcess(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString project = Fs::join(Fs::join(dir.path(), "PROJECTS"), "PLANT1");
    Fs::make_path(Fs::join(project, "bin"));
    Fs::write_file_atomic(Fs::join(project, "ParGen.xml"), QString::fromLatin1(Full_Par_Gen).arg(0).toUtf8());
    Fs::write_file_atomic(Fs::join(dir.path(), "Quellator.xml"),
        "<Conf_Settings><lastproj><projectname>PLANT1</projectname></lastproj></Conf_Settings>");

    std::vector<double> program, floor;
    for (auto _ : state) {
        const double micros = Start_Child(QStringLiteral("program"), dir.path());
        const double floor_micros = Start_Child(QStringLiteral("floor"), dir.path());
        if (micros < 0 || floor_micros < 0) {
            state.SkipWithError("the start-up child failed");
            return;
        }
        program.push_back(micros);
        floor.push_back(floor_micros);
        state.SetIterationTime(micros / 1e6);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["floor_ms"] = median(floor) / 1000;
    state.counters["ratio"] = median(program) / median(floor);
}
BENCHMARK(BM_Windows_StartupProcess)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int Run_Startup_Child(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const bool floor = std::strcmp(argv[2], "floor") == 0;
    const QString dir_exe = QString::fromLocal8Bit(argv[3]);

    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;
    QWidget bare;
    QWidget* window = &bare;
    if (floor) {
        bare.resize(640, 560);
        auto* grid = new QGridLayout(&bare);
        for (int i = 0; i < 6; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("Step %1").arg(i + 1), &bare), i, 0);
            grid->addWidget(new QPushButton(QStringLiteral("Action %1").arg(i + 1), &bare), i, 1);
        }
    } else {
        shell = std::make_unique<Application_Shell>(
            dir_exe, messages, urls, Shell_Setup {}, Application_Shell::Dialog_Creation::After_First_Paint);
        window = &shell->main_window();
    }
    Show_And_Paint(*window);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::printf("%lld\n", static_cast<long long>(micros));
    std::fflush(stdout);
    // Leave without closing the main window: closing would save the settings.
    std::_Exit(0);
}
