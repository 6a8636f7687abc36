#include "ui/message_boxes.h"

#include <QMessageBox>

namespace {

QString Box_Title(QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QString();
}

// Box texts are language texts and file names, never markup: a message box
// left to guess would lay a "<" in a translation out as HTML.
QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button)
{
    QMessageBox box(icon, Box_Title(parent), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void Message_Boxes::error(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Message_Boxes::warning(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Message_Boxes::information(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool Message_Boxes::question(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
