/*
 * Runs the modal dialog that edits the translate table. It shows a grid over
 * Translate_Table_Model, buttons for inserting and deleting rows, CSV export and import, and OK
 * and Cancel. Each non-spontaneous showing loads the table from File_Var, clears the undo history
 * and reports any load problem. Every change goes through Translate_Edits, whose Cells_Restored
 * signal selects the cells an undo or redo touched. Clipboard actions work on the selected
 * rectangle of cells as tab-separated text. OK writes the table back only when Controllo_dati
 * finds no row error, and Cancel closes without writing.
 */
#include "tables/translate_table_window.h"

#include "base/file_system.h"
#include "tables/data_type_delegate.h"
#include "tables/translate_check.h"
#include "tables/translate_csv.h"
#include "tables/translate_edits.h"
#include "tables/translate_table_model.h"
#include "tables/var_document.h"
#include "tables/window_support.h"
#include "ui/window_header.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QUndoStack>

using namespace Tables;

namespace {

// Language_Table entries of this window.
constexpr int Text_Title = 162;
constexpr int Text_Description = 163;
constexpr int Text_OK = 164;
constexpr int Text_Cancel = 165;
constexpr int Text_Delete_Row = 166;
constexpr int Text_Insert_Row = 167;
constexpr int Text_First_Heading = 168;
constexpr int Text_Confirm_Delete = 184;
constexpr int Text_Export = 740;
constexpr int Text_Import = 741;
constexpr int Text_Export_Title = 742;
constexpr int Text_Import_Title = 743;
constexpr int Text_Csv_Filter = 744;
constexpr int Text_Confirm_Import = 745;
constexpr int Text_Rows_Left_Out = 746;
constexpr int Text_Cannot_Read = 747;
constexpr int Text_Not_Utf8 = 748;
constexpr int Text_No_Rows = 749;
constexpr int Text_Cannot_Write = 750;
constexpr int Text_Not_Csv = 751;
constexpr int Text_Undo = 752;
constexpr int Text_Redo = 753;
constexpr int Text_Cut = 754;
constexpr int Text_Copy = 755;
constexpr int Text_Paste = 756;
constexpr int Text_Delete = 757;

// Initial widths of the eight columns, in average character widths.
constexpr int Column_Chars[Translate_Columns] = { 6, 18, 12, 12, 10, 10, 8, 24 };

} // namespace

TFTranslateTable_731::TFTranslateTable_731(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
    , model_(new Translate_Table_Model(this))
    , edits_(new Translate_Edits(model_, this))
{
    setObjectName(QStringLiteral("TFTranslateTable_731"));
    setModal(true);

    const Window_Header header = Make_Window_Header(this, ctx_.state.SW_Code);
    L_SW_Code = header.L_SW_Code;
    L_SW_Desc = header.L_SW_Desc;

    sga = Make_Grid(this, model_);
    sga->setItemDelegateForColumn(Col_Data_Type, new Data_Type_Delegate(sga));
    // AnyKeyPressed lets typing start editing the current cell at once.
    sga->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Blocks of cells go to and come from spreadsheet programs.
    sga->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Undo and redo of any step select the cells it changed and scroll to them.
    connect(edits_, &Translate_Edits::Cells_Restored, this, &TFTranslateTable_731::Show_Block);

    // Undo and redo work from anywhere in the window, the buttons included;
    // the clipboard keys belong to the grid, and an open cell editor takes
    // them first for its own text. The grid's context menu offers them all.
    QUndoStack* stack = edits_->stack();
    QAction* undo = Add_Action(
        "Act_Undo", Text_Undo, { QKeySequence::Undo }, Qt::WindowShortcut, [stack] { stack->undo(); });
    QAction* redo = Add_Action("Act_Redo", Text_Redo,
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        Qt::WindowShortcut, [stack] { stack->redo(); });
    // The actions start disabled because the stack starts empty, and canUndoChanged and
    // canRedoChanged fire only when that state changes.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    addActions({ undo, redo });
    // The separator divides undo and redo from the clipboard actions in the grid's context menu.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    const Qt::ShortcutContext in_grid = Qt::WidgetWithChildrenShortcut;
    sga->addActions({ undo, redo, separator,
        Add_Action("Act_Cut", Text_Cut, { QKeySequence::Cut }, in_grid, [this] { Cut_Cells(); }),
        Add_Action("Act_Copy", Text_Copy, { QKeySequence::Copy }, in_grid, [this] { Copy_Cells(); }),
        Add_Action("Act_Paste", Text_Paste, { QKeySequence::Paste }, in_grid, [this] { Paste_Cells(); }),
        Add_Action(
            "Act_Delete", Text_Delete, { QKeySequence::Delete }, in_grid, [this] { Delete_Cells(); }) });
    sga->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Example: with an average character width of 7 pixels, the "Data Type" column gets 18 × 7 +
    // 12 = 138 pixels.
    const int char_width = sga->fontMetrics().averageCharWidth();
    for (int c = 0; c < Translate_Columns; ++c)
        sga->setColumnWidth(c, Column_Chars[c] * char_width + 12);

    Btn_InsRow = Make_Button(this, "Btn_InsRow");
    Btn_DelRow = Make_Button(this, "Btn_DelRow");
    Btn_Export = Make_Button(this, "Btn_Export");
    Btn_Import = Make_Button(this, "Btn_Import");
    Btn_OK = Make_Button(this, "Btn_OK");
    Btn_Cancel = Make_Button(this, "Btn_Cancel");
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_InsRowClick);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_DelRowClick);
    connect(Btn_Export, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_ImportClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_InsRow);
    buttons->addWidget(Btn_DelRow);
    buttons->addWidget(Btn_Export);
    buttons->addWidget(Btn_Import);
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    Lay_Out_Editor(this, header.strip, sga, buttons);

    resize(960, 640);
    // Set_Lang comes last because it sets the texts of every button and of every action that
    // Add_Action recorded.
    Set_Lang();
}

void TFTranslateTable_731::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Text_Title));
    L_SW_Desc->setText(s.Text(Text_Description));
    Btn_OK->setText(s.Text(Text_OK));
    Btn_Cancel->setText(s.Text(Text_Cancel));
    Btn_DelRow->setText(s.Text(Text_Delete_Row));
    Btn_InsRow->setText(s.Text(Text_Insert_Row));
    Btn_Export->setText(s.Text(Text_Export));
    Btn_Import->setText(s.Text(Text_Import));
    for (const auto& [action, text] : action_texts_)
        action->setText(s.Text(text));
    QStringList headings;
    // The eight headings are consecutive entries from Text_First_Heading, one for each column, the
    // row-number column included.
    for (int c = 0; c < Translate_Columns; ++c)
        headings.append(s.Text(Text_First_Heading + c));
    model_->Set_Headings(headings);
}

void TFTranslateTable_731::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a
    // new showing.
    if (!event->spontaneous())
        FormShow();
}

void TFTranslateTable_731::FormShow()
{
    Var_Load load = Read_Var(ctx_.state.File_Var);
    model_->Set_Table(std::move(load.table));
    // The history is cleared after the table is replaced, so the loaded contents cannot be undone.
    edits_->Clear();
    sga->setCurrentIndex(model_->index(0, Col_Data_Type));
    sga->scrollToTop();

    if (!load.problem && load.rows_not_loaded == 0)
        return;
    QStringList errors;
    if (load.problem)
        errors.append(load.problem->text(ctx_.state.Language_Table));
    QString warning;
    if (load.rows_not_loaded > 0)
        warning = Rows_Not_Loaded_Text(ctx_.state.Language_Table, ctx_.state.File_Var, load.rows_not_loaded);
    // The message texts are captured by value, so the lambda owns its copies whenever After_Show
    // runs it.
    After_Show(this, [this, errors, warning] {
        for (const QString& text : errors)
            ctx_.messages.error(this, text);
        if (!warning.isEmpty())
            ctx_.messages.warning(this, warning);
    });
}

int TFTranslateTable_731::Current_Row() const
{
    const QModelIndex current = sga->currentIndex();
    // With no current cell, row 1 is used.
    return current.isValid() ? current.row() + 1 : 1;
}

void TFTranslateTable_731::Insert_Row(int Num_Row)
{
    edits_->Insert_Row(Num_Row);
}

void TFTranslateTable_731::Delete_Row(int Num_Row)
{
    edits_->Delete_Row(Num_Row);
}

// Every action is owned by the dialog, and its Language_Table entry is kept in action_texts_ so
// that Set_Lang can set its text. context decides whether the keys work in the whole window or
// only in the grid.
QAction* TFTranslateTable_731::Add_Action(const char* name, int text, const QList<QKeySequence>& keys,
    Qt::ShortcutContext context, std::function<void()> run)
{
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    connect(action, &QAction::triggered, this, std::move(run));
    action_texts_.append({ action, text });
    return action;
}

std::optional<Cell_Block> TFTranslateTable_731::Selected_Block() const
{
    const QItemSelection selected = sga->selectionModel()->selection();
    // With no selection, the current cell alone is the block.
    if (selected.isEmpty()) {
        const QModelIndex current = sga->currentIndex();
        if (!current.isValid())
            return std::nullopt;
        return Cell_Block { current.row() + 1, current.column(), current.row() + 1, current.column() };
    }
    // The selection is one rectangle; its ranges still give its corners.
    Cell_Block block { Translate_Rows, Col_Mnemonic, 1, Col_Number };
    for (const QItemSelectionRange& range : selected) {
        block.top = std::min(block.top, range.top() + 1);
        block.bottom = std::max(block.bottom, range.bottom() + 1);
        block.left = std::min(block.left, range.left());
        block.right = std::max(block.right, range.right());
    }
    return block;
}

void TFTranslateTable_731::Show_Block(const Cell_Block& block)
{
    const QModelIndex first = model_->index(block.top - 1, block.left);
    QItemSelectionModel* selection = sga->selectionModel();
    // The current index moves with NoUpdate so the selection is left alone; the next call then
    // replaces the selection with the block.
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(first, model_->index(block.bottom - 1, block.right)),
        QItemSelectionModel::ClearAndSelect);
    sga->scrollTo(first);
}

void TFTranslateTable_731::Copy_Cells()
{
    if (const std::optional<Cell_Block> block = Selected_Block())
        QGuiApplication::clipboard()->setText(Clipboard_Text(Copy_Block(model_->table(), *block)));
}

void TFTranslateTable_731::Cut_Cells()
{
    // The copy runs first, while the cells still hold their texts. Emptying them is then one undo
    // step.
    Copy_Cells();
    Delete_Cells();
}

void TFTranslateTable_731::Paste_Cells()
{
    const std::optional<Cell_Block> at = Selected_Block();
    if (!at)
        return;
    // The paste starts at the selection's top left. The window then selects what was written,
    // which can be smaller than the clipboard's contents.
    if (const std::optional<Cell_Block> pasted
        = edits_->Paste(at->top, at->left, QGuiApplication::clipboard()->text()))
        Show_Block(*pasted);
}

void TFTranslateTable_731::Delete_Cells()
{
    if (const std::optional<Cell_Block> block = Selected_Block())
        edits_->Empty_Cells(*block);
}

QString TFTranslateTable_731::Csv_Folder() const
{
    // last_csv_ is the last CSV path chosen for export or import. Before any was chosen, the
    // project folder is used.
    return last_csv_.isEmpty() ? ctx_.state.Project_Dir : last_csv_;
}

void TFTranslateTable_731::Btn_ExportClick()
{
    const Shared_State& s = ctx_.state;
    // The first export offers "<project name>.csv" in the project folder; later exports offer the
    // last CSV path.
    const QString offered
        = last_csv_.isEmpty() ? Fs::join(s.Project_Dir, s.Project_Name + QStringLiteral(".csv")) : last_csv_;
    const QString path
        = file_dialogs_->save_file(this, s.Text(Text_Export_Title), offered, s.Text(Text_Csv_Filter));
    if (path.isEmpty())
        return;
    // The path is remembered before writing, so it is offered again even after a failed write.
    last_csv_ = path;
    QStringList headings;
    // These are the grid's heading entries for columns 1 to 7, without the row-number heading.
    for (int c = Col_Data_Type; c <= Col_Mnemonic; ++c)
        headings.append(s.Text(Text_First_Heading + c));
    QString reason;
    if (!Fs::write_file_atomic(path, Write_Translate_Csv(model_->table(), headings), &reason))
        ctx_.messages.error(this, s.Text(Text_Cannot_Write) + path + QLatin1Char('\n') + reason);
}

void TFTranslateTable_731::Btn_ImportClick()
{
    const Shared_State& s = ctx_.state;
    const QString path
        = file_dialogs_->open_file(this, s.Text(Text_Import_Title), Csv_Folder(), s.Text(Text_Csv_Filter));
    if (path.isEmpty())
        return;
    last_csv_ = path;
    QByteArray bytes;
    QString reason;
    if (!Fs::read_file(path, bytes, &reason)) {
        ctx_.messages.error(this, s.Text(Text_Cannot_Read) + path + QLatin1Char('\n') + reason);
        return;
    }
    Csv_Import csv = Read_Translate_Csv(bytes);
    // Each problem shows its own message and ends the import, leaving the grid unchanged.
    switch (csv.problem) {
    case Csv_Import::Problem::None:
        break;
    case Csv_Import::Problem::Not_Utf8:
        ctx_.messages.error(this, s.Text(Text_Not_Utf8) + path);
        return;
    case Csv_Import::Problem::Not_Csv:
        ctx_.messages.error(this, s.Text(Text_Not_Csv) + path + QLatin1Char('\n') + csv.reason);
        return;
    case Csv_Import::Problem::No_Rows:
        ctx_.messages.error(this, s.Text(Text_No_Rows) + path);
        return;
    }
    // Confirmation is asked only when some cell holds text, so importing into an empty grid needs
    // no question.
    if (!model_->table().Is_Empty() && !ctx_.messages.question(this, s.Text(Text_Confirm_Import)))
        return;
    // The import becomes a single undo step over all 2000 rows.
    edits_->Replace_Table(std::move(csv.table));
    Show_Block({ 1, Col_Data_Type, 1, Col_Data_Type });
    // Rows that did not fit are reported as a count, after the table is in place.
    if (csv.rows_left_out > 0)
        ctx_.messages.warning(this, s.Text(Text_Rows_Left_Out) + QString::number(csv.rows_left_out));
}

bool TFTranslateTable_731::Controllo_dati()
{
    const std::optional<Row_Error> error = Tables::Controllo_dati(model_->table());
    if (!error)
        return true;
    // The current cell moves to the "Data Type" cell of the failing row.
    sga->setCurrentIndex(model_->index(error->row - 1, Col_Data_Type));
    ctx_.messages.error(this, Row_Error_Text(ctx_.state.Language_Table, *error));
    return false;
}

void TFTranslateTable_731::Btn_InsRowClick()
{
    // Inserts at the current row, or at row 1 when there is no current cell.
    Insert_Row(Current_Row());
}

void TFTranslateTable_731::Btn_DelRowClick()
{
    const int row = Current_Row();
    // The confirmation text has the row number appended, and the row is deleted only on a yes
    // answer.
    if (ctx_.messages.question(this, ctx_.state.Text(Text_Confirm_Delete) + QString::number(row)))
        Delete_Row(row);
}

void TFTranslateTable_731::Btn_OKClick()
{
    if (!Controllo_dati())
        return;
    // On a write error the reason is shown and the dialog stays open with its edits intact.
    if (const Xml::Status saved = Write_Var(model_->table(), ctx_.state.File_Var); !saved) {
        ctx_.messages.error(this, saved.reason);
        return;
    }
    accept();
}
