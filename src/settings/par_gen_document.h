#pragma once

#include "base/xml_layer.h"
#include "settings/general_parameters.h"

#include <QString>

// What reading "ParGen.xml" gave: the values (defaults wherever the file had
// nothing readable) and whether the file could be loaded at all.
struct Par_Gen_Read {
    General_Parameters values;
    Xml::Status status;
};

// Reads the document as the settings window and the main window do. The root is
// the document's first node, so a file that starts with a comment yields every
// default. Each element is read on its own: a missing element, or an integer
// kind whose text is not an integer, takes its default and disturbs no other.
// A missing file gives the defaults with success; a file that cannot be read or
// parsed gives the defaults with the reason.
Par_Gen_Read Read_ParGen(const QString& path);
Par_Gen_Read Read_ParGen_Bytes(const QByteArray& bytes);

// Builds the whole document anew: the root, the version comment after it, and
// the 67 elements in their order. Nothing else is kept.
void Build_ParGen(const General_Parameters& values, pugi::xml_document& doc);

// Builds and replaces the file atomically; on failure the old file is untouched
// and the status holds the system's reason.
Xml::Status Save_ParGen(const General_Parameters& values, const QString& path);
