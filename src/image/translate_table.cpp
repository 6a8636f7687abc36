#include "image/translate_table.h"

namespace Image {

namespace {

// Translate_Record, 8 bytes; the rows are read in this order.
struct Record_Field {
    const char* attribute;
    int offset;
    int width;
    int record_default; // for text that is not an integer, where the variant uses it
};

constexpr Record_Field Record_Layout[] = {
    {"DATA_TYPE", 0, 1, 3}, {"TCP_ADD_DEV", 1, 1, 0}, // Modbus TCP unit address
    {"RTU_ADD_DEV", 2, 1, 1}, // serial device address
    {"N_POINT", 3, 1, 1}, // number of points
    {"TCP_ADDRESS", 4, 2, 0}, // first Modbus TCP address
    {"RTU_ADDRESS", 6, 2, 0}, // first serial Modbus address
};

} // namespace

QByteArray Translate_Table::first_records(int count) const
{
    return records.bytes().left(qsizetype(count) * Translate_Record_Size);
}

Translate_Table Read_Translate_Table(Source_Document& var, int capacity, Attribute_Rule rule)
{
    Translate_Table table {Byte_Image(capacity * Translate_Record_Size), 0};
    if (!var.exists())
        return table;
    const pugi::xml_node root = Table_Root(var);
    table.row_count = Row_Count(root, Max_Table_Rows);
    pugi::xml_node row = root.first_child();
    for (int i = 0; i < table.row_count; ++i, row = row.next_sibling()) {
        for (const Record_Field& field : Record_Layout) {
            const int value = rule(Read_Row_Attribute(var, row, i, field.attribute), field.record_default);
            table.records.put(i * Translate_Record_Size + field.offset, field.width, std::uint32_t(value));
        }
    }
    return table;
}

} // namespace Image
