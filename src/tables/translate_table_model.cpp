/*
 * Presents the Translate_Table as a Qt table model. Model row r is table row r + 1, column 0 shows
 * the row number, and columns 1 to 7 are the texts. Edits made through setData emit Cell_Edited
 * for the undo history. Set_Table, Set_Rows and the row moves change the table without that signal
 * and inform views only by a reset or by dataChanged.
 */
#include "tables/translate_table_model.h"

#include "tables/display_text.h"

using namespace Tables;

Translate_Table_Model::Translate_Table_Model(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int Translate_Table_Model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Translate_Rows;
}

int Translate_Table_Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Translate_Columns;
}

QVariant Translate_Table_Model::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row() + 1;
    const int column = index.column();
    // Column 0 is answered here for display and edit, so table_.cell, whose columns start at 1, is
    // never read with column 0.
    if (column == Col_Number && (role == Qt::DisplayRole || role == Qt::EditRole))
        return QString::number(row);
    if (role == Qt::DisplayRole)
        return Display_Text(table_.cell(row, column));
    if (role == Qt::EditRole)
        return table_.cell(row, column);
    if (role == Qt::TextAlignmentRole && column == Col_Number)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

bool Translate_Table_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The row-number column cannot be written.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || index.column() == Col_Number)
        return false;
    const int row = index.row() + 1;
    const QString text = value.toString();
    QString before = table_.cell(row, index.column());
    // Writing the same text is accepted but emits nothing, so no empty undo step is created.
    if (before != text) {
        // The table is updated before Cell_Edited is emitted. Translate_Edits reads the changed
        // row from the model as the after state and puts before back only into its own copy.
        table_.set_cell(row, index.column(), text);
        emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
        emit Cell_Edited(row, index.column(), before);
    }
    return true;
}

Qt::ItemFlags Translate_Table_Model::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == Col_Number ? base : base | Qt::ItemIsEditable;
}

QVariant Translate_Table_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // Headings are indexed by column, so a list shorter than the column count leaves the later
    // columns without a heading.
    return section >= 0 && section < headings_.size() ? headings_[section] : QVariant();
}

void Translate_Table_Model::Set_Headings(const QStringList& headings)
{
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, Translate_Columns - 1);
}

void Translate_Table_Model::Set_Table(Translate_Table table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void Translate_Table_Model::Insert_Row(int num_row)
{
    table_.Insert_Row(num_row);
    Rows_Changed_From(num_row);
}

void Translate_Table_Model::Delete_Row(int num_row)
{
    table_.Delete_Row(num_row);
    Rows_Changed_From(num_row);
}

void Translate_Table_Model::Rows_Changed_From(int num_row)
{
    // A row move shifts every row from num_row to 2000, so one dataChanged covers all of them.
    emit dataChanged(index(num_row - 1, Col_Data_Type), index(Translate_Rows - 1, Col_Mnemonic),
        { Qt::DisplayRole, Qt::EditRole });
}

std::vector<Translate_Row> Translate_Table_Model::Rows(int first_row, int count) const
{
    std::vector<Translate_Row> rows;
    rows.reserve(count);
    for (int r = first_row; r < first_row + count; ++r)
        rows.push_back(table_.row(r));
    return rows;
}

void Translate_Table_Model::Set_Rows(int first_row, std::vector<Translate_Row> rows)
{
    // An empty list returns here; otherwise the signal below would get an inverted range, with
    // last_row one above first_row.
    if (rows.empty())
        return;
    const int last_row = first_row + int(rows.size()) - 1;
    // Each given row is moved into the table, starting at first_row.
    for (int r = first_row; r <= last_row; ++r)
        table_.set_row(r, std::move(rows[r - first_row]));
    emit dataChanged(index(first_row - 1, Col_Data_Type), index(last_row - 1, Col_Mnemonic),
        { Qt::DisplayRole, Qt::EditRole });
}
