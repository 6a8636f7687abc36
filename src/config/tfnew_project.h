#pragma once

#include "ui/window_header.h"
#include "ui/window_registry.h"

#include <QDialog>

struct Ui_Context;
class QLabel;
class QLineEdit;
class QPushButton;

// Creates a new configuration: a folder under "PROJECTS" with an empty "bin".
// On OK the new configuration is the active one.
class TFNew_Project : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    explicit TFNew_Project(Ui_Context& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;
    void Btn_OKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // Index of the message that refuses the name, or 0 when it may be created.
    int Refusal(const QString& name) const;

    Ui_Context& ctx_;
    Window_Header header_;
    QLabel* Label1 = nullptr;
    QLineEdit* E_New_Proj = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
