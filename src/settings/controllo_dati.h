#pragma once

#include "settings/general_parameters.h"

#include <optional>

// The checks the settings window runs before it saves, in their order. Gives the
// language-table index of the first failing check's message, or nothing when
// every check passes.
std::optional<int> Controllo_Dati(const General_Parameters& values);
