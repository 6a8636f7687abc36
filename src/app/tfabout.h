#pragma once

#include <QDialog>

struct Ui_Context;
class QLabel;
class QPushButton;

// The about box: software name, code, version and document code, and a link
// to the maker's home page.
class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(Ui_Context& ctx, QWidget* parent = nullptr);

    void Label4Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    Ui_Context& ctx_;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
};
