#pragma once

#include "ui/window_header.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QStringList>

struct Ui_Context;
class QLabel;
class QListWidget;
class QPushButton;

// Lists the configurations under "PROJECTS" and lets the user choose one.
class TFOpenConf : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    explicit TFOpenConf(Ui_Context& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;

    // The name chosen; it keeps its value from one showing to the next.
    const QString& Name_Conf() const { return name_conf_; }

    void Load_Existing_Configuration();
    // Index in the list of the first name equal to snc when the letters a to
    // z are compared without regard to case; -1 when there is none.
    int Search_Open_Conf(const QString& snc) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ListBox1Click();

    Ui_Context& ctx_;
    Window_Header header_;
    QStringList SL;
    QString name_conf_;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
