#pragma once

#include <QStyledItemDelegate>

// Edits a "Data Type" cell with a drop-down of the four data types. A choice
// goes into the cell as soon as it is made; leaving the drop-down without a
// choice keeps whatever text the cell held.
class Data_Type_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
