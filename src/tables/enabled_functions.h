#pragma once

#include <QString>

#include <array>

namespace Tables {

// The Modbus function codes the converter serves, in grid order.
inline constexpr std::array<int, 11> Function_Codes { 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 23 };
inline constexpr int Function_Rows = int(Function_Codes.size());

// The grid row (1 to 11) of a function code; 0 for a code the converter does
// not serve.
int Function_Row(int fun_num);

// One grid row: the "Enable" cell ("Y" when on) and the user's label.
struct Function_Row_Texts {
    QString enabled = QStringLiteral("Y");
    QString mnemonic;
    bool operator==(const Function_Row_Texts&) const = default;
};

// The enabled-functions table; a fresh value has every function on.
class Enabled_Functions {
public:
    // row 1 to 11.
    const Function_Row_Texts& row(int row) const { return rows_[row - 1]; }
    Function_Row_Texts& row(int row) { return rows_[row - 1]; }

    // Applies one element of the document: anything but exactly "Y" counts as
    // off, and a code outside the table changes nothing.
    void Compile_Row(int fun_num, QString en, QString mne);

    bool operator==(const Enabled_Functions&) const = default;

private:
    std::array<Function_Row_Texts, Function_Rows> rows_ {};
};

// True when an "Enable" cell text means the function is on.
inline bool Is_Enabled(const QString& enabled)
{
    return enabled == u"Y";
}

} // namespace Tables
