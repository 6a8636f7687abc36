#include "image/source_documents.h"

#include "platform/file_system.h"

namespace Image {

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

Source_Document::Source_Document(const char* file_name, QString path)
    : name_(QString::fromLatin1(file_name))
    , path_(std::move(path))
    , exists_(Fs::file_exists(path_))
{
}

const pugi::xml_document& Source_Document::parsed()
{
    if (!loaded_) {
        status_ = Xml::load_file(doc_, path_);
        loaded_ = true;
    }
    if (!status_)
        throw Compile_Stop {
            QStringLiteral("%1 is not a readable XML document: %2").arg(name_, status_.reason)};
    return doc_;
}

Source_Documents::Source_Documents(const Document_Paths& paths)
    : par_gen("ParGen.xml", paths.par_gen)
    , var("var.xml", paths.var)
    , functions("EnableFunctions.xml", paths.enable_functions)
{
}

} // namespace Image
