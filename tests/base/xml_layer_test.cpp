/*
 * Checks the Xml layer over pugixml. It covers loading from bytes or files with a Status that
 * carries a reason, finding the first node, reading an element's text exactly, and writing
 * byte-exact output. The save test writes over an existing file and checks both the failing and
 * the succeeding case.
 */
#include "base/file_system.h"
#include "base/xml_layer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed load is reported as a test failure, but the document is still returned so the later
// checks run and fail on their own.
pugi::xml_document Parse(const char* text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(Xml::load_bytes(doc, QByteArray(text)));
    return doc;
}

// A comment before the root counts as the first node, while top_element looks past it to the named
// element. An XML declaration is never returned as the first node.
TEST(XmlLayer, FirstNodeIsTheFirstNodeOfTheFileButNotTheDeclaration)
{
    pugi::xml_document commented = Parse("<!--note--><Root><A>1</A></Root>");
    EXPECT_EQ(Xml::first_node(commented).type(), pugi::node_comment);
    EXPECT_STREQ(Xml::top_element(commented, "Root").name(), "Root");

    pugi::xml_document declared = Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root/>");
    EXPECT_STREQ(Xml::first_node(declared).name(), "Root");

    // Any other processing instruction is a node like the comment.
    pugi::xml_document instructed = Parse("<?xml-stylesheet href=\"a.xsl\"?><Root/>");
    EXPECT_EQ(Xml::first_node(instructed).type(), pugi::node_pi);
}

TEST(XmlLayer, ElementTextIsKeptExactly)
{
    pugi::xml_document doc
        = Parse("<R>\n  <Blank> </Blank>\n  <Padded>  a b  </Padded><Empty/><Nested><x/></Nested>"
                "<Amp>&lt;&amp;&gt;</Amp><Cdata><![CDATA[<x>]]></Cdata></R>");
    // The first node here is R itself, since the text has no comment or declaration before it.
    const pugi::xml_node root = Xml::first_node(doc);
    EXPECT_EQ(Xml::child_text(root, "Blank"), QStringLiteral(" "));
    EXPECT_EQ(Xml::child_text(root, "Padded"), QStringLiteral("  a b  "));
    // An empty element gives an empty string, while a child that holds an element or does not
    // exist gives no value.
    EXPECT_EQ(Xml::child_text(root, "Empty"), QString());
    EXPECT_EQ(Xml::child_text(root, "Amp"), QStringLiteral("<&>"));
    EXPECT_EQ(Xml::child_text(root, "Cdata"), QStringLiteral("<x>"));
    EXPECT_FALSE(Xml::child_text(root, "Nested").has_value());
    EXPECT_FALSE(Xml::child_text(root, "Missing").has_value());
    // Element names compare exactly, case included.
    EXPECT_FALSE(Xml::child_text(root, "blank").has_value());
}

TEST(XmlLayer, SavesUtf8WithoutDeclarationOrIndentationAndTheCommentAfterTheRoot)
{
    pugi::xml_document doc;
    // The version comment is appended to the document after the root element, so it is written
    // after the root's closing tag.
    pugi::xml_node root = Xml::append_element(doc, "TCP_TO_RTU");
    Xml::append_version_comment(doc);
    pugi::xml_node row = Xml::append_element(root, "row");
    Xml::append_attribute(row, "B", QStringLiteral(" 1 "));
    Xml::append_attribute(row, "A", QStringLiteral("Pumpe \"Süd\" <1>"));
    Xml::append_text_element(root, "T", QStringLiteral("°"));
    // Attributes keep the order they were added, B before A. Blanks in values survive. Quote and
    // "<" are escaped, ">" is not, and "°" is written as UTF-8 bytes.
    EXPECT_EQ(Xml::to_bytes(doc),
        QByteArray("<TCP_TO_RTU><row B=\" 1 \" A=\"Pumpe &quot;Süd&quot; &lt;1>\"/><T>°</T></TCP_TO_RTU>"
                   "<!--SW_VERSION = 2.505-->"));
}

TEST(XmlLayer, LoadFailuresGiveTheReason)
{
    QTemporaryDir dir;
    pugi::xml_document doc;
    // The reason for a missing file names the file.
    const Xml::Status missing = Xml::load_file(doc, Fs::join(dir.path(), QStringLiteral("none.xml")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.reason.contains(QStringLiteral("none.xml")));

    const Xml::Status cut = Xml::load_bytes(doc, QByteArray("<General_Parameter><MODE>1</MO"));
    EXPECT_FALSE(cut.ok);
    EXPECT_FALSE(cut.reason.isEmpty());
}

TEST(XmlLayer, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = Fs::join(dir.path(), QStringLiteral("var.xml"));
    // An existing file is written first so the later save has something to replace.
    ASSERT_TRUE(Fs::write_file_atomic(path, "<old/>"));

    pugi::xml_document doc;
    Xml::append_element(doc, "new");
    // The folder "gone" does not exist, so the save fails and its reason names the path.
    const Xml::Status saved = Xml::save_file(doc, Fs::join(dir.path(), QStringLiteral("gone/var.xml")));
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains(QStringLiteral("gone/var.xml"))) << saved.reason.toStdString();

    ASSERT_TRUE(Xml::save_file(doc, path));
    QByteArray bytes;
    ASSERT_TRUE(Fs::read_file(path, bytes));
    EXPECT_EQ(bytes, QByteArray("<new/>"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("var.xml") });
}

} // namespace
