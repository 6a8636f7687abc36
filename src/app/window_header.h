#pragma once

#include <QString>

class QLabel;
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
