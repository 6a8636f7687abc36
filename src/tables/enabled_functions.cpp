/*
 * Maps Modbus function codes to grid rows and folds document elements into the table.
 */
#include "tables/enabled_functions.h"

#include <algorithm>

namespace Tables {

int Function_Row(int fun_num)
{
    const auto it = std::find(Function_Codes.begin(), Function_Codes.end(), fun_num);
    // Linear search over the eleven codes: 15 sits at index 7, giving row 8; code 8 gives 0.
    return it == Function_Codes.end() ? 0 : int(it - Function_Codes.begin()) + 1;
}

void Enabled_Functions::Compile_Row(int fun_num, QString en, QString mne)
{
    if (!Is_Enabled(en))
        en = QStringLiteral("N");
    const int r = Function_Row(fun_num);
    if (r == 0)
        return;
    rows_[r - 1] = { std::move(en), std::move(mne) };
}

} // namespace Tables
