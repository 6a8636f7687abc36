#include "ui/message_boxes.h"

#include <QMessageBox>

namespace {

QString Box_Title(QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QString();
}

} // namespace

void Message_Boxes::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, Box_Title(parent), text, QMessageBox::Ok);
}

void Message_Boxes::warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, Box_Title(parent), text, QMessageBox::Ok);
}

void Message_Boxes::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, Box_Title(parent), text, QMessageBox::Ok);
}

bool Message_Boxes::question(QWidget* parent, const QString& text)
{
    return QMessageBox::question(
               parent, Box_Title(parent), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
