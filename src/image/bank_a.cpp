#include "image/byte_image.h"
#include "image/image_steps.h"
#include "image/translate_table.h"

namespace Image {

namespace {

// Bank_A_Record, 7 bytes, packed: records and their 16-bit fields are not
// aligned. Every attribute is read strictly. There is no TCP unit address.
struct Record_Field {
    const char* attribute;
    int offset;
    int width;
};

constexpr int Bank_A_Record_Size = 7;
constexpr Record_Field Bank_A_Record[] = {
    {"DATA_TYPE", 0, 1},
    {"TCP_ADDRESS", 1, 2},
    {"RTU_ADD_DEV", 3, 1},
    {"RTU_ADDRESS", 4, 2},
    {"N_POINT", 6, 1},
};

// The communication settings block stores the document values as they are,
// without translation: BAUD stays a list index, PARITY its document code.
enum class Read {
    Strict, // missing or not an integer stops the step
    With_Default, // missing or not an integer gives the default
    Text_Field, // Short_Text_Field of width - 1 characters, cut; missing is empty
    Text_Is_One, // 1 when the text is exactly "1", else 0
    Row_Count, // the number of records stored at offset 0
};

struct Setting {
    int offset;
    int width;
    const char* element;
    Read read;
    int default_value;
};

constexpr Setting Settings_Block[] = {
    {15000, 1, "TCP_IP1", Read::Strict, 0},
    {15001, 1, "TCP_IP2", Read::Strict, 0},
    {15002, 1, "TCP_IP3", Read::Strict, 0},
    {15003, 1, "TCP_IP4", Read::Strict, 0},
    {15004, 1, "TCP_SUB1", Read::Strict, 0},
    {15005, 1, "TCP_SUB2", Read::Strict, 0},
    {15006, 1, "TCP_SUB3", Read::Strict, 0},
    {15007, 1, "TCP_SUB4", Read::Strict, 0},
    {15008, 1, "TCP_GAT1", Read::Strict, 0},
    {15009, 1, "TCP_GAT2", Read::Strict, 0},
    {15010, 1, "TCP_GAT3", Read::Strict, 0},
    {15011, 1, "TCP_GAT4", Read::Strict, 0},
    {15012, 2, "TCP_PORT", Read::Strict, 0},
    {15014, 14, "SNMP_PUBLIC", Read::Text_Field, 0},
    {15028, 14, "SNMP_PRIVATE", Read::Text_Field, 0},
    {15042, 1, "BAUD", Read::Strict, 0},
    {15043, 1, "PARITY", Read::Strict, 0},
    {15044, 2, "TIME_OUT", Read::Strict, 0},
    {15046, 2, "OFFSET", Read::With_Default, -1},
    {15048, 1, "MODE", Read::Strict, 0},
    {15049, 2, nullptr, Read::Row_Count, 0}, // right after MODE, not aligned
    {15051, 1, "SEL_SER", Read::Strict, 0},
    // 15052 to 15054 stay zero.
    {15055, 1, "STOP_BIT", Read::Text_Is_One, 0},
    {15056, 1, "UDP_Port", Read::With_Default, 0},
    {15057, 1, "Enable_AA55", Read::With_Default, 0},
    {15058, 1, "Cancel_AA55", Read::With_Default, 0},
    {15059, 1, "EN_Gateway", Read::With_Default, 0},
    {15060, 1, "Fast_Boot", Read::With_Default, 0},
    {15061, 1, "StopBit_RS485", Read::With_Default, 0},
    {15062, 1, "NoFrame_RTU_Timeout", Read::With_Default, 0},
    {15063, 1, "Enable_Delay_From_Last_Byte", Read::With_Default, 0},
    {15064, 2, "Delay_From_Last_Byte", Read::With_Default, 100},
};
// The block ends at 15066; the rest of the image is zero.

// Stores the records of var.xml one value at a time, so a bad value leaves the
// values before it in place. Returns the number of rows.
int Store_Records(Byte_Image& image, Source_Document& var)
{
    if (!var.exists())
        return 0;
    const pugi::xml_node root = Table_Root(var);
    const int rows = Row_Count(root, Max_Table_Rows);
    pugi::xml_node row = root.first_child();
    for (int i = 0; i < rows; ++i, row = row.next_sibling()) {
        for (const Record_Field& field : Bank_A_Record) {
            const Row_Attribute a = Read_Row_Attribute(var, row, i, field.attribute);
            if (a.missing())
                a.stop_missing();
            if (!a.number)
                a.stop_not_integer();
            image.put(i * Bank_A_Record_Size + field.offset, field.width, std::uint32_t(*a.number));
        }
    }
    return rows;
}

void Store_Settings(Byte_Image& image, Source_Document& par_gen, int rows)
{
    const Parameter_Reader p(par_gen, General_Parameter(par_gen));
    for (const Setting& s : Settings_Block) {
        switch (s.read) {
        case Read::Strict:
            image.put(s.offset, s.width, std::uint32_t(p.strict(s.element)));
            break;
        case Read::With_Default:
            image.put(s.offset, s.width, std::uint32_t(p.with_default(s.element, s.default_value)));
            break;
        case Read::Text_Field:
            // The last byte of the field stays zero; a longer text is cut.
            image.put_text(s.offset, s.width, p.text(s.element).value_or(QString()).left(s.width - 1));
            break;
        case Read::Text_Is_One:
            image.put(s.offset, s.width, p.is_text(s.element, u"1") ? 1 : 0);
            break;
        case Read::Row_Count:
            image.put(s.offset, s.width, std::uint32_t(rows));
            break;
        }
    }
}

} // namespace

QByteArray Compile_Bank_A(Source_Documents& documents, QStringList& warnings)
{
    Byte_Image image(Bank_A_Size);
    // One guarded unit: a failure in the records skips the settings too.
    try {
        const int rows = Store_Records(image, documents.var);
        if (documents.par_gen.exists())
            Store_Settings(image, documents.par_gen, rows);
    } catch (const Compile_Stop& stop) {
        warnings << documents.var.message(Msg_Bank_A_Incomplete).arg(stop.reason);
    }
    return image.bytes();
}

} // namespace Image
