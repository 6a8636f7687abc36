// The image compiler on a full configuration (2000 translate rows, all 67
// settings, the enabled functions), per device variant, against the floor of
// parsing the same documents as often as the update step reads them.

#include "base/file_system.h"
#include "base/xml_layer.h"
#include "bench_documents.h"
#include "image/device_images.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One configuration folder per variant (0 wired, 1 Wi-Fi A1, 2 Wi-Fi B2).
struct Configuration {
    QTemporaryDir dir;
    Image::Document_Paths paths;

    explicit Configuration(int device_select)
    {
        Fs::write_file_atomic(Fs::join(dir.path(), "ParGen.xml"),
            QString::fromLatin1(Full_Par_Gen).arg(device_select).toUtf8());
        Fs::write_file_atomic(Fs::join(dir.path(), "var.xml"), Full_Var());
        Fs::write_file_atomic(Fs::join(dir.path(), "EnableFunctions.xml"), All_Functions());
        paths = Image::Document_Paths::In_Folder(dir.path());
    }
};

Configuration& Configuration_For(int device_select)
{
    static std::unique_ptr<Configuration> configurations[3];
    if (!configurations[device_select])
        configurations[device_select] = std::make_unique<Configuration>(device_select);
    return *configurations[device_select];
}

const char* Variant_Name(int device_select)
{
    static const char* const names[] = { "wired", "wifi_a1", "wifi_b2" };
    return names[device_select];
}

void BM_Image_Compile_And_Save(benchmark::State& state)
{
    Configuration& c = Configuration_For(int(state.range(0)));
    for (auto _ : state) {
        const Image::Compile_Result images = Image::Compile_Device_Images(c.paths);
        if (!images.ok || !Image::Save_Device_Images(c.dir.path(), images).ok)
            state.SkipWithError("the configuration did not compile or save");
    }
    state.SetLabel(Variant_Name(int(state.range(0))));
}

void BM_Image_Compile(benchmark::State& state)
{
    Configuration& c = Configuration_For(int(state.range(0)));
    for (auto _ : state) {
        Image::Compile_Result images = Image::Compile_Device_Images(c.paths);
        benchmark::DoNotOptimize(images.bank_k.data());
    }
    state.SetLabel(Variant_Name(int(state.range(0))));
}

// The floor: reading and parsing the documents as often as the update step
// reads them, ParGen.xml three times (bank A, the variant choice, the variant
// compile) and var.xml twice, EnableFunctions.xml once for the wired device.
void BM_Image_Floor_Parse(benchmark::State& state)
{
    const int device_select = int(state.range(0));
    Configuration& c = Configuration_For(device_select);
    pugi::xml_document doc;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            Xml::load_file(doc, c.paths.par_gen);
        for (int i = 0; i < 2; ++i)
            Xml::load_file(doc, c.paths.var);
        if (device_select == 0)
            Xml::load_file(doc, c.paths.enable_functions);
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetLabel(Variant_Name(device_select));
}

} // namespace

BENCHMARK(BM_Image_Compile_And_Save)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Image_Compile)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Image_Floor_Parse)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
