/*
 * Each call opens Qt's static file dialog modally over parent and hands back its chosen path
 * unchanged.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>

QString File_Dialogs::open_file(
    QWidget* parent, const QString& title, const QString& path, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, path, filter);
}

QString File_Dialogs::save_file(
    QWidget* parent, const QString& title, const QString& path, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}
