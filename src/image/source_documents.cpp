/*
 * Supplies the compile's message texts, a quoting helper for values in messages, and the
 * configuration's documents. Source_Document checks at construction whether its file exists but
 * parses it only on the first parsed() call. It keeps the load status, so a document that fails to
 * load stops every later caller with the same message and is not read again.
 */
#include "image/source_documents.h"

#include "base/file_system.h"
#include "base/text_table.h"
#include "lang/language_table.h"

namespace Image {

QString Message(const Text_Table* texts, int index)
{
    // Without a table, the built-in text is read as UTF-8.
    return texts ? (*texts)[index] : QString::fromUtf8(Lang::Default_Text(index));
}

QString Quoted(const QString& text)
{
    // A value may hold line breaks or other control characters; they are shown
    // escaped, so a message stays on one line.
    QString shown = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F)
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown + QLatin1Char('"');
}

Source_Document::Source_Document(const char* file_name, QString path, const Text_Table* texts)
    : name_(QString::fromLatin1(file_name))
    , path_(std::move(path))
    , texts_(texts)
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
        throw Compile_Stop { message(Msg_Not_Readable).arg(name_, status_.reason) };
    return doc_;
}

// The display names are fixed here, whatever the paths are, so messages always name the document
// by its standard file name.
Source_Documents::Source_Documents(const Document_Paths& paths, const Text_Table* texts)
    : par_gen("ParGen.xml", paths.par_gen, texts)
    , var("var.xml", paths.var, texts)
    , functions("EnableFunctions.xml", paths.enable_functions, texts)
{
}

} // namespace Image
