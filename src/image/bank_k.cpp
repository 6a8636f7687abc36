#include "image/image_steps.h"

namespace Image {

pugi::xml_node General_Parameter(Source_Document& par_gen)
{
    return Xml::top_element(par_gen.parsed(), "General_Parameter");
}

namespace {

enum class Device_Variant { Wired, WiFi_A1, WiFi_B2 };

// Device_Select, read strictly: 1 and 2 are the Wi-Fi devices; any other
// integer, text that is not an integer, a missing element and a missing
// ParGen.xml mean the wired device. ParGen.xml that is not well-formed stops.
Device_Variant Chosen_Variant(Source_Document& par_gen)
{
    if (!par_gen.exists())
        return Device_Variant::Wired;
    switch (Parameter_Reader(par_gen, General_Parameter(par_gen)).with_default("Device_Select", 0)) {
    case 1:
        return Device_Variant::WiFi_A1;
    case 2:
        return Device_Variant::WiFi_B2;
    default:
        return Device_Variant::Wired;
    }
}

} // namespace

QByteArray Compile_Bank_K(Source_Documents& documents)
{
    switch (Chosen_Variant(documents.par_gen)) {
    case Device_Variant::WiFi_A1:
        return Compile_WiFi_A1_Image(documents);
    case Device_Variant::WiFi_B2:
        return Compile_WiFi_B2_Image(documents);
    case Device_Variant::Wired:
        break;
    }
    return Compile_Wired_Image(documents);
}

} // namespace Image
