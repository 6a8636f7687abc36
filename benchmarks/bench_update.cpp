// The device update: the COM port probe, the ping that finds a device, and
// how soon the program runner notices that an updater has ended. Each comes
// with a floor measured in the same run.

#include "base/pinger.h"
#include "base/serial_ports.h"
#include "test_env.h"
#include "ui/program_runner.h"
#include "update/tfboottcp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

// The machine's own /dev, as the serial window probes it on every showing.
void BM_Update_ProbePortsInDev(benchmark::State& state)
{
    size_t nodes = 0;
    for (auto _ : state)
        nodes = Serial_Ports::Find_Ports(QStringLiteral("/dev")).size();
    state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_Update_ProbePortsInDev)->Unit(benchmark::kMillisecond);

// The most the probe ever does: 256 names, each leading to a real serial node
// of this machine.
void BM_Update_Probe256RealNodes(benchmark::State& state)
{
    const char* real = nullptr;
    for (const char* candidate : { "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0" })
        if (QFile::exists(QString::fromLatin1(candidate)))
            real = candidate;
    if (!real) {
        state.SkipWithError("no serial node in /dev");
        return;
    }
    QTemporaryDir dir;
    for (int i = 0; i < Serial_Ports::Max_Ports; ++i)
        QFile::link(QString::fromLatin1(real), dir.filePath(QStringLiteral("ttyS%1").arg(i)));
    size_t nodes = 0;
    for (auto _ : state)
        nodes = Serial_Ports::Find_Ports(dir.path()).size();
    state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_Update_Probe256RealNodes)->Unit(benchmark::kMillisecond);

// Floor: 256 plain existence checks of the same names.
void BM_Update_Floor_Stat256(benchmark::State& state)
{
    QTemporaryDir dir;
    for (int i = 0; i < Serial_Ports::Max_Ports; ++i)
        QFile::link(QStringLiteral("/dev/ttyS0"), dir.filePath(QStringLiteral("ttyS%1").arg(i)));
    std::vector<QByteArray> names;
    for (int i = 0; i < Serial_Ports::Max_Ports; ++i)
        names.push_back(QFile::encodeName(dir.filePath(QStringLiteral("ttyS%1").arg(i))));
    for (auto _ : state)
        for (const QByteArray& name : names) {
            struct stat info { };
            benchmark::DoNotOptimize(::stat(name.constData(), &info));
        }
}
BENCHMARK(BM_Update_Floor_Stat256)->Unit(benchmark::kMillisecond);

// From the click on "Ping" to "Device Found!" for the computer itself.
void BM_Update_PingLoopbackToDeviceFound(benchmark::State& state)
{
    Icmp_Pinger pinger;
    if (pinger.Echo(0x7f000001, "127.0.0.1", 400).kind != Echo_Outcome::Kind::Reply) {
        state.SkipWithError("ICMP echo to 127.0.0.1 is not permitted here");
        return;
    }
    Test_Env env;
    Program_Runner runner(env.state, env.messages);
    TFBootTCP window(env.ctx, runner, pinger);
    window.show();
    const QStringList octets { "127", "0", "0", "1" };
    for (int i = 0; i < 4; ++i)
        window.findChild<QLineEdit*>(QStringLiteral("E_IP%1").arg(i + 1))->setText(octets[i]);
    auto* result = window.findChild<QLabel*>(QStringLiteral("LPing"));
    for (auto _ : state) {
        window.LbButton1Click();
        if (result->text() != QStringLiteral("Device Found!")) {
            state.SkipWithError("the device was not found");
            break;
        }
    }
}
BENCHMARK(BM_Update_PingLoopbackToDeviceFound)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: the two echo requests alone.
void BM_Update_Floor_TwoEchoes(benchmark::State& state)
{
    Icmp_Pinger pinger;
    for (auto _ : state) {
        if (pinger.Echo(0x7f000001, "127.0.0.1", 400).kind != Echo_Outcome::Kind::Reply
            || pinger.Echo(0x7f000001, "127.0.0.1", 400).kind != Echo_Outcome::Kind::Reply) {
            state.SkipWithError("ICMP echo to 127.0.0.1 is not permitted here");
            break;
        }
    }
}
BENCHMARK(BM_Update_Floor_TwoEchoes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start_Program with an updater that ends at once: start, progress dialog,
// notice of the end. The floor below runs the same program without the
// runner; the difference is the time the runner takes to notice the end.
void BM_Update_RunnerNoticesEnd(benchmark::State& state)
{
    Test_Env env;
    Program_Runner runner(env.state, env.messages);
    const QString program = QStringLiteral("/bin/true");
    for (auto _ : state)
        if (runner.Start_Program(nullptr, program, QString()) != Program_Runner::Outcome::Finished) {
            state.SkipWithError("the program did not run");
            break;
        }
}
BENCHMARK(BM_Update_RunnerNoticesEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Update_Floor_ProcessStartAndWait(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("/bin/true"), {});
        process.waitForFinished(-1);
    }
}
BENCHMARK(BM_Update_Floor_ProcessStartAndWait)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
