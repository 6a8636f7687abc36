/*
 * Options dialog with a language tab and a connection tab. Each show started by the program reads
 * the language files of Dir_Language, lists them six to a page with flag and name, and copies the
 * language and internet settings from the shared state into the dialog. Choosing a language asks
 * first, then reloads the shared text table at once and calls ctx_.windows.Change_Language(). The
 * shared Language_Name, Enable_Internet and Enable_Update are written only by OK. The update check
 * runs through the owned Version::Checker, whose finished signal shows either a link or a plain
 * answer.
 */
#include "options/tfsoftoptions.h"

#include "base/file_system.h"
#include "lang/language_files.h"
#include "lang/load_language.h"
#include "ui/ui_context.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Language_Table entries of this window.
constexpr int Text_Title = 38;
constexpr int Text_Description = 39;
constexpr int Text_Tab_Language = 40;
constexpr int Text_Tab_Connection = 41;
constexpr int Text_Selected = 42;
constexpr int Text_Page = 43;
// Set_Page_Labels joins Text_Page, the page number, Text_Page_Of and the page count, so page 2 of
// 3 reads as Text_Page + "2" + Text_Page_Of + "3".
constexpr int Text_Page_Of = 44;
constexpr int Text_Previous = 45;
constexpr int Text_Next = 46;
constexpr int Text_Enable_Internet = 47;
constexpr int Text_Enable_Update = 48;
constexpr int Text_Check_Update = 49;
constexpr int Text_OK = 50;
constexpr int Text_Cancel = 51;
constexpr int Text_New_Version = 52;
constexpr int Text_No_Update = 53;
// LangClick joins these three around the two language names: Text_Change_From + current name +
// Text_Change_To + new name + Text_Change_End.
constexpr int Text_Change_From = 54;
constexpr int Text_Change_To = 55;
constexpr int Text_Change_End = 56;

// The flag pictures are drawn into this box, keeping their proportions.
constexpr QSize Flag_Box(48, 32);

} // namespace

// The checker gets this dialog as its Qt parent and is deleted with it; the widgets are built
// without texts, which Set_Lang fills in at the end.
TFSoftOptions::TFSoftOptions(Ui_Context& ctx, QWidget* parent, Version::Check_Setup setup)
    : QDialog(parent)
    , ctx_(ctx)
    , checker_(new Version::Checker(std::move(setup), this))
{
    setObjectName(QStringLiteral("TFSoftOptions"));
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);
    // Plain text, so a translated description containing markup is shown as written.
    header_.L_SW_Code->setTextFormat(Qt::PlainText);
    header_.L_SW_Desc->setTextFormat(Qt::PlainText);

    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName(QStringLiteral("PC_Options"));
    TS_Language = new QWidget;
    TS_Language->setObjectName(QStringLiteral("TS_Language"));
    TS_Con_Options = new QWidget;
    TS_Con_Options->setObjectName(QStringLiteral("TS_Con_Options"));
    // Set_Lang names the tabs by these indexes, 0 and 1; the titles stay empty until then.
    PC_Options->addTab(TS_Language, QString());
    PC_Options->addTab(TS_Con_Options, QString());

    // The language tab: the language chosen, six slots (1 to 3 the left
    // column, 4 to 6 the right one), the page and its buttons.
    L_Sel_Lang = Make_Plain_Label(TS_Language, QStringLiteral("L_Sel_Lang"));
    QFont bold = L_Sel_Lang->font();
    bold.setBold(true);
    L_Sel_Lang->setFont(bold);
    auto* slots_grid = new QGridLayout;
    slots_grid->setHorizontalSpacing(24);
    slots_grid->setVerticalSpacing(10);
    for (int k = 0; k < Slots; ++k) {
        I_L[k] = Make_Plain_Label(TS_Language, QStringLiteral("I_L%1").arg(k + 1));
        I_L[k]->setFixedSize(Flag_Box);
        I_L[k]->setAlignment(Qt::AlignCenter);
        L_L[k] = Make_Plain_Label(TS_Language, QStringLiteral("L_L%1").arg(k + 1));
        L_L[k]->setMinimumWidth(120);
        // Both the flag and the name of a slot send their events to eventFilter, which turns a
        // left click into LangClick for that slot.
        for (QLabel* clickable : { I_L[k], L_L[k] }) {
            clickable->setCursor(Qt::PointingHandCursor);
            clickable->installEventFilter(this);
        }
        // Without a mouse: Tab reaches each language's name, Space or Enter
        // chooses it.
        L_L[k]->setFocusPolicy(Qt::StrongFocus);
        // The transparent border has the same width as the focus border, so giving a name focus
        // does not shift the layout.
        L_L[k]->setStyleSheet(QStringLiteral(
            "QLabel { border: 1px solid transparent; } QLabel:focus { border-color: palette(highlight); }"));
        auto* slot = new QHBoxLayout;
        slot->addWidget(I_L[k]);
        slot->addWidget(L_L[k], 1);
        // k % 3 gives the row and k / 3 the column: k = 4 (slot 5) goes to row 1, column 1, the
        // middle of the right column.
        slots_grid->addLayout(slot, k % 3, k / 3);
    }
    L_Page_Lang = Make_Plain_Label(TS_Language, QStringLiteral("L_Page_Lang"));
    Btn_Prev = Make_Dialog_Button(TS_Language, "Btn_Prev");
    Btn_Next = Make_Dialog_Button(TS_Language, "Btn_Next");
    for (QPushButton* b : { Btn_Prev, Btn_Next }) {
        // Not auto-default, so a page button that takes focus does not become the dialog's default
        // button for Enter.
        b->setAutoDefault(false);
        // One handler serves both buttons and tells them apart by the pointer passed in.
        connect(b, &QPushButton::clicked, this, [this, b] { Btn_NextClick(b); });
    }
    auto* page_row = new QHBoxLayout;
    page_row->addWidget(Btn_Prev);
    page_row->addStretch();
    page_row->addWidget(L_Page_Lang);
    page_row->addStretch();
    page_row->addWidget(Btn_Next);
    // The buttons keep their places when one of them is hidden.
    for (QPushButton* b : { Btn_Prev, Btn_Next }) {
        QSizePolicy policy = b->sizePolicy();
        // The page label stays centred between the two places when page 1 hides Previous or the
        // last page hides Next.
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
    }
    auto* language = new QVBoxLayout(TS_Language);
    language->addWidget(L_Sel_Lang);
    language->addSpacing(8);
    language->addLayout(slots_grid);
    language->addStretch();
    language->addLayout(page_row);

    // The connection tab.
    CB_En_Con = new QCheckBox(TS_Con_Options);
    CB_En_Con->setObjectName(QStringLiteral("CB_En_Con"));
    CB_Update = new QCheckBox(TS_Con_Options);
    CB_Update->setObjectName(QStringLiteral("CB_Update"));
    Btn_Check_Update = Make_Dialog_Button(TS_Con_Options, "Btn_Check_Update");
    Btn_Check_Update->setAutoDefault(false);
    LL_Check_Update = new QLabel(TS_Con_Options);
    LL_Check_Update->setObjectName(QStringLiteral("LL_Check_Update"));
    // The link shown after a check finds a newer version can be activated by mouse or keyboard;
    // the label stays hidden until a check finishes.
    LL_Check_Update->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    LL_Check_Update->hide();
    // A change of either box, by the user or by the show handler, sets the
    // enabled states.
    connect(CB_En_Con, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(CB_Update, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);
    // finished carries whether a newer version was found; Check_Finished shows the answer.
    connect(checker_, &Version::Checker::finished, this, &TFSoftOptions::Check_Finished);

    auto* indented = new QHBoxLayout;
    indented->addSpacing(24);
    indented->addWidget(CB_Update);
    auto* check_row = new QHBoxLayout;
    check_row->addWidget(Btn_Check_Update);
    check_row->addStretch();
    auto* connection = new QVBoxLayout(TS_Con_Options);
    connection->addWidget(CB_En_Con);
    connection->addLayout(indented);
    connection->addSpacing(16);
    connection->addLayout(check_row);
    connection->addWidget(LL_Check_Update);
    connection->addStretch();

    Btn_OK = Make_Dialog_Button(this, "Btn_OK");
    Btn_Cancel = Make_Dialog_Button(this, "Btn_Cancel");
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    // Cancel only closes the dialog; none of the shared settings are written.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    QVBoxLayout* content = Lay_Out_Dialog(this, header_, { Btn_OK, Btn_Cancel });
    content->addWidget(PC_Options);

    setMinimumSize(520, 380);
    // Every fixed text comes from the current table now; the language list waits for the first
    // show.
    Set_Lang();
}

// Writes each fixed text from the shared table. The page label gets page 1 of 1 and the selection
// label no language name; Set_Page_Labels writes both in full once a list exists.
void TFSoftOptions::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Text_Title));
    header_.L_SW_Desc->setText(s.Text(Text_Description));
    PC_Options->setTabText(0, s.Text(Text_Tab_Language));
    PC_Options->setTabText(1, s.Text(Text_Tab_Connection));
    L_Sel_Lang->setText(s.Text(Text_Selected));
    L_Page_Lang->setText(
        s.Text(Text_Page) + QStringLiteral("1") + s.Text(Text_Page_Of) + QStringLiteral("1"));
    Btn_Prev->setText(s.Text(Text_Previous));
    Btn_Next->setText(s.Text(Text_Next));
    CB_En_Con->setText(s.Text(Text_Enable_Internet));
    CB_Update->setText(s.Text(Text_Enable_Update));
    Btn_Check_Update->setText(s.Text(Text_Check_Update));
    Btn_OK->setText(s.Text(Text_OK));
    Btn_Cancel->setText(s.Text(Text_Cancel));
}

void TFSoftOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only a show from the program resets the dialog, so restoring keeps the page and the unsaved
    // choices.
    if (!event->spontaneous())
        FormShow();
}

void TFSoftOptions::FormShow()
{
    // Taken from the shared state at each show, so a language chosen in an opening that ended with
    // Cancel is not carried into the next one.
    language_in_use_ = ctx_.state.Language_Name;
    Create_Lang_List();
    Update_CheckBox();
    // The answer of an earlier check is hidden.
    LL_Check_Update->hide();
    // Each opening starts on the language tab.
    PC_Options->setCurrentWidget(TS_Language);
    CB_En_Con->setChecked(ctx_.state.Enable_Internet);
    CB_Update->setChecked(ctx_.state.Enable_Update);
    // setChecked emits toggled only when the value changes, so this last call sets the enabled
    // states even when both boxes already held the stored values.
    Update_CheckBox();
}

void TFSoftOptions::Create_Lang_List()
{
    // Read again at each show, so files added or removed while the dialog was closed are
    // reflected; the list comes sorted without regard to case.
    sl_languages_ = Lang::List_Language_Files(ctx_.state.Dir_Language);
    show_page_ = 1;
    Update_Lang_Page(1);
}

// Appends the language in use to the selection text and the real page numbers to the page text,
// completing what Set_Lang writes.
void TFSoftOptions::Set_Page_Labels(int page)
{
    const Shared_State& s = ctx_.state;
    L_Sel_Lang->setText(s.Text(Text_Selected) + language_in_use_);
    L_Page_Lang->setText(
        s.Text(Text_Page) + QString::number(page) + s.Text(Text_Page_Of) + QString::number(Page_Count()));
}

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    Set_Page_Labels(Num_Page);
    // Previous hides on page 1 and Next on the last page; their sizes are retained, so the row
    // does not move.
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page != Page_Count());

    // With 7 files Page_Count is (7 + 5) / 6 = 2; page 2 has first = 6 and on_page = min(6, 7 - 6)
    // = 1, so only slot 1 is shown.
    const int first = (Num_Page - 1) * Slots;
    const int on_page = std::min(Slots, int(sl_languages_.size()) - first);
    for (int k = 0; k < Slots; ++k) {
        const bool visible = k < on_page;
        // Slots past the end of the list hide both the name and the flag.
        L_L[k]->setVisible(visible);
        I_L[k]->setVisible(visible);
        if (!visible)
            continue;
        // The file name without its last four characters: "Deutsch.lng" shows as "Deutsch", and
        // that name also picks the flag "Deutsch.bmp".
        const QString name = Lang::Language_Of_File(sl_languages_[first + k]);
        L_L[k]->setText(name);
        // Show_Flag may hide the picture again right after it was made visible above.
        Show_Flag(I_L[k], name);
    }
}

void TFSoftOptions::Show_Flag(QLabel* picture, const QString& name)
{
    const QString folder = ctx_.state.Dir_Language;
    // A flag that is missing or cannot be read gives way to the default one;
    // without that too, the slot shows its name alone.
    for (const QString& file : { name + QStringLiteral(".bmp"), QStringLiteral("DefaultFlag.bmp") }) {
        // Find_File also matches names that differ only in case.
        const QString path = Lang::Find_File(folder, file);
        if (path.isEmpty())
            continue;
        const QImage image(path);
        // A null image covers both a file that could not be opened and one Qt cannot decode.
        if (image.isNull())
            continue;
        // Scaling keeps proportions inside Flag_Box: a 96 x 48 image becomes 48 x 24, which the
        // label centres.
        picture->setPixmap(
            QPixmap::fromImage(image.scaled(Flag_Box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return;
    }
    // Clearing drops a pixmap left from a language shown earlier in this slot; hiding leaves the
    // name alone in its row.
    picture->clear();
    picture->hide();
}

void TFSoftOptions::Btn_NextClick(QObject* sender)
{
    // show_page_ stays between 1 and Page_Count: Next on the last page and Previous on page 1
    // leave it as it is, and the page is redrawn either way.
    if (sender == Btn_Next) {
        if (show_page_ + 1 <= Page_Count())
            ++show_page_;
    } else if (sender == Btn_Prev) {
        if (show_page_ - 1 > 0)
            --show_page_;
    }
    Update_Lang_Page(show_page_);
}

bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release chooses; the flag and the name of a slot both count.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < Slots; ++k)
            if (watched == I_L[k] || watched == L_L[k]) {
                LangClick(k + 1);
                // Returning true ends the event here, so the label does not handle it as well.
                return true;
            }
    }
    // Keys are looked at only on the names, since only they take keyboard focus.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int k = 0; k < Slots; ++k)
                if (watched == L_L[k]) {
                    LangClick(k + 1);
                    return true;
                }
    }
    // Every other event takes its usual way.
    return QDialog::eventFilter(watched, event);
}

void TFSoftOptions::LangClick(int slot)
{
    // Slot 2 on page 2 gives entry (2 - 1) * 6 + 1 = 7, the eighth file of the list; an entry past
    // the end returns without asking.
    const int entry = (show_page_ - 1) * Slots + (slot - 1);
    if (entry < 0 || entry >= sl_languages_.size())
        return;
    const QString new_name = Lang::Language_Of_File(sl_languages_[entry]);
    Shared_State& s = ctx_.state;
    const QString question = s.Text(Text_Change_From) + language_in_use_ + s.Text(Text_Change_To) + new_name
        + s.Text(Text_Change_End);
    // Declining leaves the language in use, the table and the windows as they were.
    if (!ctx_.messages.question(this, question))
        return;
    language_in_use_ = new_name;

    // The table takes the new language now; the setting changes only on OK.
    QString loaded = new_name;
    // Load_Language renames its argument to "English" when the file is gone, so a copy is passed
    // and language_in_use_ keeps the name chosen.
    Load_Language(s.Language_Table, s.Dir_Language, loaded);
    // Called only once the table holds the new language.
    ctx_.windows.Change_Language();
    // The slots stay as they are; only the joined labels follow the language.
    Set_Page_Labels(show_page_);
}

void TFSoftOptions::Update_CheckBox()
{
    const bool internet = CB_En_Con->isChecked();
    // Switching internet off disables the update box but keeps its check mark.
    CB_Update->setEnabled(internet);
    // While a check runs, its button waits for the answer.
    Btn_Check_Update->setEnabled(internet && CB_Update->isChecked() && !checker_->running());
}

void TFSoftOptions::Btn_OKClick()
{
    Shared_State& s = ctx_.state;
    // The last language confirmed in LangClick, or the stored one when none was chosen in this
    // opening.
    s.Language_Name = language_in_use_;
    s.Enable_Internet = CB_En_Con->isChecked();
    // As the box shows it, even while it is disabled.
    s.Enable_Update = CB_Update->isChecked();
    // The callback runs once the shared state holds the new values and before the dialog closes.
    if (on_confirmed_)
        on_confirmed_();
    accept();
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    // A click while a check runs is ignored.
    if (checker_->running())
        return;
    checker_->start();
    // Check_Finished restores the cursor and sets this button again through Update_CheckBox.
    Btn_Check_Update->setEnabled(false);
    setCursor(Qt::WaitCursor);
}

void TFSoftOptions::Check_Finished(bool newer)
{
    unsetCursor();
    Update_CheckBox();
    const Shared_State& s = ctx_.state;
    if (newer) {
        // Rich text only for the notice that carries a link; the other answer stays plain, so its
        // translated text is not read as markup.
        LL_Check_Update->setTextFormat(Qt::RichText);
        LL_Check_Update->setText(Version::Notice_Link(s.Text(Text_New_Version)));
    } else {
        LL_Check_Update->setTextFormat(Qt::PlainText);
        LL_Check_Update->setText(s.Text(Text_No_Update));
    }
    LL_Check_Update->show();
}

void TFSoftOptions::LL_Check_UpdateLinkClick(const QString& link)
{
    // The link comes from the text built by Version::Notice_Link and is opened through the
    // context's URL opener.
    ctx_.urls.open(QUrl(link));
}
