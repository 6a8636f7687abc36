// The translate table at its full size: 2000 rows read from var.xml into the
// grid's model, and 2000 rows checked and stored. Each comes with a floor
// measured in the same run: pugixml alone parsing or printing the same
// document.

#include "base/xml_layer.h"
#include "tables/translate_check.h"
#include "tables/translate_table_model.h"
#include "tables/var_document.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Tables;

namespace {

// Every row used and valid, so the check walks all of them and the writer
// stores all of them.
Translate_Table Full_Table()
{
    Translate_Table table;
    const QStringList items = Data_Type_Items();
    for (int r = 1; r <= Translate_Rows; ++r)
        table.set_row(r,
            { items[r % 4], QString::number(r % 247 + 1), QString::number(r * 3),
                QString::number((r + 5) % 247 + 1), QString::number(r * 7), QString::number(r % 100 + 1),
                QStringLiteral("Mnemonic of row %1").arg(r) });
    return table;
}

struct Var_File {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("var.xml"));
    QByteArray bytes;

    Var_File()
    {
        pugi::xml_document doc;
        Build_Var(Full_Table(), doc);
        bytes = Xml::to_bytes(doc);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

void BM_Tables_ReadVarAndFillModel(benchmark::State& state)
{
    Var_File file;
    Translate_Table_Model model;
    for (auto _ : state) {
        Var_Load load = Read_Var(file.path);
        model.Set_Table(std::move(load.table));
        benchmark::DoNotOptimize(model.table().cell(Translate_Rows, Col_Mnemonic));
    }
    if (model.table().Used_Rows() != Translate_Rows)
        state.SkipWithError("the file did not read back whole");
}
BENCHMARK(BM_Tables_ReadVarAndFillModel)->Unit(benchmark::kMillisecond);

void BM_Tables_Floor_ParseVar(benchmark::State& state)
{
    Var_File file;
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(Xml::load_bytes(doc, file.bytes).ok);
    }
}
BENCHMARK(BM_Tables_Floor_ParseVar)->Unit(benchmark::kMillisecond);

void BM_Tables_CheckAndStoreVar(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("var.xml"));
    const Translate_Table table = Full_Table();
    for (auto _ : state) {
        if (Controllo_dati(table) || !Write_Var(table, path)) {
            state.SkipWithError("the table did not pass or could not be stored");
            break;
        }
    }
}
BENCHMARK(BM_Tables_CheckAndStoreVar)->Unit(benchmark::kMillisecond);

void BM_Tables_Floor_PrintVar(benchmark::State& state)
{
    pugi::xml_document doc;
    Build_Var(Full_Table(), doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(Xml::to_bytes(doc));
}
BENCHMARK(BM_Tables_Floor_PrintVar)->Unit(benchmark::kMillisecond);

} // namespace
