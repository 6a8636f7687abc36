#pragma once

#include "base/xml_layer.h"

struct Shared_State;
class QString;

// "Quellator.xml" beside the executable: the last configuration, the last
// device address, the language and the two internet options.
QString Settings_File_Path(const Shared_State& state);

// Reads the settings file into the state. Each value is read on its own; a
// missing file, a file that is not well-formed XML, or a missing value gives
// the defaults (no configuration, "192.168.2.205", "English", both options off).
void Read_Settings(Shared_State& state);

// Rewrites the whole settings file from the state.
Xml::Status Write_Settings(const Shared_State& state);
