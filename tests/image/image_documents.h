#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Small builders for the three documents of a configuration, as XML text, and
// for expected image bytes.
namespace Image_Test {

// ParGen.xml changes: an element's new text, or Drop to leave the element out.
using Element_Change = std::pair<std::string, std::optional<std::string>>;
using Element_Changes = std::vector<Element_Change>;
inline constexpr std::nullopt_t Drop = std::nullopt;

// A ParGen.xml holding exactly these elements, in this order.
std::string Par_Gen(const Element_Changes& elements);

// ParGen.xml as the settings window writes it with its defaults (all 67
// elements), after the changes: a known element takes the new text or is left
// out, an unknown one is appended.
std::string Settings(const Element_Changes& changes = {});

// One row of var.xml with all seven attributes; MNEMONIC is a label.
std::string Row(const std::string& data_type, const std::string& tcp_add_dev, const std::string& tcp_address,
    const std::string& rtu_add_dev, const std::string& rtu_address, const std::string& n_point);

// var.xml around the given rows (each an XML element text).
std::string Var(const std::vector<std::string>& rows);

// A valid translate row for row index i, different for every i.
struct Table_Row {
    int data_type, tcp_add_dev, tcp_address, rtu_add_dev, rtu_address, n_point;
};
Table_Row Sample_Row(int i);
std::string Var_With_Rows(int count);

// EnableFunctions.xml with the eleven functions in their fixed order; the
// codes listed are "Y", the others "N".
std::string Functions(const std::vector<int>& enabled);

// Little-endian bytes of a value, as expected in an image.
std::vector<int> LE16(std::uint32_t value);
std::vector<int> LE32(std::uint32_t value);
std::vector<int> Text_Bytes(const std::string& latin1);
std::vector<int> Zero_Bytes(int count);

// Writes the documents that are given into folder; a missing one is no file.
void Write_Documents(const QString& folder, const std::optional<std::string>& par_gen,
    const std::optional<std::string>& var, const std::optional<std::string>& functions);

QByteArray Read_File(const QString& path);

} // namespace Image_Test
