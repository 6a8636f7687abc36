#pragma once

#include "tables/translate_block.h"

#include <QObject>

#include <optional>

class QUndoStack;
class Translate_Table_Model;

// Every change the user makes to the translate table's grid, kept as steps
// that can be undone and redone: a typed cell (taken from the model as the
// editor commits it), a paste, emptied cells, an inserted or deleted row, an
// imported file. Each is one step however many cells it touches.
class Translate_Edits : public QObject {
    Q_OBJECT
public:
    explicit Translate_Edits(Translate_Table_Model* model, QObject* parent = nullptr);

    QUndoStack* stack() const { return stack_; }

    // Forgets every step: the grid has been filled anew.
    void Clear();

    // Pastes clipboard text (tab-separated rows) with its top left cell at
    // (row, column); see Pasted_Rows. The cells it covers inside the grid,
    // none when it holds nothing or lands outside.
    std::optional<Tables::Cell_Block> Paste(int row, int column, const QString& text);

    // Empties the text cells of block; the row numbers stay.
    void Empty_Cells(const Tables::Cell_Block& block);

    void Insert_Row(int num_row);
    void Delete_Row(int num_row);

    // Replaces every row of the grid.
    void Replace_Table(Tables::Translate_Table table);

signals:
    // A step has been undone or redone again; block holds the cells it
    // changed, to be shown to the user.
    void Cells_Restored(const Tables::Cell_Block& block);

private:
    void Push_Rows(int first_row, std::vector<Tables::Translate_Row> after, const Tables::Cell_Block& block,
        std::vector<Tables::Translate_Row> before, bool applied);

    Translate_Table_Model* model_;
    QUndoStack* stack_;
};
