/*
 * Checks that Image::Compile_Device_Images words its errors and warnings from the Text_Table it is
 * given, and falls back to English when given none. Each test writes one broken document into a
 * temporary folder, loads the default texts, overrides a few ids with German templates and
 * compares how each message begins.
 */
#include "base/file_system.h"
#include "base/text_table.h"
#include "image/device_images.h"
#include "lang/language_table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The compile words its messages from the language table it is given, and in
// the built-in English without one.
TEST(Compile_Messages, ComeFromTheLanguageTable)
{
    QTemporaryDir dir;
    const Image::Document_Paths paths = Image::Document_Paths::In_Folder(dir.path());
    ASSERT_TRUE(Fs::write_file_atomic(paths.par_gen, "<General_Parameter>"));

    Text_Table texts;
    Lang::Load_Default_Texts(texts);
    // %1 receives the document's file name and %2 the cause, so the result begins "ParGen.xml ist
    // kein".
    texts.set(643, QStringLiteral("%1 ist kein lesbares XML-Dokument: %2"));
    const Image::Compile_Result translated = Image::Compile_Device_Images(paths, &texts);
    ASSERT_FALSE(translated.ok);
    EXPECT_TRUE(translated.error.startsWith(QStringLiteral("ParGen.xml ist kein lesbares XML-Dokument: ")))
        << translated.error.toStdString();

    const Image::Compile_Result english = Image::Compile_Device_Images(paths);
    EXPECT_TRUE(english.error.startsWith(QStringLiteral("ParGen.xml is not a readable XML document: ")))
        << english.error.toStdString();
}

TEST(Compile_Messages, NestedPartsAndWarningsFollowTheTable)
{
    QTemporaryDir dir;
    const Image::Document_Paths paths = Image::Document_Paths::In_Folder(dir.path());
    // A row without its attributes stops bank A early: a warning, not an error.
    ASSERT_TRUE(Fs::write_file_atomic(paths.var, "<TCP_TO_RTU><Row/></TCP_TO_RTU>"));
    Text_Table texts;
    Lang::Load_Default_Texts(texts);
    // Warning template 651 wraps the row message built from 649, so both overrides must show in
    // one warning.
    texts.set(651, QStringLiteral("unvollst\u00E4ndig: %1"));
    texts.set(649, QStringLiteral("%1 Zeile %2: Attribut \"%3\" fehlt"));
    const Image::Compile_Result images = Image::Compile_Device_Images(paths, &texts);
    ASSERT_FALSE(images.warnings.isEmpty());
    EXPECT_TRUE(images.warnings.first().startsWith(
        QStringLiteral("unvollst\u00E4ndig: var.xml Zeile 1: Attribut \"")))
        << images.warnings.first().toStdString();
}

} // namespace
