#include "lang/load_language.h"

#include "app/shared_state.h"
#include "platform/file_system.h"

namespace {

QString Language_File(const Shared_State& state, const QString& language)
{
    return Fs::join(state.Dir_Language, language + QStringLiteral(".lng"));
}

} // namespace

void Load_Language(Shared_State& state)
{
    // Every load starts from English, so whatever the chosen file leaves out
    // is English and nothing of a previously loaded language survives.
    state.Language_Table.Load_Default_Texts();

    const QString chosen = Language_File(state, state.Language_Name);
    if (Fs::file_exists(chosen)) {
        // A file that exists but cannot be read leaves the English texts;
        // the table is whole either way.
        state.Language_Table.Read_Language_File(chosen);
        return;
    }

    state.Language_Name = QStringLiteral("English");
    const QString english = Language_File(state, state.Language_Name);
    if (Fs::file_exists(english))
        state.Language_Table.Read_Language_File(english);
}
