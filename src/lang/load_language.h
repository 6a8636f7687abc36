#pragma once

struct Shared_State;

// Fills Language_Table with the English texts, then applies the file of
// Language_Name from Dir_Language. When that file is missing the language
// becomes "English" (so the settings file remembers what is really shown) and
// "English.lng", when present, adjusts the built-in texts.
void Load_Language(Shared_State& state);
