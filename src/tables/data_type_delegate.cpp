/*
 * A table delegate whose editor is a drop-down of the data type texts; it writes a choice into the
 * model as soon as the user picks one.
 */
#include "tables/data_type_delegate.h"

#include "tables/translate_table.h"

#include <QComboBox>

QWidget* Data_Type_Delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("CB_Data_Type"));
    combo->addItems(Tables::Data_Type_Items());
    // createEditor is const, but emitting the delegate's signals needs a non-const object.
    auto* self = const_cast<Data_Type_Delegate*>(this);
    // activated fires only on a user's pick, so loading the editor data does not commit anything.
    connect(combo, &QComboBox::activated, self, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void Data_Type_Delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Codes are shifted down by one, so code 1 selects the first entry.
    combo->setCurrentIndex(Tables::Data_Type_Code(index.data(Qt::EditRole).toString()) - 1);
}

void Data_Type_Delegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* combo = static_cast<QComboBox*>(editor);
    // Position -1 (nothing chosen) leaves the cell's text untouched.
    if (combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}
