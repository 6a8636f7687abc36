#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Tables {

// The grid always has this many rows; insert and delete only move texts
// between them.
inline constexpr int Translate_Rows = 2000;

// Grid columns. Column 0 shows the row number and holds no text; the other
// seven are the texts of a row, kept exactly as typed.
enum Translate_Column {
    Col_Number = 0,
    Col_Data_Type = 1,
    Col_Slave_Id_Tcp = 2,
    Col_Address_Tcp = 3,
    Col_Slave_Id = 4,
    Col_Address = 5,
    Col_NPoint = 6,
    Col_Mnemonic = 7,
    Translate_Columns = 8
};
inline constexpr int Translate_Text_Columns = Translate_Columns - 1;

// The items of the "Data Type" drop-down, in order; item i stands for the
// Modbus data table with code i + 1. They are fixed, not translated.
const QStringList& Data_Type_Items();

// The code (1 to 4) of a "Data Type" text, compared trimmed and in upper case;
// 0 for any other text.
int Data_Type_Code(const QString& text);

// The texts of one row, columns 1 to 7.
using Translate_Row = std::array<QString, Translate_Text_Columns>;

// The translate table as the editor holds it: 2000 rows of seven texts.
class Translate_Table {
public:
    Translate_Table();

    // row 1 to 2000, column 1 to 7.
    const QString& cell(int row, int column) const { return rows_[row - 1][column - 1]; }
    void set_cell(int row, int column, const QString& text) { rows_[row - 1][column - 1] = text; }
    const Translate_Row& row(int row) const { return rows_[row - 1]; }
    void set_row(int row, Translate_Row texts) { rows_[row - 1] = std::move(texts); }

    // Number of rows from row 1 before the first whose "Slave ID TCP" is empty
    // after trimming; only those rows are checked and stored.
    int Used_Rows() const;

    // True when no cell holds any text.
    bool Is_Empty() const;

    // Rows num_row to 1999 move down by one (row 2000's texts are lost) and
    // row num_row becomes empty.
    void Insert_Row(int num_row);
    // Rows num_row + 1 to 2000 move up by one and row 2000 becomes empty.
    void Delete_Row(int num_row);

    bool operator==(const Translate_Table&) const = default;

private:
    std::vector<Translate_Row> rows_;
};

} // namespace Tables
