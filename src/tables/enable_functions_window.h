#pragma once

#include "ui/ui_context.h"
#include "ui/window_registry.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class Enable_Functions_Model;

// The editor of the enabled Modbus functions ("EnableFunctions.xml"): reads
// the file each time it is shown, and on OK writes all eleven rows and closes.
class TFEnableFunctions : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    explicit TFEnableFunctions(Ui_Context& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;

    // Fills the grid from "EnableFunctions.xml" over the defaults (every
    // function on); runs on every showing.
    void FormShow();

    Enable_Functions_Model* model() const { return model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Btn_OKClick();

    Ui_Context& ctx_;
    Enable_Functions_Model* model_ = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTableView* sga = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
