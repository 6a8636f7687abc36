#pragma once

#include "base/xml_layer.h"
#include "tables/load_problem.h"
#include "tables/translate_table.h"

#include <optional>

namespace Tables {

// What reading "var.xml" gave: the rows read, why the reading stopped early
// (if it did), and how many rows past the grid's last row were left out.
struct Var_Load {
    Translate_Table table;
    std::optional<Load_Problem> problem;
    int rows_not_loaded = 0;
};

// Reads the document into a table. A missing file gives an empty table and no
// problem. The root is the document's first node, whatever its name; each of
// its child nodes fills the next grid row. A missing "TCP_ADD_DEV" reads as
// "1"; any other missing attribute stops the reading at that row, which stays
// empty. A DATA_TYPE that is not 1 to 4 leaves the "Data Type" cell empty.
Var_Load Read_Var(const QString& path);

// Builds the document of the used part of the table: root TCP_TO_RTU, one
// row element per used row, the version comment after the root.
void Build_Var(const Translate_Table& table, pugi::xml_document& doc);

// Build_Var, then an atomic save over path.
Xml::Status Write_Var(const Translate_Table& table, const QString& path);

// The message for rows of the file past the grid's last row.
QString Rows_Not_Loaded_Text(const Text_Table& texts, const QString& path, int count);

} // namespace Tables
