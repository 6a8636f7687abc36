// Labels show language texts and users' texts as they are: every QLabel of
// every window is plain text, except the link labels, whose anchor is built by
// the window around escaped text. A language file full of markup, even markup
// deep enough to exhaust the text layout, must not matter.

#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "base/file_system.h"
#include "fake_services.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Link labels by name: the "LL_" components, and the two labels that carry
// the maker's address as a link. A link label either shows plain text drawn
// as a link, or rich text whose anchor it builds itself.
bool Is_Link_Label(const QLabel* label)
{
    const QString name = label->objectName();
    return name.startsWith(QLatin1String("LL_")) || name == QLatin1String("L_Varnel")
        || name == QLatin1String("Label4");
}

QByteArray Repeat(const char* piece, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += piece;
    return bytes;
}

} // namespace

class TestLabelText : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    std::unique_ptr<Application_Shell> shell;

    // Starts the program with this language file chosen, as at a real start.
    void start_with_language(const QByteArray& lng)
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Fs::make_path(dir->path() + "/LANGUAGE"));
        QVERIFY(Fs::write_file_atomic(dir->path() + "/LANGUAGE/Markup.lng", lng));
        QVERIFY(Fs::write_file_atomic(dir->path() + "/Quellator.xml",
            "<Conf_Settings><lastlang><language>Markup</language></lastlang></Conf_Settings>"));
        shell = std::make_unique<Application_Shell>(dir->path(), messages, urls);
        shell->main_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell->main_window()));
    }

private slots:
    void cleanup()
    {
        shell.reset();
        dir.reset();
    }

    void everyLabelOfEveryWindowIsPlainText()
    {
        QByteArray lng;
        for (int i = 0; i < 800; ++i)
            lng += "STR" + QByteArray::number(i) + " = <b>bold</b> & a < b " + QByteArray::number(i) + "\r\n";
        start_with_language(lng);
        QCOMPARE(shell->state().Text(12), QStringLiteral("<b>bold</b> & a < b 12"));

        const QList<QLabel*> labels = shell->main_window().findChildren<QLabel*>();
        QVERIFY(labels.size() > 10);
        for (const QLabel* label : labels) {
            const QByteArray what = label->window()->objectName().toUtf8() + "/"
                + label->objectName().toUtf8() + ": " + label->text().left(80).toUtf8();
            if (Is_Link_Label(label) && label->textFormat() != Qt::PlainText) {
                QVERIFY2(label->text().isEmpty() || label->text().startsWith(QLatin1String("<a href=")),
                    what.constData());
                QVERIFY2(!label->text().contains(QLatin1String("<b>")), what.constData());
            } else {
                QVERIFY2(label->textFormat() == Qt::PlainText, what.constData());
            }
        }
    }

    // Markup nested thousands deep once overflowed the stack inside the text
    // layout at every start; as plain text it is only a long line.
    void deeplyNestedMarkupInALanguageFileStartsTheProgram()
    {
        QByteArray lng = "STR0 = " + Repeat("<table><tr><td>", 3000) + "\r\n";
        lng += "STR1 = " + Repeat("<b>", 200000) + "\r\n";
        for (int i = 2; i < 600; ++i)
            lng += "STR" + QByteArray::number(i) + " = " + Repeat("<table><tr><td>", 30) + "\r\n";
        start_with_language(lng);
        QVERIFY(shell->main_window().isVisible());
        QVERIFY(shell->state().Text(0).startsWith(QLatin1String("<table><tr><td><table>")));
    }
};

QTEST_MAIN(TestLabelText)
#include "label_text_test.moc"
