/*
 * Drives the translate table window end to end with Qt Test. Each test gets a fresh Test_Env with
 * project "Plant" open, a new window, fake file dialogs and a Grid_Driver. It then may write
 * var.xml, shows the window, and acts through button clicks, key sequences and cell edits. Checks
 * read the grid through the driver, which counts rows from 1 as the number column shows them. They
 * also read the model's table, the messages the environment recorded, and the bytes left in
 * var.xml or in an exported file. Window, environment and fake dialogs are all replaced in init,
 * so no state carries from one test function to the next.
 */
#include "grid_driver.h"
#include "support/test_env.h"
#include "table_files.h"
#include "tables/translate_check.h"
#include "tables/translate_table_model.h"
#include "tables/translate_table_window.h"
#include "tables/var_document.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>

using namespace Tables;

namespace {

// Rows 1 to count with Mnemonic "r<n>", valid for the check.
Translate_Table Rows_Named(int count)
{
    Translate_Table table;
    // Columns are filled in grid order after the number column: data type, slave ID TCP (the row
    // number), address TCP, slave ID, address, NPoint and mnemonic. For row 1 the copy test sees
    // this as 1, Holding Register, 1, 0, 1, 100, 10, r1.
    for (int r = 1; r <= count; ++r)
        table.set_row(r,
            { QStringLiteral("Holding Register"), QString::number(r), QStringLiteral("0"),
                QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"),
                QStringLiteral("r%1").arg(r) });
    return table;
}

// A CSV file of rows 1 to count as a spreadsheet program saves it, semicolons
// and a byte order mark; row r has Mnemonic "c<r>".
QByteArray Csv_Rows(int count)
{
    // The byte order mark and the header are separate literals because a hex escape takes every
    // hex digit that follows it. The header starts with D and a, both hex digits, which would
    // otherwise be read into the escape.
    QByteArray bytes = "\xEF\xBB\xBF"
                       "Data Type;Slave ID TCP;Address TCP;Slave ID;Address;NPoint;Mnemonic\r\n";
    for (int r = 1; r <= count; ++r)
        bytes += "coil status;" + QByteArray::number(r % 247 + 1) + ";0;1;100;10;c" + QByteArray::number(r)
            + "\r\n";
    return bytes;
}

} // namespace

class Translate_Table_Window_Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Test_Env> env;
    // Rebuilt in init for each test function and destroyed in cleanup before the environment.
    std::unique_ptr<TFTranslateTable_731> window;
    // Reset in init. Tests set next_open or next_save on this member and read titles from it after
    // a click, so the window is expected to use the dialogs handed to it in init.
    Fake_File_Dialogs files;
    // Built without a window; init points it at each new window.
    Grid_Driver ui { nullptr };

    // The model's backing table, used where whole rows or tables are compared rather than single
    // cell texts.
    const Translate_Table& grid_table() const { return window->model()->table(); }

    // A fixed name, so each Import within one test overwrites the file of the one before.
    QString Csv_Path() const { return QDir(env->state.Dir_Exe).filePath(QStringLiteral("rows.csv")); }

    // Imports bytes through the Import button as a CSV file the user picks.
    void Import(const QByteArray& bytes)
    {
        // The file and the dialog's answer must both be in place before the click, since the click
        // is what opens the dialog and reads the file.
        Write_Bytes(Csv_Path(), bytes);
        files.next_open = Csv_Path();
        ui.click("Btn_Import");
    }

    // Writes var.xml (when given) and shows the window as the main window does.
    void Show(const std::optional<Translate_Table>& file = std::nullopt)
    {
        // Without a table nothing is written, so the window reads whatever var.xml already holds:
        // nothing in a fresh environment, or bytes the test wrote itself.
        if (file)
            QVERIFY(Write_Var(*file, env->state.File_Var));
        window->show();
        Grid_Driver::settle();
    }

private slots:
    // Qt Test calls this before every test function. The project is opened before the window is
    // built from env->ctx, and the fake dialogs are handed over before the driver starts using the
    // window.
    void init()
    {
        env = std::make_unique<Test_Env>();
        env->open_project(QStringLiteral("Plant"));
        window = std::make_unique<TFTranslateTable_731>(env->ctx);
        files = Fake_File_Dialogs {};
        window->Set_File_Dialogs(files);
        ui.window = window.get();
    }
    void cleanup()
    {
        // The window was built from env->ctx, so it goes first, while that environment still
        // exists.
        window.reset();
        env.reset();
    }

    void showsTextsAndAnEmptyGridWithoutAFile()
    {
        Show();
        QCOMPARE(window->windowTitle(), env->state.Text(162));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Code"))->text(), env->state.SW_Code);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Desc"))->text(), env->state.Text(163));
        // Header c shows text 168 + c, so the third column shows text 170. The grid has
        // Translate_Rows rows, numbered 1 to 2000, even when no file exists.
        for (int c = 0; c < Translate_Columns; ++c)
            QCOMPARE(ui.model()->headerData(c, Qt::Horizontal).toString(), env->state.Text(168 + c));
        QCOMPARE(ui.model()->rowCount(), Translate_Rows);
        QCOMPARE(ui.cell(1, Col_Number), QStringLiteral("1"));
        QCOMPARE(ui.cell(2000, Col_Number), QStringLiteral("2000"));
        // An empty grid shows no default values: slave ID TCP of row 1 is blank, although a
        // missing TCP_ADD_DEV attribute in var.xml reads as 1.
        QCOMPARE(ui.cell(1, Col_Slave_Id_Tcp), QString());
        QVERIFY(env->messages.errors.isEmpty());
        QVERIFY(env->messages.warnings.isEmpty());
    }

    void everyShowingStartsFromTheFile()
    {
        // Cancel rejects the dialog and drops the edit. The second Show writes nothing, so "r1"
        // comes back from the file written here.
        Show(Rows_Named(1));
        ui.type(1, Col_Mnemonic, QStringLiteral("edited"));
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("edited"));
        ui.click("Btn_Cancel");
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());

        Show();
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
    }

    void dataTypeChoiceSetsTheCell()
    {
        Show(Rows_Named(1));
        // For the data type column open_editor yields a combo box with four items.
        auto* combo = qobject_cast<QComboBox*>(ui.open_editor(1, Col_Data_Type));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentText(), QStringLiteral("Holding Register"));
        // Down changes the cell at once, and the editor closes, leaving no index widget on the
        // cell.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(ui.cell(1, Col_Data_Type), QStringLiteral("Input Register"));
        QVERIFY(!ui.grid()->indexWidget(ui.at(1, Col_Data_Type)));

        // Row 2 is empty, so the combo has no current item (-1), and Down selects the first item,
        // Coil Status.
        combo = qobject_cast<QComboBox*>(ui.open_editor(2, Col_Data_Type));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), -1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(ui.cell(2, Col_Data_Type), QStringLiteral("Coil Status"));
    }

    void insertMovesRowsDownWithoutAsking()
    {
        Show(Rows_Named(3));
        // Inserting at the selected row 2 asks nothing, empties row 2 and moves r2 and r3 down one
        // row. The number column shows positions, so row 2 still reads 2.
        ui.select(2, Col_Address);
        ui.click("Btn_InsRow");
        QVERIFY(env->messages.questions.isEmpty());
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
        QCOMPARE(ui.cell(2, Col_Mnemonic), QString());
        QCOMPARE(ui.cell(2, Col_Data_Type), QString());
        QCOMPARE(ui.cell(3, Col_Mnemonic), QStringLiteral("r2"));
        QCOMPARE(ui.cell(4, Col_Mnemonic), QStringLiteral("r3"));
        QCOMPARE(ui.cell(2, Col_Number), QStringLiteral("2"));
    }

    void insertAndDeleteAtTheLastRowOnlyEmptyIt()
    {
        // With all 2000 rows filled, an insert at row 2000 has nowhere to move r2000, so it only
        // empties the last row and leaves row 1999 as it was.
        Show(Rows_Named(Translate_Rows));
        ui.select(2000, Col_Data_Type);
        ui.click("Btn_InsRow");
        QCOMPARE(ui.cell(1999, Col_Mnemonic), QStringLiteral("r1999"));
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QString());

        // setData on the model fills the cell without an editor. The delete below asks with text
        // 184 followed by the row number; answered yes, it empties row 2000 without moving any
        // row.
        ui.model()->setData(ui.at(2000, Col_Mnemonic), QStringLiteral("last"));
        env->messages.setNextAnswer(true);
        ui.click("Btn_DelRow");
        QCOMPARE(env->messages.questions, QStringList { env->state.Text(184) + "2000" });
        QCOMPARE(ui.cell(1999, Col_Mnemonic), QStringLiteral("r1999"));
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QString());
    }

    void deleteAsksFirst()
    {
        // Every delete asks first, so two deletes record two questions. No leaves row 2 as it is;
        // yes removes it, moves r3 up and leaves row 3 empty.
        Show(Rows_Named(3));
        ui.select(2, Col_Mnemonic);
        env->messages.setNextAnswer(false);
        ui.click("Btn_DelRow");
        QCOMPARE(env->messages.questions, QStringList { env->state.Text(184) + "2" });
        QCOMPARE(ui.cell(2, Col_Mnemonic), QStringLiteral("r2"));

        env->messages.setNextAnswer(true);
        ui.click("Btn_DelRow");
        QCOMPARE(env->messages.questions.size(), 2);
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
        QCOMPARE(ui.cell(2, Col_Mnemonic), QStringLiteral("r3"));
        QCOMPARE(ui.cell(3, Col_Mnemonic), QString());
    }

    // Cells are written as typed, the leading blank and the hex prefix included, and the data type
    // is written as its code, so Coil Status becomes 1. The mnemonic's editor is still open when
    // OK is clicked, yet "a  b" reaches the file, so OK takes the open editor's text too.
    void okWritesTheTypedTableAndCloses()
    {
        Show();
        auto* combo = qobject_cast<QComboBox*>(ui.open_editor(1, Col_Data_Type));
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down);
        ui.type(1, Col_Slave_Id_Tcp, QStringLiteral(" 12"));
        ui.type(1, Col_Address_Tcp, QStringLiteral("0x10"));
        ui.type(1, Col_Slave_Id, QStringLiteral("247"));
        ui.type(1, Col_Address, QStringLiteral("65535"));
        ui.type(1, Col_NPoint, QStringLiteral("255"));
        ui.type(1, Col_Mnemonic, QStringLiteral("a  b"), Grid_Driver::Leave_Open);
        ui.click("Btn_OK");

        QVERIFY(env->messages.errors.isEmpty());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
        QCOMPARE(Read_Bytes(env->state.File_Var),
            QByteArray("<TCP_TO_RTU><row DATA_TYPE=\"1\" TCP_ADD_DEV=\" 12\" TCP_ADDRESS=\"0x10\" "
                       "RTU_ADD_DEV=\"247\" RTU_ADDRESS=\"65535\" N_POINT=\"255\" MNEMONIC=\"a  b\"/>"
                       "</TCP_TO_RTU><!--SW_VERSION = 2.505-->"));
    }

    void okKeepsTheWindowOpenOnTheFirstError()
    {
        Translate_Table file = Rows_Named(3);
        // A trailing blank makes row 2's slave ID TCP fail the check, while a leading blank, as in
        // okWritesTheTypedTableAndCloses, passes.
        file.set_cell(2, Col_Slave_Id_Tcp, QStringLiteral("12 "));
        Show(file);
        const QByteArray before = Read_Bytes(env->state.File_Var);
        ui.type(3, Col_NPoint, QStringLiteral("128"));
        // OK reports only the first failing row and keeps the window open. It makes row 2 current
        // (model row 1) and keeps the unsaved edit of row 3, and var.xml is not rewritten.
        ui.click("Btn_OK");

        QCOMPARE(env->messages.errors,
            QStringList { Row_Error_Text(env->state.Language_Table, { 2, Text_Bad_Slave_Id_Tcp }) });
        QVERIFY(window->isVisible());
        QCOMPARE(ui.grid()->currentIndex().row(), 1);
        QCOMPARE(ui.cell(3, Col_NPoint), QStringLiteral("128"));
        QCOMPARE(Read_Bytes(env->state.File_Var), before);
    }

    void unknownDataTypeShowsEmptyAndFailsOnOk()
    {
        // Var_Row's first argument becomes DATA_TYPE. Code 7 has no drop-down text, so the cell
        // shows empty and OK reports a bad data type for row 1.
        Write_Bytes(env->state.File_Var, "<TCP_TO_RTU>" + Var_Row(7, "1") + "</TCP_TO_RTU>");
        Show();
        QCOMPARE(ui.cell(1, Col_Data_Type), QString());
        ui.click("Btn_OK");
        QCOMPARE(env->messages.errors,
            QStringList { Row_Error_Text(env->state.Language_Table, { 1, Text_Bad_Data_Type }) });
        QVERIFY(window->isVisible());
    }

    void brokenFileIsReportedAndTheRowsBeforeItShown()
    {
        // The second row lacks TCP_ADD_DEV, which reads as 1 when missing, and N_POINT, which is
        // required. Loading stops there, so only row 1 is shown, and the one error names row 2 and
        // N_POINT.
        Write_Bytes(env->state.File_Var,
            "<TCP_TO_RTU>" + Var_Row(1, "1", "first")
                + "<row DATA_TYPE=\"1\" TCP_ADDRESS=\"0\" RTU_ADD_DEV=\"1\" RTU_ADDRESS=\"0\" "
                  "MNEMONIC=\"\"/>"
                + Var_Row(1, "3") + "</TCP_TO_RTU>");
        Show();
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("Row 2 ")));
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("N_POINT")));
        QVERIFY(window->isVisible());
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("first"));
        QCOMPARE(ui.cell(2, Col_Slave_Id_Tcp), QString());
        QCOMPARE(ui.cell(3, Col_Slave_Id_Tcp), QString());
    }

    void fileThatIsNotWellFormedIsReported()
    {
        // The unclosed tag makes the whole file unreadable: the error names var.xml, and not even
        // the complete first row is shown.
        Write_Bytes(env->state.File_Var, "<TCP_TO_RTU>" + Var_Row(1, "1") + "<row ");
        Show();
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("var.xml")));
        QVERIFY(window->isVisible());
        QCOMPARE(ui.cell(1, Col_Slave_Id_Tcp), QString());
    }

    void rowsPastTheGridAreAnnouncedAndDroppedOnOk()
    {
        // The file holds 2002 rows, with mnemonic r. The grid takes 2000 and the warning counts
        // the 2 left over. OK writes only the 2000 shown, so reading the file back leaves nothing
        // out.
        QByteArray bytes = "<TCP_TO_RTU>";
        for (int r = 1; r <= Translate_Rows + 2; ++r)
            bytes += Var_Row(1, "1", QByteArray::number(r));
        Write_Bytes(env->state.File_Var, bytes + "</TCP_TO_RTU>");
        Show();
        QCOMPARE(env->messages.warnings.size(), 1);
        QVERIFY(env->messages.warnings[0].contains(QStringLiteral(" 2 more rows")));
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QStringLiteral("2000"));

        ui.click("Btn_OK");
        QCOMPARE(window->result(), int(QDialog::Accepted));
        const Var_Load reread = Read_Var(env->state.File_Var);
        QCOMPARE(reread.rows_not_loaded, 0);
        QCOMPARE(reread.table.cell(2000, Col_Mnemonic), QStringLiteral("2000"));
    }

    void saveFailureIsReportedAndTheWindowStays()
    {
        // A folder where the file should be: reading finds no file, writing fails.
        QVERIFY(QDir().mkpath(env->state.File_Var));
        Show();
        QVERIFY(env->messages.errors.isEmpty());
        // Row 1 is filled cell by cell through the model so that the check passes and OK fails
        // only at writing. The error text is not blank, the window stays open and the grid keeps
        // the row.
        for (int c = Col_Data_Type; c <= Col_Mnemonic; ++c)
            ui.model()->setData(ui.at(1, c), Rows_Named(1).cell(1, c));
        ui.click("Btn_OK");
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(!env->messages.errors[0].trimmed().isEmpty());
        QVERIFY(window->isVisible());
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
    }

    void showsTheCsvButtons()
    {
        Show();
        // Export shows text 740 and Import shows text 741.
        for (const auto& [name, text] :
            { std::pair { "Btn_Export", 740 }, std::pair { "Btn_Import", 741 } }) {
            auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), env->state.Text(text));
        }
    }

    void copiedBlockPastedElsewhereGivesTheSameCells()
    {
        Translate_Table file = Rows_Named(3);
        file.set_cell(2, Col_Mnemonic, QStringLiteral("tab\there, \"quoted\"\nnext line"));
        file.set_cell(3, Col_Slave_Id_Tcp, QStringLiteral(" 3"));
        Show(file);
        // Row 2's mnemonic holds a tab, quotes and a line break. The copied block includes the
        // number column and is pasted at row 11's number cell. Rows 11 to 13 come back equal to
        // rows 1 to 3, the number column still shows 11, and row 14 stays empty.
        ui.select_block(1, Col_Number, 3, Col_Mnemonic);
        ui.press(QKeySequence::Copy);
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QStringLiteral("1\tHolding Register\t1\t0\t1\t100\t10\tr1\n2\t")));

        ui.select(11, Col_Number);
        ui.press(QKeySequence::Paste);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(grid_table().row(11 + r), file.row(1 + r));
        QCOMPARE(ui.cell(11, Col_Number), QStringLiteral("11"));
        QCOMPARE(grid_table().row(14), Translate_Row {});
        // The pasted cells are selected, the first of them current.
        QCOMPARE(ui.grid()->currentIndex(), ui.at(11, Col_Data_Type));
        QVERIFY(ui.grid()->selectionModel()->isSelected(ui.at(13, Col_Mnemonic)));
    }

    void pasteIsClippedAtTheGridsEdgesAndOneStep()
    {
        Show();
        // The first two lines carry an eighth field past Mnemonic, and the third line falls past
        // row 2000. Pasting at row 1999's data type drops both. The code 2 becomes Input Status
        // and "coil status" becomes Coil Status.
        QApplication::clipboard()->setText(QStringLiteral("2\t5\t0\t1\t0\t10\tx\textra\n"
                                                          "coil status\t6\t0\t1\t0\t10\ty\textra\n"
                                                          "Holding Register\t7\t0\t1\t0\t10\tz\n"));
        ui.select(1999, Col_Data_Type);
        ui.press(QKeySequence::Paste);
        QCOMPARE(grid_table().row(1999), (Translate_Row { "Input Status", "5", "0", "1", "0", "10", "x" }));
        QCOMPARE(grid_table().row(2000), (Translate_Row { "Coil Status", "6", "0", "1", "0", "10", "y" }));
        QCOMPARE(grid_table().row(1998), Translate_Row {});

        // The whole paste is one undo step: a single Ctrl+Z empties the table again, and Ctrl+Y
        // brings it back.
        ui.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(grid_table().Is_Empty());
        ui.press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(grid_table().cell(2000, Col_Mnemonic), QStringLiteral("y"));
    }

    void everyKindOfChangeIsUndoneAndRedone()
    {
        Show(Rows_Named(6));
        // states[k] is the table after the k-th kind of change; states[0] is the table as loaded.
        std::vector<Translate_Table> states { grid_table() };

        ui.type(1, Col_Mnemonic, QStringLiteral("typed"));
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("typed"));
        states.push_back(grid_table());

        // Pasted at row 2's slave ID, the text fills slave ID and address of rows 2 and 3, so row
        // 3's address becomes 10.
        QApplication::clipboard()->setText(QStringLiteral("7\t8\n9\t10\n"));
        ui.select(2, Col_Slave_Id);
        ui.press(QKeySequence::Paste);
        QCOMPARE(ui.cell(3, Col_Address), QStringLiteral("10"));
        states.push_back(grid_table());

        ui.select_block(3, Col_Slave_Id_Tcp, 4, Col_Address_Tcp);
        // Cut copies rows 3 and 4's slave ID TCP and address TCP, still 3/0 and 4/0 from
        // Rows_Named, and then empties those cells.
        ui.press(QKeySequence::Cut);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3\t0\n4\t0\n"));
        QCOMPARE(ui.cell(4, Col_Slave_Id_Tcp), QString());
        states.push_back(grid_table());

        ui.select_block(5, Col_Number, 5, Col_Mnemonic);
        // Delete clears every data cell of row 5, while the number column still shows 5.
        ui.press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(grid_table().row(5), Translate_Row {});
        QCOMPARE(ui.cell(5, Col_Number), QStringLiteral("5"));
        states.push_back(grid_table());

        ui.select(2, Col_Address);
        ui.click("Btn_InsRow");
        QCOMPARE(grid_table().row(2), Translate_Row {});
        states.push_back(grid_table());

        ui.select(4, Col_Address);
        const Translate_Row next = grid_table().row(5);
        env->messages.setNextAnswer(true);
        ui.click("Btn_DelRow");
        QCOMPARE(grid_table().row(4), next);
        states.push_back(grid_table());

        // The grid is filled, so the import asks before replacing it. Yes lets it replace the
        // whole grid with the 2 CSV rows, leaving row 3 empty.
        env->messages.setNextAnswer(true);
        Import(Csv_Rows(2));
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("c1"));
        QCOMPARE(grid_table().row(3), Translate_Row {});
        states.push_back(grid_table());

        // Undo works wherever the focus is, a button included.
        auto* button = window->findChild<QPushButton*>(QStringLiteral("Btn_OK"));
        // Walks back from the state before the last one down to 0, one Ctrl+Z per step, each
        // landing exactly on the recorded table.
        for (int i = int(states.size()) - 2; i >= 0; --i) {
            button->setFocus();
            QTest::keySequence(button, QKeySequence(Qt::CTRL | Qt::Key_Z));
            QVERIFY2(grid_table() == states[i], qPrintable(QStringLiteral("undo to state %1").arg(i)));
        }
        // One more undo at the oldest state changes nothing.
        ui.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(grid_table() == states[0]);
        for (size_t i = 1; i < states.size(); ++i) {
            // Redo alternates Ctrl+Shift+Z on odd steps and Ctrl+Y on even ones, so both shortcuts
            // are checked.
            ui.press(
                i % 2 ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) : QKeySequence(Qt::CTRL | Qt::Key_Y));
            QVERIFY2(grid_table() == states[i], qPrintable(QStringLiteral("redo to state %1").arg(i)));
        }
        QVERIFY(env->messages.errors.isEmpty());
    }

    void undoReachesBackOnlyToTheShowing()
    {
        Show(Rows_Named(1));
        ui.type(1, Col_Mnemonic, QStringLiteral("edited"));
        ui.click("Btn_Cancel");
        Show();
        // After Cancel and a new showing, undo leaves the reloaded row as the file has it.
        ui.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
    }

    void openEditorKeepsItsOwnClipboardKeys()
    {
        Show(Rows_Named(1));
        QApplication::clipboard()->setText(QStringLiteral("a\tb"));
        // While the mnemonic editor is open, Ctrl+V goes to the editor. The clipboard text, tab
        // included, is inserted after "x" instead of being spread over columns, and row 2 stays
        // empty.
        ui.type(1, Col_Mnemonic, QStringLiteral("x"), Grid_Driver::Leave_Open);
        QWidget* editor = ui.grid()->indexWidget(ui.at(1, Col_Mnemonic));
        QVERIFY(editor);
        QTest::keySequence(editor, QKeySequence::Paste);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the commit from Return reach the model before the cell is read.
        QCoreApplication::processEvents();
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("xa\tb"));
        QCOMPARE(ui.cell(2, Col_Mnemonic), QString());
    }

    void exportWritesTheUsedPartAsCsv()
    {
        // Row 3 is left empty and row 4 copies row 2. Export writes only rows 1 and 2, stopping at
        // the first empty row, as comma-separated text with a byte order mark and CRLF endings.
        // The mnemonic with a comma and quotes is quoted, with its inner quotes doubled, and the
        // dialog's title is text 742.
        Translate_Table file = Rows_Named(2);
        file.set_cell(1, Col_Mnemonic, QStringLiteral("pump, \"north\""));
        file.set_row(4, file.row(2));
        Show(file);
        const QString path = QDir(env->state.Dir_Exe).filePath(QStringLiteral("out.csv"));
        files.next_save = path;
        ui.click("Btn_Export");
        QCOMPARE(files.titles, QStringList { env->state.Text(742) });
        QVERIFY(env->messages.errors.isEmpty());
        QCOMPARE(Read_Bytes(path),
            QByteArray("\xEF\xBB\xBF"
                       "Data Type,Slave ID TCP,Address TCP,Slave ID,Address,NPoint,Mnemonic\r\n"
                       "Holding Register,1,0,1,100,10,\"pump, \"\"north\"\"\"\r\n"
                       "Holding Register,2,0,1,100,10,r2\r\n"));

        // Imported again it gives the same used part.
        files.next_open = path;
        // The grid is filled, so yes answers the replace question. Row 4 comes back empty because
        // the import replaces the whole grid, not only the rows it brings.
        env->messages.setNextAnswer(true);
        ui.click("Btn_Import");
        QCOMPARE(grid_table().row(1), file.row(1));
        QCOMPARE(grid_table().row(2), file.row(2));
        QCOMPARE(grid_table().row(4), Translate_Row {});
    }

    void exportFailureIsReported()
    {
        Show(Rows_Named(1));
        // The folder does not exist, so writing fails. The error starts with text 750, the path
        // and a line break, and has more text after them.
        const QString path = QDir(env->state.Dir_Exe).filePath(QStringLiteral("no/such/folder/out.csv"));
        files.next_save = path;
        ui.click("Btn_Export");
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].startsWith(env->state.Text(750) + path + "\n"));
        QVERIFY(env->messages.errors[0].size() > (env->state.Text(750) + path + "\n").size());
    }

    void importAsksBeforeReplacingAFilledGrid()
    {
        Show(Rows_Named(3));
        const QByteArray var_before = Read_Bytes(env->state.File_Var);
        // The open dialog comes first (title text 743), then the question text 745. No leaves the
        // three rows.
        env->messages.setNextAnswer(false);
        Import(Csv_Rows(2));
        QCOMPARE(files.titles, QStringList { env->state.Text(743) });
        QCOMPARE(env->messages.questions, QStringList { env->state.Text(745) });
        QVERIFY(grid_table() == Rows_Named(3));

        env->messages.setNextAnswer(true);
        // Yes replaces the grid with the CSV rows: "coil status" becomes Coil Status and row 1's
        // slave ID TCP is 2 (1 % 247 + 1). var.xml stays as it was, and one undo restores the old
        // rows.
        Import(Csv_Rows(2));
        QCOMPARE(grid_table().row(1), (Translate_Row { "Coil Status", "2", "0", "1", "100", "10", "c1" }));
        QCOMPARE(ui.cell(2, Col_Mnemonic), QStringLiteral("c2"));
        QCOMPARE(grid_table().row(3), Translate_Row {});
        QCOMPARE(Read_Bytes(env->state.File_Var), var_before);
        QVERIFY(env->messages.warnings.isEmpty());

        ui.press(QKeySequence::Undo);
        QVERIFY(grid_table() == Rows_Named(3));
    }

    void importIntoAnEmptyGridTakesTheFirst2000Rows()
    {
        Show();
        // 2003 CSV rows go into an empty grid, so there is no question. The warning is text 746
        // followed by the 3 rows left out, and var.xml is not created, since only the grid
        // changes.
        Import(Csv_Rows(Translate_Rows + 3));
        QVERIFY(env->messages.questions.isEmpty());
        QCOMPARE(env->messages.warnings, QStringList { env->state.Text(746) + "3" });
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QStringLiteral("c2000"));
        QVERIFY(!QFile::exists(env->state.File_Var));
    }

    void okChecksImportedRowsAsTypedOnes()
    {
        Show();
        QByteArray bytes = Csv_Rows(3);
        // Row 2's slave ID TCP becomes 248, so OK reports row 2 just as for a typed value and
        // writes nothing. Typing 247 lets OK accept and store the 3 rows.
        bytes.replace("coil status;3;", "coil status;248;");
        Import(bytes);
        ui.click("Btn_OK");
        QCOMPARE(env->messages.errors,
            QStringList { Row_Error_Text(env->state.Language_Table, { 2, Text_Bad_Slave_Id_Tcp }) });
        QVERIFY(window->isVisible());
        QVERIFY(!QFile::exists(env->state.File_Var));

        ui.type(2, Col_Slave_Id_Tcp, QStringLiteral("247"));
        ui.click("Btn_OK");
        QCOMPARE(window->result(), int(QDialog::Accepted));
        const Var_Load stored = Read_Var(env->state.File_Var);
        QCOMPARE(stored.table.Used_Rows(), 3);
        QCOMPARE(stored.table.cell(3, Col_Mnemonic), QStringLiteral("c3"));
    }

    void importProblemsChangeNothing_data()
    {
        // Each row gives the CSV bytes and the number of the text its error starts with. Empty
        // bytes mean no file is written, so the dialog returns a path with nothing at it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("message");
        QTest::newRow("not UTF-8") << QByteArray("coil status;1;0;1;100;10;S\xFC\n") << 748;
        QTest::newRow("header only") << QByteArray("Data Type;Slave ID TCP\r\n") << 749;
        QTest::newRow("missing file") << QByteArray() << 747;
    }
    void importProblemsChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, message);
        Show(Rows_Named(2));
        // For the missing file only the dialog's answer is set; no bytes are written.
        if (bytes.isEmpty()) {
            files.next_open = Csv_Path();
            ui.click("Btn_Import");
        } else {
            Import(bytes);
        }
        // Every problem gives one error, starting with its text and the CSV path. It comes before
        // any replace question and leaves both rows as loaded.
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].startsWith(env->state.Text(message) + Csv_Path()));
        QVERIFY(env->messages.questions.isEmpty());
        QVERIFY(grid_table() == Rows_Named(2));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Translate_Table_Window_Test)
#include "translate_table_window_test.moc"
