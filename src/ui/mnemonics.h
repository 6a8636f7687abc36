#pragma once

#include <QStringList>

// Gives each text of a group of buttons a keyboard mnemonic ("&") on a letter
// no other text of the group uses, at display time: the language texts stay
// as they are. A text whose letters are all taken gets none, rather than one
// that Alt would have to cycle through. An "&" in a text is shown as itself.
QStringList With_Mnemonics(const QStringList& texts, const QString& taken = {});
