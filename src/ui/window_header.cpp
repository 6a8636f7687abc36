/*
 * Builds the pieces that windows share: the coloured header strip, named buttons and plain-text
 * labels, and the dialog layout that stacks them. The strip gets its own palette, so both labels,
 * as its children, inherit white text on the dark background.
 */
#include "ui/window_header.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Window_Header Make_Window_Header(QWidget* parent, const QString& sw_code)
{
    Window_Header h;
    h.strip = new QWidget(parent);
    h.strip->setObjectName(QStringLiteral("Header"));
    // Without auto fill the strip's Window colour would not be painted behind the labels.
    h.strip->setAutoFillBackground(true);
    QPalette pal = h.strip->palette();
    pal.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    pal.setColor(QPalette::WindowText, Qt::white);
    h.strip->setPalette(pal);

    auto* layout = new QVBoxLayout(h.strip);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(2);

    h.L_SW_Code = new QLabel(sw_code, h.strip);
    h.L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    h.L_SW_Code->setTextFormat(Qt::PlainText);
    QFont big = h.L_SW_Code->font();
    // 1.8 times the inherited size, so the code grows with the user's font.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    h.L_SW_Code->setFont(big);

    h.L_SW_Desc = new QLabel(h.strip);
    h.L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    h.L_SW_Desc->setTextFormat(Qt::PlainText);
    QFont desc = h.L_SW_Desc->font();
    desc.setBold(true);
    h.L_SW_Desc->setFont(desc);

    layout->addWidget(h.L_SW_Code);
    layout->addWidget(h.L_SW_Desc);
    return h;
}

QPushButton* Make_Dialog_Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* Make_Plain_Label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QVBoxLayout* Lay_Out_Dialog(
    QWidget* window, const Window_Header& header, std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The header keeps its own height; the content layout, with stretch 1, takes all spare height.
    layout->addWidget(header.strip);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(content, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 12);
    // The stretch before the buttons pushes them to the right end, in the order given.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    layout->addLayout(row);
    // The caller fills this layout; it lives under window's top layout.
    return content;
}
