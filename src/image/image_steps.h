#pragma once

#include "image/parameter_reader.h"
#include "image/source_documents.h"

#include <QByteArray>
#include <QStringList>

// The steps of a compile. Each takes the configuration's documents, loaded once
// for the whole compile, and throws Compile_Stop when it ends the update action.
namespace Image {

// Bank_A_Image, always Bank_A_Size bytes. A bad value only stops this step
// early: the bytes stored before it stay, the rest is zero, and the cause is
// added to warnings.
QByteArray Compile_Bank_A(Source_Documents& documents, QStringList& warnings);

// Bank_K_Image, Bank_K_Length bytes long: the variant that Device_Select names.
QByteArray Compile_Bank_K(Source_Documents& documents);

QByteArray Compile_Wired_Image(Source_Documents& documents);
QByteArray Compile_WiFi_A1_Image(Source_Documents& documents);
QByteArray Compile_WiFi_B2_Image(Source_Documents& documents);

// The parameter root that Bank A, the variant choice, the wired and the Wi-Fi
// A1 compiles use: the top-level element General_Parameter (empty when none).
pugi::xml_node General_Parameter(Source_Document& par_gen);

// The address of the first translate record in the device: the updater places
// bank_k.bin at 0x68000 and the records start after the 2048-byte block.
inline constexpr std::uint32_t First_Record_Address = 0x68800;

} // namespace Image
