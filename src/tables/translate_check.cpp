#include "tables/translate_check.h"

#include "base/text_rules.h"
#include "base/text_table.h"

namespace Tables {
namespace {

struct Range_Check {
    int column;
    int low;
    int high;
    int message;
};

// The integer tests of a row, in the order they run. Slave IDs are the Modbus
// unicast addresses; addresses span the 16-bit Modbus address space.
constexpr Range_Check Range_Checks[] = {
    { Col_Slave_Id_Tcp, 1, 247, Text_Bad_Slave_Id_Tcp },
    { Col_Address_Tcp, 0, 65535, Text_Bad_Address_Tcp },
    { Col_Slave_Id, 1, 247, Text_Bad_Slave_Id },
    { Col_Address, 0, 65535, Text_Bad_Address },
};

// Codes 1 and 2 are the bit tables, 3 and 4 the register tables; a request
// carries at most 255 bits or 127 registers.
constexpr Range_Check NPoint_Bits { Col_NPoint, 1, 255, Text_Bad_NPoint_Bit };
constexpr Range_Check NPoint_Registers { Col_NPoint, 1, 127, Text_Bad_NPoint_Register };

bool Passes(const Translate_Row& row, const Range_Check& check)
{
    // Cells are read as they stand: a trailing blank makes the text invalid,
    // and an invalid text counts as -1, which no range admits.
    const int value = Str_To_Int_Def(row[check.column - 1], -1);
    return value >= check.low && value <= check.high;
}

std::optional<int> Check_Row(const Translate_Row& row)
{
    const int code = Data_Type_Code(row[Col_Data_Type - 1]);
    if (code == 0)
        return Text_Bad_Data_Type;
    for (const Range_Check& check : Range_Checks)
        if (!Passes(row, check))
            return check.message;
    const Range_Check& npoint = code <= 2 ? NPoint_Bits : NPoint_Registers;
    if (!Passes(row, npoint))
        return npoint.message;
    return std::nullopt;
}

} // namespace

std::optional<Row_Error> Controllo_dati(const Translate_Table& table)
{
    const int used = table.Used_Rows();
    for (int r = 1; r <= used; ++r)
        if (const std::optional<int> message = Check_Row(table.row(r)))
            return Row_Error { r, *message };
    return std::nullopt;
}

QString Row_Error_Text(const Text_Table& texts, const Row_Error& error)
{
    return texts[Text_Error_In_Row] + QString::number(error.row) + texts[error.message];
}

} // namespace Tables
