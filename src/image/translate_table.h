#pragma once

#include "image/byte_image.h"
#include "image/table_rows.h"

#include <QByteArray>

namespace Image {

// At most this many rows of var.xml reach either image; later rows are ignored.
inline constexpr int Max_Table_Rows = 2000;

inline constexpr int Translate_Record_Size = 8;

// How a device variant turns one row attribute into its field value, given the
// record's default for text that is not an integer; it may stop the compile.
using Attribute_Rule = int (*)(const Row_Attribute& attribute, int record_default);

// The translate table of a bank K image in memory: capacity zero records, the
// compiled rows first.
struct Translate_Table {
    Byte_Image records;
    int row_count = 0;

    // The first count records, as they follow the parameter block.
    QByteArray first_records(int count) const;
};

// Reads the rows of var.xml into a table of capacity records under the
// variant's rule. Without var.xml the table stays zero with no rows; a file
// that is not well-formed XML stops.
Translate_Table Read_Translate_Table(Source_Document& var, int capacity, Attribute_Rule rule);

} // namespace Image
