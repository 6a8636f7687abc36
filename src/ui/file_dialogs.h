#pragma once

#include <QString>

class QWidget;

// The dialogs that let the user choose a file go through this interface, so
// tests can hand a window a path without showing a dialog.
class File_Dialogs {
public:
    virtual ~File_Dialogs() = default;

    // Modal dialog to choose an existing file, starting at path (a folder or
    // a file); empty when the user cancels.
    virtual QString open_file(
        QWidget* parent, const QString& title, const QString& path, const QString& filter);
    // Modal dialog to choose a file to write, offering path; the dialog asks
    // before an existing file is replaced. Empty when the user cancels.
    virtual QString save_file(
        QWidget* parent, const QString& title, const QString& path, const QString& filter);
};
