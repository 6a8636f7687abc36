#pragma once

#include "tables/enabled_functions.h"

#include <QAbstractTableModel>
#include <QStringList>

// The enabled functions as the grid shows them: eleven rows of the function's
// label, a check box whose text is "Y" or "N", and the user's mnemonic.
class Enable_Functions_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Col_Function = 0, Col_Enable = 1, Col_Mnemonic = 2, Columns = 3 };

    explicit Enable_Functions_Model(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The three column headings and the eleven function labels.
    void Set_Headings(const QStringList& headings);
    void Set_Labels(const QStringList& labels);

    // Replaces the "Enable" and "Mnemonic" cells at once (a single reset).
    void Set_Functions(Tables::Enabled_Functions functions);
    const Tables::Enabled_Functions& functions() const { return functions_; }

private:
    Tables::Enabled_Functions functions_;
    QStringList headings_;
    QStringList labels_;
};
