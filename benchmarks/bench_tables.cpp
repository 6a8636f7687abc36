// The translate table at its full size: 2000 rows read from var.xml into the
// grid's model, and 2000 rows checked and stored; a 2000-row CSV file
// imported into the grid and exported from it, a 2000 x 7 block pasted, and
// both undone. Each comes with a floor measured in the same run: pugixml
// alone parsing or printing the same document, libcsv alone reading the same
// CSV text.

#include "base/file_system.h"
#include "base/xml_layer.h"
#include "tables/translate_check.h"
#include "tables/translate_csv.h"
#include "tables/translate_edits.h"
#include "tables/translate_table_model.h"
#include "tables/var_document.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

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

QStringList Headings()
{
    return { "Data Type", "Slave ID TCP", "Address TCP", "Slave ID", "Address", "NPoint", "Mnemonic" };
}

// What the user picks in the import dialog: the full table as exported.
struct Csv_File {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("table.csv"));
    QByteArray bytes = Write_Translate_Csv(Full_Table(), Headings());

    Csv_File()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

// The import button's work after the dialog: read the file, parse it, and
// replace the grid's rows as one step that can be undone.
void BM_Tables_ImportCsv(benchmark::State& state)
{
    Csv_File file;
    Translate_Table_Model model;
    Translate_Edits edits(&model);
    for (auto _ : state) {
        QByteArray bytes;
        Fs::read_file(file.path, bytes);
        Csv_Import csv = Read_Translate_Csv(bytes);
        edits.Replace_Table(std::move(csv.table));
        state.PauseTiming();
        edits.Clear();
        state.ResumeTiming();
    }
    if (model.table().Used_Rows() != Translate_Rows)
        state.SkipWithError("the file did not import whole");
}
BENCHMARK(BM_Tables_ImportCsv)->Unit(benchmark::kMillisecond);

void BM_Tables_UndoImportCsv(benchmark::State& state)
{
    Csv_File file;
    Translate_Table_Model model;
    Translate_Edits edits(&model);
    for (auto _ : state) {
        state.PauseTiming();
        edits.Replace_Table(Read_Translate_Csv(file.bytes).table);
        state.ResumeTiming();
        edits.stack()->undo();
    }
    if (!model.table().Is_Empty())
        state.SkipWithError("the import was not undone");
}
BENCHMARK(BM_Tables_UndoImportCsv)->Unit(benchmark::kMillisecond);

void BM_Tables_Floor_ParseCsv(benchmark::State& state)
{
    Csv_File file;
    for (auto _ : state)
        benchmark::DoNotOptimize(Csv::Parse(file.bytes, ',')->size());
}
BENCHMARK(BM_Tables_Floor_ParseCsv)->Unit(benchmark::kMillisecond);

void BM_Tables_ExportCsv(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    const Translate_Table table = Full_Table();
    for (auto _ : state) {
        if (!Fs::write_file_atomic(path, Write_Translate_Csv(table, Headings()))) {
            state.SkipWithError("the file could not be written");
            break;
        }
    }
}
BENCHMARK(BM_Tables_ExportCsv)->Unit(benchmark::kMillisecond);

// Ctrl+V of a 2000 x 7 block copied from a spreadsheet into the first row.
void BM_Tables_Paste2000Rows(benchmark::State& state)
{
    const QString clipboard
        = Clipboard_Text(Copy_Block(Full_Table(), { 1, Col_Data_Type, Translate_Rows, Col_Mnemonic }));
    Translate_Table_Model model;
    Translate_Edits edits(&model);
    for (auto _ : state) {
        edits.Paste(1, Col_Data_Type, clipboard);
        state.PauseTiming();
        edits.stack()->undo();
        edits.Clear();
        state.ResumeTiming();
    }
    edits.Paste(1, Col_Data_Type, clipboard);
    if (!(model.table() == Full_Table()))
        state.SkipWithError("the paste did not give the table");
}
BENCHMARK(BM_Tables_Paste2000Rows)->Unit(benchmark::kMillisecond);

void BM_Tables_UndoPaste2000Rows(benchmark::State& state)
{
    const QString clipboard
        = Clipboard_Text(Copy_Block(Full_Table(), { 1, Col_Data_Type, Translate_Rows, Col_Mnemonic }));
    Translate_Table_Model model;
    Translate_Edits edits(&model);
    for (auto _ : state) {
        state.PauseTiming();
        edits.Paste(1, Col_Data_Type, clipboard);
        state.ResumeTiming();
        edits.stack()->undo();
    }
    if (!model.table().Is_Empty())
        state.SkipWithError("the paste was not undone");
}
BENCHMARK(BM_Tables_UndoPaste2000Rows)->Unit(benchmark::kMillisecond);

} // namespace
