#include "tables/var_document.h"

#include "base/text_rules.h"
#include "base/text_table.h"

#include <QFileInfo>

namespace Tables {
namespace {

// The attributes of a row element, in the order they are written, with the
// grid column each one belongs to.
struct Var_Attribute {
    const char* name;
    int column;
};
constexpr Var_Attribute Var_Attributes[] = {
    { "DATA_TYPE", Col_Data_Type },
    { "TCP_ADD_DEV", Col_Slave_Id_Tcp },
    { "TCP_ADDRESS", Col_Address_Tcp },
    { "RTU_ADD_DEV", Col_Slave_Id },
    { "RTU_ADDRESS", Col_Address },
    { "N_POINT", Col_NPoint },
    { "MNEMONIC", Col_Mnemonic },
};

// The one attribute that older documents may lack.
const QString Default_Slave_Id_Tcp = QStringLiteral("1");

QString Data_Type_Text(const QString& code_text)
{
    const int code = Str_To_Int_Def(code_text, -1);
    return code >= 1 && code <= 4 ? Data_Type_Items()[code - 1] : QString();
}

// The texts of one row element, or the name of the first required attribute
// it lacks.
std::optional<QString> Read_Row(pugi::xml_node element, Translate_Row& texts)
{
    for (const Var_Attribute& a : Var_Attributes) {
        std::optional<QString> value = Xml::attribute(element, a.name);
        if (!value) {
            if (a.column != Col_Slave_Id_Tcp)
                return QString::fromLatin1(a.name);
            value = Default_Slave_Id_Tcp;
        }
        texts[a.column - 1] = a.column == Col_Data_Type ? Data_Type_Text(*value) : std::move(*value);
    }
    return std::nullopt;
}

} // namespace

Var_Load Read_Var(const QString& path)
{
    Var_Load load;
    pugi::xml_document doc;
    load.problem = Load_Document(path, doc);
    int row = 0;
    for (pugi::xml_node element : Table_Rows(doc)) {
        if (row == Translate_Rows) {
            ++load.rows_not_loaded;
            continue;
        }
        ++row;
        Translate_Row texts;
        if (std::optional<QString> missing = Read_Row(element, texts)) {
            load.problem = Load_Problem { path, row, *missing, {} };
            return load;
        }
        load.table.set_row(row, std::move(texts));
    }
    return load;
}

void Build_Var(const Translate_Table& table, pugi::xml_document& doc)
{
    doc.reset();
    pugi::xml_node root = Xml::append_element(doc, "TCP_TO_RTU");
    Xml::append_version_comment(doc);
    const int used = table.Used_Rows();
    for (int r = 1; r <= used; ++r) {
        pugi::xml_node element = Xml::append_element(root, "row");
        for (const Var_Attribute& a : Var_Attributes) {
            if (a.column == Col_Data_Type) {
                // After a passing check only "Holding Register" is left for 3.
                const int code = Data_Type_Code(table.cell(r, a.column));
                Xml::append_attribute(element, a.name, QString::number(code == 0 ? 3 : code));
            } else {
                Xml::append_attribute(element, a.name, table.cell(r, a.column));
            }
        }
    }
}

Xml::Status Write_Var(const Translate_Table& table, const QString& path)
{
    pugi::xml_document doc;
    Build_Var(table, doc);
    return Xml::save_file(doc, path);
}

QString Rows_Not_Loaded_Text(const Text_Table& texts, const QString& path, int count)
{
    // "%1 holds %2 more rows after row %3. They were not loaded and will be
    // dropped if the table is confirmed with OK."
    constexpr int Text_Rows_Not_Loaded = 642;
    return texts[Text_Rows_Not_Loaded].arg(
        QFileInfo(path).fileName(), QString::number(count), QString::number(Translate_Rows));
}

} // namespace Tables
