#pragma once

#include "ui/ui_context.h"
#include "ui/window_registry.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class Translate_Table_Model;

// The editor of the translate table ("var.xml"): reads the file each time it
// is shown, and on OK checks the table, writes the file and closes.
class TFTranslateTable_731 : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    explicit TFTranslateTable_731(Ui_Context& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;

    // Fills the grid from "var.xml"; runs on every showing.
    void FormShow();

    // The grid's rows move by one from Num_Row (1 to 2000); see Translate_Table.
    void Insert_Row(int Num_Row);
    void Delete_Row(int Num_Row);

    // True when the used part of the grid passes the row checks; otherwise the
    // first failing row is reported in an error box and becomes current.
    bool Controllo_dati();

    Translate_Table_Model* model() const { return model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Btn_OKClick();
    void Btn_InsRowClick();
    void Btn_DelRowClick();
    int Current_Row() const;

    Ui_Context& ctx_;
    Translate_Table_Model* model_ = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTableView* sga = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_DelRow = nullptr;
    QPushButton* Btn_InsRow = nullptr;
};
