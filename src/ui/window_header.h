#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;
class QVBoxLayout;

// The header strip every window shows at its top: the large software code
// (L_SW_Code) and a description line (L_SW_Desc) beneath it.
struct Window_Header {
    QWidget* strip = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
};

Window_Header Make_Window_Header(QWidget* parent, const QString& sw_code);

// A named push button of a dialog.
QPushButton* Make_Dialog_Button(QWidget* parent, const char* name);

// A named label that shows its text as plain text (a language text or a
// user's text is never read as markup).
QLabel* Make_Plain_Label(QWidget* parent, const QString& name);

// The plain dialog layout: the header strip on top, then the returned content
// layout (with margins), then the row of buttons on the right. The caller adds
// its widgets to the content layout.
QVBoxLayout* Lay_Out_Dialog(
    QWidget* window, const Window_Header& header, std::initializer_list<QPushButton*> buttons);
