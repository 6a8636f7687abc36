#pragma once

#include "tables/translate_table.h"

#include <QString>

#include <vector>

namespace Tables {

// Cell texts as they travel between the grid, the clipboard and CSV files:
// rows of cells, not necessarily all of the same length.
using Text_Block = std::vector<std::vector<QString>>;

// A rectangle of grid cells: rows 1 to 2000, grid columns 0 to 7, both ends
// included.
struct Cell_Block {
    int top = 1;
    int left = 0;
    int bottom = 1;
    int right = 0;
    int rows() const { return bottom - top + 1; }
    bool operator==(const Cell_Block&) const = default;
};

// The texts the grid shows in block; column 0 gives the row numbers.
Text_Block Copy_Block(const Translate_Table& table, const Cell_Block& block);

// A "Data Type" text as it goes into the grid from outside: one of the four
// item texts in any case and with blanks around it, or a code 1 to 4, becomes
// the item text; anything else stays as it is, for the check to report.
QString Pasted_Data_Type(const QString& text);
// The code (1 to 4) Pasted_Data_Type recognises in text; 0 for none.
int Pasted_Data_Type_Code(const QString& text);

// The rows that pasting texts with its top left cell at (row, column) gives:
// rows row to row + n - 1 of the table with the texts written over them,
// clipped at row 2000 and column 7. Column 0 shows the row numbers, so a text
// that lands there is dropped.
std::vector<Translate_Row> Pasted_Rows(
    const Translate_Table& table, int row, int column, const Text_Block& texts);

// Rows block.top to block.bottom with the cells of block emptied.
std::vector<Translate_Row> Emptied_Rows(const Translate_Table& table, const Cell_Block& block);

// A whole table of texts[0] as row 1, texts[1] as row 2 and so on, at most
// 2000 rows; data types are read as Pasted_Data_Type does.
Translate_Table Table_Of(const Text_Block& texts);

} // namespace Tables
