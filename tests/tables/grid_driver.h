#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// Drives an editor window the way a user does: finds its parts by name,
// types into grid cells through the cell editor and clicks buttons.
struct Grid_Driver {
    QWidget* window;

    QTableView* grid() const { return window->findChild<QTableView*>(QStringLiteral("sga")); }
    QAbstractItemModel* model() const { return grid()->model(); }

    // row is 1-based as the user counts; column as the grid has it.
    QModelIndex at(int row, int column) const { return model()->index(row - 1, column); }
    QString cell(int row, int column) const { return at(row, column).data().toString(); }

    void click(const char* button) const
    {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void select(int row, int column) const { grid()->setCurrentIndex(at(row, column)); }

    // Selects the block from (top, left) to (bottom, right) as a shift-click
    // does, the current cell at its top left.
    void select_block(int top, int left, int bottom, int right) const
    {
        select(top, left);
        grid()->selectionModel()->select(
            QItemSelection(at(top, left), at(bottom, right)), QItemSelectionModel::ClearAndSelect);
    }

    // Presses a key combination in the grid.
    void press(const QKeySequence& keys) const
    {
        grid()->setFocus();
        QTest::keySequence(grid(), keys);
    }

    // Opens the cell's editor and returns it.
    QWidget* open_editor(int row, int column) const
    {
        select(row, column);
        grid()->edit(at(row, column));
        return grid()->indexWidget(at(row, column));
    }

    // Types text into a cell and confirms it with Enter, or leaves the
    // editor open as a user does who goes straight for a button.
    enum Finish { Enter, Leave_Open };
    void type(int row, int column, const QString& text, Finish finish = Enter) const
    {
        QWidget* editor = open_editor(row, column);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        if (finish == Leave_Open)
            return;
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits an Enter through a queued call.
        QCoreApplication::processEvents();
    }

    // Lets the messages that a showing posts for later appear.
    static void settle() { QCoreApplication::processEvents(); }
};
