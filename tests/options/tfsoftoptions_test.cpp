/*
 * Drives the TFSoftOptions dialog through its child widgets, found by object name, with a fresh
 * Test_Env for every test function and data row. init builds the environment and the dialog and
 * registers the dialog under Window_Slot::Soft_Options; cleanup tears both down. Each test first
 * writes language files or sets env->state and only then shows the dialog with open(), because
 * each showing reads the language folder and the stored settings anew. Questions are answered
 * through env->messages, opened links are recorded in env->urls, and the version-check tests swap
 * in a dialog whose Check_Setup points at a local address.
 */
#include "local_http_server.h"
#include "options/tfsoftoptions.h"
#include "test_env.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

namespace {

// A window that counts its Set_Lang calls and keeps the text it was given.
struct Watching_Window : Lang_Window {
    // Held by reference, so the Test_Env must outlive this window; the tests declare it inside the
    // test function, which ends before cleanup resets the environment.
    Shared_State& state;
    QString begin;
    explicit Watching_Window(Shared_State& s)
        : state(s)
    {
    }
    // Copies entry 0 at the moment of the call, which shows which table was in force when the
    // windows were told to relabel themselves.
    void Set_Lang() override { begin = state.Text(0); }
};

// QVERIFY returns from this void helper on failure, recording the failure while the test function
// goes on; the bytes are flushed when the QFile goes out of scope.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A solid fill in one colour, so any pixel inside the image shows that colour and only the size
// matters to the drawing test.
void Write_Flag(const QString& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

} // namespace

class TFSoftOptions_Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Test_Env> env;
    std::unique_ptr<TFSoftOptions> window;

    // findChild returns null for an unknown name and the callers dereference the result at once,
    // so these names must match the dialog's object names.
    template <class W> W* find(const char* name) { return window->findChild<W*>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) { return find<QLabel>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }

    void add_languages(const QStringList& names)
    {
        // One entry with a CRLF end is enough for a file to be listed; choosing such a language
        // sets entry 0 to "x", which the cancel test relies on.
        for (const QString& name : names)
            Write(Fs::join(env->state.Dir_Language, name), "STR0000 = x\r\n");
    }

    // The names shown in the visible slots, in slot order.
    QStringList shown_slots()
    {
        QStringList names;
        // Six slots per page, named L_L1 to L_L6; slots with no language on the current page are
        // hidden and so not counted.
        for (int k = 1; k <= 6; ++k)
            if (QLabel* l = label(QStringLiteral("L_L%1").arg(k).toLatin1()); l->isVisible())
                names << l->text();
        return names;
    }

    void open() { window->show(); }

private slots:
    void init()
    {
        env = std::make_unique<Test_Env>();
        window = std::make_unique<TFSoftOptions>(env->ctx);
        env->windows.add(Window_Slot::Soft_Options, window.get(), window.get());
    }
    // The dialog goes first because it was built from env->ctx.
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    // Six languages per page, so the page count is the count rounded up: thirteen languages make 3
    // pages, and page 2 holds languages 7 to 12, six slots, with both arrows shown. With no
    // languages the label still says "Page 1 / 0" and Next stays visible.
    void pages_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("page"); // page shown after the clicks on "Next"
        QTest::addColumn<int>("slots");
        QTest::addColumn<QString>("page_label");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("none") << 0 << 1 << 0 << "Page 1 / 0" << false << true;
        QTest::newRow("six") << 6 << 1 << 6 << "Page 1 / 1" << false << false;
        QTest::newRow("seven, page 1") << 7 << 1 << 6 << "Page 1 / 2" << false << true;
        QTest::newRow("seven, page 2") << 7 << 2 << 1 << "Page 2 / 2" << true << false;
        QTest::newRow("thirteen, page 2") << 13 << 2 << 6 << "Page 2 / 3" << true << true;
    }
    void pages()
    {
        QFETCH(int, languages);
        QFETCH(int, page);
        QStringList names;
        // Two-digit numbers keep name order and number order the same, so the seventh file, alone
        // on page 2, is Lang06.
        for (int i = 0; i < languages; ++i)
            names << QStringLiteral("Lang%1.lng").arg(i, 2, 10, QLatin1Char('0'));
        add_languages(names);
        open();
        // Page 1 needs no click; page p needs p − 1.
        for (int p = 1; p < page; ++p)
            QTest::mouseClick(button("Btn_Next"), Qt::LeftButton);
        // "Next" on the last page only redraws it.
        if (page == 1 && languages <= 6)
            QTest::mouseClick(button("Btn_Next"), Qt::LeftButton);
        // Show_Page counts from 1.
        QCOMPARE(window->Show_Page(), page);
        QTEST(int(shown_slots().size()), "slots");
        QTEST(label("L_Page_Lang")->text(), "page_label");
        QTEST(button("Btn_Prev")->isVisible(), "previous");
        QTEST(button("Btn_Next")->isVisible(), "next");
        if (languages == 7 && page == 2)
            QCOMPARE(shown_slots(), QStringList { "Lang06" });
    }

    void languages_are_listed_without_regard_to_case()
    {
        // notes.txt is not a language file, and Upper.LNG shows the extension is matched without
        // regard to case.
        add_languages({ "Italiano.lng", "English.lng", "deutsch.lng", "Upper.LNG", "notes.txt" });
        // A folder whose name ends in .lng is not offered either.
        QDir(env->state.Dir_Language).mkdir(QStringLiteral("Folder.lng"));
        // A language installed read-only is offered all the same.
        QFile::setPermissions(Fs::join(env->state.Dir_Language, "Italiano.lng"), QFileDevice::ReadOwner);
        open();
        // Sorted ignoring case, so deutsch comes before English; the slots show the names without
        // the extension.
        QCOMPARE(window->SL_Languages(),
            QStringList({ "deutsch.lng", "English.lng", "Italiano.lng", "Upper.LNG" }));
        QCOMPARE(shown_slots(), QStringList({ "deutsch", "English", "Italiano", "Upper" }));
        // Nothing has been chosen yet, so the label names the stored language, English.
        QCOMPARE(label("L_Sel_Lang")->text(), QStringLiteral("Selected Language : English"));
    }

    void flags_fall_back_to_the_default_then_to_the_name_alone()
    {
        add_languages({ "A.lng", "B.lng" });
        // Only A has a flag, 90 by 30, and there is no DefaultFlag.bmp yet, so B's slot shows its
        // name but no image.
        Write_Flag(Fs::join(env->state.Dir_Language, "A.bmp"), { 90, 30 }, Qt::red);
        open();
        // Drawn into its slot with its proportions kept: 3 to 1.
        const QPixmap a = label("I_L1")->pixmap();
        QVERIFY(label("I_L1")->isVisible());
        // Whatever size the slot scales it to, the 90 by 30 image keeps its 3 to 1 ratio.
        QCOMPARE(a.width(), 3 * a.height());
        QVERIFY(!label("I_L2")->isVisible());
        QVERIFY(label("L_L2")->isVisible());

        // The default flag is found only at the next showing, hence the hide and open.
        Write_Flag(Fs::join(env->state.Dir_Language, "DefaultFlag.bmp"), { 30, 20 }, Qt::blue);
        window->hide();
        open();
        QVERIFY(label("I_L2")->isVisible());
        QCOMPARE(label("I_L2")->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    }

    void choosing_a_language_applies_it_everywhere_but_stores_it_only_on_ok()
    {
        add_languages({ "English.lng" });
        // A UTF-8 file with a byte order mark; entries 42 and 43 are wrapped in pilcrows, which do
        // not reach the labels while the blank before the closing one does, as the expected
        // "Gewählte Sprache : Deutsch" and "Seite 1 / 1" show.
        Write(Fs::join(env->state.Dir_Language, "Deutsch.lng"),
            "\xEF\xBB\xBFSTR0000 = Anfang\r\nSTR0042 = \xC2\xB6Gew\xC3\xA4hlte Sprache : \xC2\xB6\r\n"
            "STR0043 = \xC2\xB6Seite \xC2\xB6\r\nSTR0038 = Optionen\r\n");
        Watching_Window other(env->state);
        // Registered under Main, so the language change is seen to reach a window other than the
        // dialog.
        env->windows.add(Window_Slot::Main, &other);
        bool confirmed = false;
        window->Set_On_Confirmed([&] { confirmed = true; });
        open();

        // No changes nothing.
        QTest::mouseClick(label("L_L1"), Qt::LeftButton);
        // Sorted order puts Deutsch in L_L1; the question names the language in use and the
        // clicked one, and with no answer set it is refused.
        QCOMPARE(env->messages.questions,
            QStringList { "Do you want to change the Language from English to Deutsch?" });
        QCOMPARE(window->Language_In_Use(), QStringLiteral("English"));
        QCOMPARE(env->state.Text(0), QStringLiteral("Begin"));

        env->messages.setNextAnswer(true);
        // Clicking the flag asks too, as clicking the name did.
        QTest::mouseClick(label("I_L1"), Qt::LeftButton);
        QCOMPARE(window->Language_In_Use(), QStringLiteral("Deutsch"));
        QCOMPARE(other.begin, QStringLiteral("Anfang"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Optionen"));
        QCOMPARE(label("L_Sel_Lang")->text(), QStringLiteral("Gewählte Sprache : Deutsch"));
        QCOMPARE(label("L_Page_Lang")->text(), QStringLiteral("Seite 1 / 1"));
        // Applied to every window, yet the stored name changes only on OK.
        QCOMPARE(env->state.Language_Name, QStringLiteral("English"));

        QTest::mouseClick(button("Btn_OK"), Qt::LeftButton);
        QCOMPARE(env->state.Language_Name, QStringLiteral("Deutsch"));
        // OK both stores the language and calls the callback given to Set_On_Confirmed.
        QVERIFY(confirmed);
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void cancel_keeps_the_stored_language()
    {
        add_languages({ "Deutsch.lng" });
        open();
        env->messages.setNextAnswer(true);
        QTest::mouseClick(label("L_L1"), Qt::LeftButton);
        // The chosen file's only entry is "x", so entry 0 shows the choice was applied.
        QCOMPARE(env->state.Text(0), QStringLiteral("x"));
        QTest::mouseClick(button("Btn_Cancel"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(env->state.Language_Name, QStringLiteral("English"));
        // Cancel keeps the stored name but does not restore the table already applied.
        QCOMPARE(env->state.Text(0), QStringLiteral("x"));
    }

    void enabled_states_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("update_enabled");
        QTest::addColumn<bool>("check_enabled");
        // The update box is enabled only with the internet mark, and the check button needs both
        // marks.
        QTest::newRow("both") << true << true << true << true;
        QTest::newRow("internet only") << true << false << true << false;
        QTest::newRow("update only") << false << true << false << false;
        QTest::newRow("neither") << false << false << false << false;
    }
    void enabled_states()
    {
        QFETCH(bool, internet);
        QFETCH(bool, update);
        env->state.Enable_Internet = internet;
        env->state.Enable_Update = update;
        open();
        auto* en_con = find<QCheckBox>("CB_En_Con");
        auto* cb_update = find<QCheckBox>("CB_Update");
        QCOMPARE(en_con->isChecked(), internet);
        QCOMPARE(cb_update->isChecked(), update);
        QTEST(cb_update->isEnabled(), "update_enabled");
        QTEST(button("Btn_Check_Update")->isEnabled(), "check_enabled");
        // The result label stays hidden until a check has been run.
        QVERIFY(!label("LL_Check_Update")->isVisible());
    }

    void clearing_internet_keeps_the_update_mark_and_stores_it()
    {
        env->state.Enable_Internet = true;
        env->state.Enable_Update = true;
        open();
        // The internet and update controls are on the second tab, index 1.
        find<QTabWidget>("PC_Options")->setCurrentIndex(1);
        auto* en_con = find<QCheckBox>("CB_En_Con");
        auto* cb_update = find<QCheckBox>("CB_Update");
        en_con->click();
        QVERIFY(!cb_update->isEnabled());
        // Clearing internet disables the update box but leaves its mark, and OK stores that mark
        // as it stands.
        QVERIFY(cb_update->isChecked());
        QVERIFY(!button("Btn_Check_Update")->isEnabled());
        QTest::mouseClick(button("Btn_OK"), Qt::LeftButton);
        QCOMPARE(env->state.Enable_Internet, false);
        QCOMPARE(env->state.Enable_Update, true);
    }

    void manual_check_shows_the_link_to_a_newer_version()
    {
        Local_Http_Server server;
        server.response = Local_Http_Server::Answer("200 OK", "VER. 2.600");
        // Replaces the dialog built in init with one that asks the local server; the body "VER.
        // 2.600" is one Is_Newer counts as newer.
        window = std::make_unique<TFSoftOptions>(
            env->ctx, nullptr, Version::Check_Setup { server.address(), 2000, 4000 });
        env->state.Enable_Internet = true;
        env->state.Enable_Update = true;
        open();
        find<QTabWidget>("PC_Options")->setCurrentIndex(1);
        QTest::mouseClick(button("Btn_Check_Update"), Qt::LeftButton);
        // The check runs while the event loop turns, so the test waits up to ten seconds for its
        // label.
        QTRY_VERIFY_WITH_TIMEOUT(label("LL_Check_Update")->isVisible(), 10000);
        QLabel* link = label("LL_Check_Update");
        QCOMPARE(link->textFormat(), Qt::RichText);
        QVERIFY(
            link->text().endsWith(QStringLiteral(">New Version Available. Click Here for more Details</a>")));
        // The href is the text between the first pair of double quotes; emitting the signal acts
        // as a click on the link.
        emit link->linkActivated(link->text().section(QLatin1Char('"'), 1, 1));
        QCOMPARE(env->urls.opened.size(), 1);
        QCOMPARE(env->urls.opened.first().toString(),
            Product::Maker_Address() + QStringLiteral("/Home/download/download.asp#DO48731"));
    }

    void manual_check_without_a_server_says_no_update()
    {
        // The setup points at a port where nobody listens.
        QTcpServer closed;
        // Listening on a free local port and closing it again leaves a port number where nothing
        // listens.
        closed.listen(QHostAddress::LocalHost);
        const QString nowhere = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        window = std::make_unique<TFSoftOptions>(
            env->ctx, nullptr, Version::Check_Setup { nowhere, 2000, 4000 });
        env->state.Enable_Internet = true;
        env->state.Enable_Update = true;
        open();
        find<QTabWidget>("PC_Options")->setCurrentIndex(1);
        QTest::mouseClick(button("Btn_Check_Update"), Qt::LeftButton);
        // The button stays disabled while the check runs and is enabled again once it ends.
        QVERIFY(!button("Btn_Check_Update")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(label("LL_Check_Update")->isVisible(), 10000);
        QCOMPARE(label("LL_Check_Update")->text(), QStringLiteral("No Update Available"));
        // A failed check shows plain text, not a link.
        QCOMPARE(label("LL_Check_Update")->textFormat(), Qt::PlainText);
        QVERIFY(button("Btn_Check_Update")->isEnabled());
        // Hidden again at the next showing.
        window->hide();
        open();
        QVERIFY(!label("LL_Check_Update")->isVisible());
    }
};

QTEST_MAIN(TFSoftOptions_Test)
#include "tfsoftoptions_test.moc"
