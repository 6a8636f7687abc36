/*
 * Drives TFEnableFunctions through Grid_Driver, with a fresh Test_Env and project for each test.
 * It checks what the grid shows and what OK or Cancel leaves in the project's EnableFunctions.xml.
 * The Enable column is read both as a check state and as text, and edited with the space key on a
 * selected cell. Errors land in the fake message boxes, so tests count them without any dialog
 * appearing.
 */
#include "grid_driver.h"
#include "support/test_env.h"
#include "table_files.h"
#include "tables/enable_functions_document.h"
#include "tables/enable_functions_window.h"

#include <QDir>
#include <QLabel>

using namespace Tables;

namespace {

// Column indexes in the grid's model.
constexpr int Col_Function = 0;
constexpr int Col_Enable = 1;
constexpr int Col_Mnemonic = 2;

QByteArray Row(const QByteArray& fun_num, const QByteArray& enabled, const QByteArray& mnemonic = "")
{
    return "<row FunNum=\"" + fun_num + "\" Enabled=\"" + enabled + "\" Mnemonic=\"" + mnemonic + "\"/>";
}

} // namespace

class Enable_Functions_Window_Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Test_Env> env;
    std::unique_ptr<TFEnableFunctions> window;
    // Starts without a window; init points it at each new one.
    Grid_Driver ui { nullptr };

    void Show(const QByteArray& rows = {})
    {
        // With no rows the file is left as it is, so showing again rereads whatever is on disk.
        // The rows are written without the version comment.
        if (!rows.isEmpty())
            Write_Bytes(env->state.File_EnableFunctions, "<EnabledFunctions>" + rows + "</EnabledFunctions>");
        window->show();
        // settle lets the event loop run, so the window has loaded its table before checks start.
        Grid_Driver::settle();
    }

    // The "Enable" cells of the eleven rows, as the user sees them.
    QString Enables() const
    {
        QString s;
        for (int r = 1; r <= Function_Rows; ++r) {
            const QModelIndex i = ui.at(r, Col_Enable);
            const bool ticked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // A mismatch returns a note in place of the Y/N run, so the comparison fails with a
            // readable reason.
            if (ticked != (i.data().toString() == u"Y"))
                return QStringLiteral("check box and text disagree in row %1").arg(r);
            s += i.data().toString();
        }
        return s;
    }

    void Toggle(int row)
    {
        // Space on the selected Enable cell flips it between Y and N.
        ui.select(row, Col_Enable);
        QTest::keyClick(ui.grid(), Qt::Key_Space);
    }

private slots:
    void init()
    {
        env = std::make_unique<Test_Env>();
        env->open_project(QStringLiteral("Plant"));
        window = std::make_unique<TFEnableFunctions>(env->ctx);
        ui.window = window.get();
    }
    void cleanup()
    {
        // The window goes first, since it was created from env's context.
        window.reset();
        env.reset();
    }

    void showsLabelsAndEveryFunctionOnWithoutAFile()
    {
        Show();
        // Texts are looked up by number: 500 for the title, 501 for the description, 504 to 506
        // for the headers, and 507 to 517 for rows 1 to 11.
        QCOMPARE(window->windowTitle(), env->state.Text(500));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Code"))->text(), env->state.SW_Code);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Desc"))->text(), env->state.Text(501));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(ui.model()->headerData(c, Qt::Horizontal).toString(), env->state.Text(504 + c));
        QCOMPARE(ui.model()->rowCount(), Function_Rows);
        for (int r = 1; r <= Function_Rows; ++r)
            QCOMPARE(ui.cell(r, Col_Function), env->state.Text(506 + r));
        QCOMPARE(Enables(), QStringLiteral("YYYYYYYYYYY"));
        QVERIFY(env->messages.errors.isEmpty());

        ui.click("Btn_OK");
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
        // OK with no file on disk saves the default table.
        QCOMPARE(Read_Enable_Functions(env->state.File_EnableFunctions).functions, Enabled_Functions {});
    }

    void editsGoIntoTheFileOnOk()
    {
        Show(Row("16", "N"));
        QCOMPARE(Enables(), QStringLiteral("YYYYYYYYNYY"));
        // Row 9 is code 16 and goes back to Y, so only row 1 stays changed.
        Toggle(9);
        Toggle(1);
        QCOMPARE(Enables(), QStringLiteral("NYYYYYYYYYY"));
        // Leave_Open keeps the editor open when OK is clicked. The expected table shows the typed
        // text is still saved, blanks included.
        ui.type(2, Col_Mnemonic, QStringLiteral(" inputs "), Grid_Driver::Leave_Open);
        ui.click("Btn_OK");

        QCOMPARE(window->result(), int(QDialog::Accepted));
        Enabled_Functions expected;
        expected.row(1).enabled = QStringLiteral("N");
        expected.row(2).mnemonic = QStringLiteral(" inputs ");
        QCOMPARE(Read_Enable_Functions(env->state.File_EnableFunctions).functions, expected);
    }

    void anythingButYShowsOffAndIsWrittenN()
    {
        // "yes" and "y" show as off and are written N. Code 8 has no grid row, so it is dropped on
        // save.
        Show(Row("1", "yes") + Row("2", "y") + Row("8", "N"));
        QCOMPARE(Enables(), QStringLiteral("NNYYYYYYYYY"));
        ui.click("Btn_OK");
        const QByteArray written = Read_Bytes(env->state.File_EnableFunctions);
        QVERIFY(written.startsWith("<EnabledFunctions><row FunNum=\"1\" Enabled=\"N\" Mnemonic=\"\"/>"
                                   "<row FunNum=\"2\" Enabled=\"N\" Mnemonic=\"\"/>"));
        QVERIFY(!written.contains("FunNum=\"8\""));
    }

    void cancelDiscardsAndTheNextShowingRereads()
    {
        Show(Row("3", "N", "kept"));
        Toggle(3);
        ui.type(3, Col_Mnemonic, QStringLiteral("changed"));
        ui.click("Btn_Cancel");
        QCOMPARE(window->result(), int(QDialog::Rejected));
        // Show() leaves the file untouched, so the grid shows the N and "kept" still on disk.
        Show();
        QCOMPARE(Enables(), QStringLiteral("YYNYYYYYYYY"));
        QCOMPARE(ui.cell(3, Col_Mnemonic), QStringLiteral("kept"));
    }

    void brokenFileIsReportedAfterTheRowsBeforeIt()
    {
        // Row 2 lacks Enabled. One error names the row and the attribute, and the window still
        // opens with row 1 applied.
        Show(Row("1", "N") + "<row FunNum=\"2\" Mnemonic=\"\"/>" + Row("3", "N"));
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("Row 2 ")));
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("Enabled")));
        QVERIFY(window->isVisible());
        QCOMPARE(Enables(), QStringLiteral("NYYYYYYYYYY"));
    }

    void saveFailureIsReportedAndTheWindowStays()
    {
        // A folder at the file's path makes saving fail, while reading it leaves the defaults.
        QVERIFY(QDir().mkpath(env->state.File_EnableFunctions));
        Show();
        Toggle(4);
        ui.click("Btn_OK");
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("EnableFunctions.xml")));
        QVERIFY(window->isVisible());
        // The failed save keeps the window open with row 4's toggle intact.
        QCOMPARE(Enables(), QStringLiteral("YYYNYYYYYYY"));
    }
};

// QTEST_MAIN creates the application and runs each private slot between init and cleanup.
QTEST_MAIN(Enable_Functions_Window_Test)
#include "enable_functions_window_test.moc"
