#pragma once

#include "tables/translate_table.h"

#include <optional>

class Text_Table;

namespace Tables {

// Language_Table entries of the row check.
inline constexpr int Text_Error_In_Row = 176;
inline constexpr int Text_Bad_Data_Type = 177;
inline constexpr int Text_Bad_Slave_Id_Tcp = 178;
inline constexpr int Text_Bad_Address_Tcp = 179;
inline constexpr int Text_Bad_Slave_Id = 180;
inline constexpr int Text_Bad_Address = 181;
inline constexpr int Text_Bad_NPoint_Register = 182;
inline constexpr int Text_Bad_NPoint_Bit = 183;

// The first failing test of the table: its row (1 to 2000) and the
// Language_Table entry that describes it.
struct Row_Error {
    int row = 0;
    int message = 0;
    bool operator==(const Row_Error&) const = default;
};

// Checks the used part of the table row by row; the first failing test is
// the only one reported.
std::optional<Row_Error> Controllo_dati(const Translate_Table& table);

// "Error in Row " + row + the failing test's entry.
QString Row_Error_Text(const Text_Table& texts, const Row_Error& error);

} // namespace Tables
