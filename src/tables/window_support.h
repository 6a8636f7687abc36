#pragma once

#include <QString>

#include <functional>

class QAbstractItemModel;
class QBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace Tables {

// A button of an editor window. Enter in the grid must not confirm the window,
// so no button is a default one.
QPushButton* Make_Button(QWidget* parent, const char* name);

// The grid "sga" over model: one cell selected at a time, rows of fixed
// height (measuring contents row by row is slow on big tables), and no row
// header, since the first column says what each row is.
QTableView* Make_Grid(QWidget* parent, QAbstractItemModel* model);

// The editor layout: the header strip on top, the grid, the row of buttons.
void Lay_Out_Editor(QWidget* window, QWidget* header, QTableView* grid, QBoxLayout* buttons);

// Runs report once the event loop is back, so a message about the loading
// stands over the window that has just appeared rather than before it.
void After_Show(QWidget* window, std::function<void()> report);

} // namespace Tables
