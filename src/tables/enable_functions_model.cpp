/*
 * Presents an Enabled_Functions table as an eleven-row, three-column Qt model. Grid row i maps to
 * table row i + 1; column 0 shows the label from labels_, column 1 a check box over the "Y"/"N"
 * text, and column 2 the mnemonic. Edits from the view come back through setData, which writes
 * into functions_, so functions() holds what the grid shows. Headings and labels are separate
 * lists, set through Set_Headings and Set_Labels.
 */
#include "tables/enable_functions_model.h"

#include "tables/display_text.h"

using namespace Tables;

Enable_Functions_Model::Enable_Functions_Model(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int Enable_Functions_Model::rowCount(const QModelIndex& parent) const
{
    // Flat table: only the invisible root has children, so any valid parent gets zero rows.
    return parent.isValid() ? 0 : Function_Rows;
}

int Enable_Functions_Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant Enable_Functions_Model::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Table rows are 1-based and grid rows 0-based: grid row 7 reads table row 8, the row of code
    // 15.
    const Function_Row_Texts& row = functions_.row(index.row() + 1);
    switch (index.column()) {
    case Col_Function:
        if (role == Qt::DisplayRole)
            return labels_.value(index.row());
        break;
    case Col_Enable:
        if (role == Qt::DisplayRole)
            return row.enabled;
        if (role == Qt::CheckStateRole)
            return Is_Enabled(row.enabled) ? Qt::Checked : Qt::Unchecked;
        break;
    case Col_Mnemonic:
        if (role == Qt::DisplayRole)
            return Display_Text(row.mnemonic);
        if (role == Qt::EditRole)
            return row.mnemonic;
        break;
    }
    return {};
}

bool Enable_Functions_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Function_Row_Texts& row = functions_.row(index.row() + 1);
    if (index.column() == Col_Enable && role == Qt::CheckStateRole) {
        // Any state but Qt::Checked, including Qt::PartiallyChecked, stores "N", so the text stays
        // one of the two values Is_Enabled distinguishes.
        row.enabled = value.toInt() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N");
        emit dataChanged(index, index, { Qt::DisplayRole, Qt::CheckStateRole });
        return true;
    }
    if (index.column() == Col_Mnemonic && role == Qt::EditRole) {
        row.mnemonic = value.toString();
        emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
        return true;
    }
    return false;
}

Qt::ItemFlags Enable_Functions_Model::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case Col_Enable:
        return base | Qt::ItemIsUserCheckable;
    case Col_Mnemonic:
        return base | Qt::ItemIsEditable;
    default:
        return base;
    }
}

QVariant Enable_Functions_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // A section beyond the heading list, such as with fewer than three headings, gets no heading.
    return section >= 0 && section < headings_.size() ? headings_[section] : QVariant();
}

void Enable_Functions_Model::Set_Headings(const QStringList& headings)
{
    headings_ = headings;
    // Headings live outside functions_, so only the header over columns 0 to 2 is told to repaint.
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

void Enable_Functions_Model::Set_Labels(const QStringList& labels)
{
    labels_ = labels;
    emit dataChanged(index(0, Col_Function), index(Function_Rows - 1, Col_Function), { Qt::DisplayRole });
}

void Enable_Functions_Model::Set_Functions(Enabled_Functions functions)
{
    beginResetModel();
    functions_ = std::move(functions);
    endResetModel();
}
