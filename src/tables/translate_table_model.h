#pragma once

#include "tables/translate_table.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The translate table as the grid shows it: 2000 rows of eight columns, the
// first of which shows the row number and is not editable.
class Translate_Table_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Translate_Table_Model(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The eight column headings.
    void Set_Headings(const QStringList& headings);

    // Replaces every cell at once; views see a single reset.
    void Set_Table(Tables::Translate_Table table);
    const Tables::Translate_Table& table() const { return table_; }

    // Move texts between the fixed rows (1 to 2000); see Translate_Table.
    void Insert_Row(int num_row);
    void Delete_Row(int num_row);

    // Rows first_row to first_row + count - 1, and their replacement; views
    // see one change over the rows.
    std::vector<Tables::Translate_Row> Rows(int first_row, int count) const;
    void Set_Rows(int first_row, std::vector<Tables::Translate_Row> rows);

signals:
    // A cell changed through setData, the way a view's editor changes it;
    // before is its text until then. The other changes above do not report.
    void Cell_Edited(int row, int column, const QString& before);

private:
    void Rows_Changed_From(int num_row);

    Tables::Translate_Table table_;
    QStringList headings_;
};
