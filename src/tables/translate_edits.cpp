/*
 * Records each change to the grid as one QUndoCommand on a QUndoStack, so it can be undone and
 * redone. Rows_Step swaps whole rows between a before copy and an after copy taken from the model.
 * Row_Move_Step replays Insert_Row or Delete_Row on the model and keeps the one row that the move
 * destroys. Typed cells arrive through the model's Cell_Edited signal, after the model already
 * holds the new text, so their step is pushed as already applied. Pastes, emptied cells and
 * imports are applied by the push itself. Every undo, and every redo after the first, emits
 * Cells_Restored with the changed block.
 */
#include "tables/translate_edits.h"

#include "tables/translate_csv.h"
#include "tables/translate_table_model.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <functional>

using namespace Tables;

namespace {

using Notify = std::function<void(const Cell_Block&)>;

// Runs a change on push (unless it has already happened, as a typed cell has)
// and reports the cells only when a step is taken again from the stack.
class Step : public QUndoCommand {
public:
    Step(Notify notify, Cell_Block block, bool applied)
        : notify_(std::move(notify))
        , block_(block)
        , skip_redo_(applied)
    {
    }

    // Every undo reports its block through notify_, which the window uses to select and scroll to
    // the restored cells.
    void undo() override
    {
        Undo();
        notify_(block_);
    }
    // QUndoStack::push calls redo once at once. For an applied step that call only clears
    // skip_redo_. For any step it runs without a report, because pushed_ is still false, so only
    // later redos from the stack call notify_.
    void redo() override
    {
        if (skip_redo_) {
            skip_redo_ = false;
        } else {
            Redo();
            if (pushed_)
                notify_(block_);
        }
        pushed_ = true;
    }

protected:
    virtual void Undo() = 0;
    virtual void Redo() = 0;

private:
    Notify notify_;
    Cell_Block block_;
    bool skip_redo_;
    bool pushed_ = false;
};

// Rows first_row to first_row + n - 1 change from before to after.
class Rows_Step : public Step {
public:
    Rows_Step(Translate_Table_Model* model, int first_row, std::vector<Translate_Row> before,
        std::vector<Translate_Row> after, Notify notify, Cell_Block block, bool applied)
        : Step(std::move(notify), block, applied)
        , model_(model)
        , first_row_(first_row)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

protected:
    void Undo() override { model_->Set_Rows(first_row_, before_); }
    void Redo() override { model_->Set_Rows(first_row_, after_); }

private:
    Translate_Table_Model* model_;
    int first_row_;
    std::vector<Translate_Row> before_;
    std::vector<Translate_Row> after_;
};

// Insert Row loses the last row's texts, Delete Row the deleted row's; undoing
// moves the rows back and puts that row in again.
class Row_Move_Step : public Step {
public:
    enum Kind { Insert, Delete };
    // The block spans the text columns 1 to 7 of num_row. lost_ is read here, before push runs
    // Redo, so it holds row 2000's texts for Insert and the deleted row's texts for Delete.
    Row_Move_Step(Translate_Table_Model* model, Kind kind, int num_row, Notify notify)
        : Step(std::move(notify), Cell_Block { num_row, Col_Data_Type, num_row, Col_Mnemonic }, false)
        , model_(model)
        , kind_(kind)
        , num_row_(num_row)
        , lost_row_(kind == Insert ? Translate_Rows : num_row)
        , lost_(model->table().row(lost_row_))
    {
    }

protected:
    // Reversing the move leaves the lost row empty: row 2000 after Delete_Row, num_row after
    // Insert_Row. Its saved texts must be set after the move, because setting them before would
    // leave them cleared or shifted one row down.
    void Undo() override
    {
        if (kind_ == Insert)
            model_->Delete_Row(num_row_);
        else
            model_->Insert_Row(num_row_);
        model_->Set_Rows(lost_row_, { lost_ });
    }
    void Redo() override
    {
        if (kind_ == Insert)
            model_->Insert_Row(num_row_);
        else
            model_->Delete_Row(num_row_);
    }

private:
    Translate_Table_Model* model_;
    Kind kind_;
    int num_row_;
    int lost_row_;
    Translate_Row lost_;
};

} // namespace

Translate_Edits::Translate_Edits(Translate_Table_Model* model, QObject* parent)
    : QObject(parent)
    , model_(model)
    , stack_(new QUndoStack(this))
{
    // When Cell_Edited arrives the model already stores the new text, so the current row is the
    // after state. The before state is that row with the old text put back. column runs 1 to 7
    // while the row array runs 0 to 6. The step is pushed as applied, so push does not set the row
    // a second time.
    connect(model_, &Translate_Table_Model::Cell_Edited, this,
        [this](int row, int column, const QString& before) {
            std::vector<Translate_Row> old_row = model_->Rows(row, 1);
            old_row[0][column - 1] = before;
            Push_Rows(
                row, model_->Rows(row, 1), Cell_Block { row, column, row, column }, std::move(old_row), true);
        });
}

void Translate_Edits::Clear()
{
    stack_->clear();
}

std::optional<Cell_Block> Translate_Edits::Paste(int row, int column, const QString& text)
{
    const Text_Block texts = Clipboard_Block(text);
    std::vector<Translate_Row> rows = Pasted_Rows(model_->table(), row, column, texts);
    if (rows.empty())
        return std::nullopt;
    // The width is that of the widest clipboard line among the rows Pasted_Rows kept. Example: at
    // column 6, a three-cell line gives right = min(6 + 3 - 1, 7) = 7, so cells past Mnemonic are
    // dropped.
    size_t width = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        width = std::max(width, texts[i].size());
    const int right = std::min(column + int(width) - 1, int(Col_Mnemonic));
    // A one-cell paste at column 0 gives right 0, which covers only the row-number column, so
    // nothing is pushed. Otherwise left is raised to column 1, so the block never includes the
    // row-number column.
    if (width == 0 || right < Col_Data_Type)
        return std::nullopt;
    const Cell_Block block { row, std::max<int>(column, Col_Data_Type), row + int(rows.size()) - 1, right };
    // The before rows are read here, ahead of the push, because the push calls Redo and overwrites
    // them.
    Push_Rows(row, std::move(rows), block, model_->Rows(row, block.rows()), false);
    return block;
}

void Translate_Edits::Empty_Cells(const Cell_Block& block)
{
    // A block lying only in the row-number column has no text to empty, so no step is pushed.
    if (block.right < Col_Data_Type)
        return;
    Push_Rows(
        block.top, Emptied_Rows(model_->table(), block), block, model_->Rows(block.top, block.rows()), false);
}

void Translate_Edits::Insert_Row(int num_row)
{
    stack_->push(new Row_Move_Step(model_, Row_Move_Step::Insert, num_row,
        [this](const Cell_Block& block) { emit Cells_Restored(block); }));
}

void Translate_Edits::Delete_Row(int num_row)
{
    stack_->push(new Row_Move_Step(model_, Row_Move_Step::Delete, num_row,
        [this](const Cell_Block& block) { emit Cells_Restored(block); }));
}

void Translate_Edits::Replace_Table(Translate_Table table)
{
    // All 2000 rows are copied, empty ones included, so a single undo brings back the whole
    // previous grid.
    std::vector<Translate_Row> after;
    after.reserve(Translate_Rows);
    for (int r = 1; r <= Translate_Rows; ++r)
        after.push_back(table.row(r));
    Push_Rows(1, std::move(after), Cell_Block { 1, Col_Data_Type, Translate_Rows, Col_Mnemonic },
        model_->Rows(1, Translate_Rows), false);
}

void Translate_Edits::Push_Rows(int first_row, std::vector<Translate_Row> after, const Cell_Block& block,
    std::vector<Translate_Row> before, bool applied)
{
    // Each step's notify emits Cells_Restored, which is how an undo or a redo reaches the window.
    stack_->push(new Rows_Step(
        model_, first_row, std::move(before), std::move(after),
        [this](const Cell_Block& b) { emit Cells_Restored(b); }, block, applied));
}
