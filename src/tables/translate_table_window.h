#pragma once

#include "tables/translate_block.h"
#include "ui/file_dialogs.h"
#include "ui/ui_context.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QPair>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTableView;
class Translate_Edits;
class Translate_Table_Model;

// The editor of the translate table ("var.xml"): reads the file each time it
// is shown, and on OK checks the table, writes the file and closes. Between
// the two the grid takes blocks of cells from and to the clipboard and CSV
// files, and every change can be undone.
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
    Translate_Edits* edits() const { return edits_; }

    // The dialogs that choose the CSV files; the window's own by default.
    void Set_File_Dialogs(File_Dialogs& dialogs) { file_dialogs_ = &dialogs; }

    // The grid's clipboard keys: Ctrl+C, Ctrl+X, Ctrl+V and Delete.
    void Copy_Cells();
    void Cut_Cells();
    void Paste_Cells();
    void Delete_Cells();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Btn_OKClick();
    void Btn_InsRowClick();
    void Btn_DelRowClick();
    void Btn_ExportClick();
    void Btn_ImportClick();
    int Current_Row() const;
    // The selected cells (the current cell when nothing is selected).
    std::optional<Tables::Cell_Block> Selected_Block() const;
    void Show_Block(const Tables::Cell_Block& block);
    QAction* Add_Action(const char* name, int text, const QList<QKeySequence>& keys,
        Qt::ShortcutContext context, std::function<void()> run);
    QString Csv_Folder() const;

    Ui_Context& ctx_;
    Translate_Table_Model* model_ = nullptr;
    Translate_Edits* edits_ = nullptr;
    File_Dialogs own_file_dialogs_;
    File_Dialogs* file_dialogs_ = &own_file_dialogs_;
    QString last_csv_; // the file last imported or exported in this run
    QList<QPair<QAction*, int>> action_texts_; // the grid's actions and their texts
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTableView* sga = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_DelRow = nullptr;
    QPushButton* Btn_InsRow = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;
};
