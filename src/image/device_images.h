#pragma once

#include "base/xml_layer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Text_Table;

// The device image compiler: turns the three documents of a configuration into
// bank_A.bin and bank_k.bin, the two files the updater tools write into the
// converter.
namespace Image {

inline constexpr int Bank_A_Size = 16000;

// Where the three documents are; each may be missing.
struct Document_Paths {
    QString par_gen;
    QString var;
    QString enable_functions;

    // ParGen.xml, var.xml and EnableFunctions.xml in a configuration folder.
    static Document_Paths In_Folder(const QString& project_dir);
};

struct Compile_Result {
    // False when the compile ends the update action: error says why (the
    // document, the element or row, and the text), and nothing may be saved.
    bool ok = false;
    QString error;
    // Causes that left bank A partial; the update goes on, but the user is told.
    QStringList warnings;
    QByteArray bank_a; // Bank_A_Image, always Bank_A_Size bytes when ok
    QByteArray bank_k; // Bank_K_Image, Bank_K_Length bytes
};

// Compile_Bank_A, then Compile_Bank_K, from the documents as they are on disk
// now. Each document is read from disk once and handed to every step. The
// messages are in the language of texts; without it, in English.
Compile_Result Compile_Device_Images(const Document_Paths& paths, const Text_Table* texts = nullptr);

// Writes bin/bank_A.bin and bin/bank_k.bin under project_dir, creating "bin"
// when it is missing. Each file is replaced atomically; a failure names the path
// and the system's reason. Refuses a result that is not ok.
Xml::Status Save_Device_Images(
    const QString& project_dir, const Compile_Result& images, const Text_Table* texts = nullptr);

// File names inside the configuration folder.
inline constexpr const char* Bin_Folder = "bin";
inline constexpr const char* Bank_A_File = "bank_A.bin";
inline constexpr const char* Bank_K_File = "bank_k.bin";

} // namespace Image
