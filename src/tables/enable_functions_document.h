#pragma once

#include "base/xml_layer.h"
#include "tables/enabled_functions.h"
#include "tables/load_problem.h"

#include <optional>

namespace Tables {

// What reading "EnableFunctions.xml" gave: the table and, when the reading
// stopped early, why.
struct Enable_Functions_Load {
    Enabled_Functions functions;
    std::optional<Load_Problem> problem;
};

// Reads the document over the defaults (every function on, no labels). A
// missing file gives the defaults and no problem. Every child node of the
// document's first node is applied in order through Compile_Row, so a code
// given twice takes its later element; a FunNum that is not an integer counts
// as 0. An element lacking FunNum, Enabled or Mnemonic stops the reading
// there, keeping what the elements before it set.
Enable_Functions_Load Read_Enable_Functions(const QString& path);

// Root EnabledFunctions with the eleven rows in fixed order, then the
// version comment.
void Build_Enable_Functions(const Enabled_Functions& functions, pugi::xml_document& doc);

// Build_Enable_Functions, then an atomic save over path.
Xml::Status Write_Enable_Functions(const Enabled_Functions& functions, const QString& path);

} // namespace Tables
