#include "grid_driver.h"
#include "support/test_env.h"
#include "table_files.h"
#include "tables/translate_check.h"
#include "tables/translate_table_window.h"
#include "tables/var_document.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

using namespace Tables;

namespace {

// Rows 1 to count with Mnemonic "r<n>", valid for the check.
Translate_Table Rows_Named(int count)
{
    Translate_Table table;
    for (int r = 1; r <= count; ++r)
        table.set_row(r,
            { QStringLiteral("Holding Register"), QString::number(r), QStringLiteral("0"),
                QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"),
                QStringLiteral("r%1").arg(r) });
    return table;
}

} // namespace

class Translate_Table_Window_Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Test_Env> env;
    std::unique_ptr<TFTranslateTable_731> window;
    Grid_Driver ui { nullptr };

    // Writes var.xml (when given) and shows the window as the main window does.
    void Show(const std::optional<Translate_Table>& file = std::nullopt)
    {
        if (file)
            QVERIFY(Write_Var(*file, env->state.File_Var));
        window->show();
        Grid_Driver::settle();
    }

private slots:
    void init()
    {
        env = std::make_unique<Test_Env>();
        env->open_project(QStringLiteral("Plant"));
        window = std::make_unique<TFTranslateTable_731>(env->ctx);
        ui.window = window.get();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void showsTextsAndAnEmptyGridWithoutAFile()
    {
        Show();
        QCOMPARE(window->windowTitle(), env->state.Text(162));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Code"))->text(), env->state.SW_Code);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("L_SW_Desc"))->text(), env->state.Text(163));
        for (int c = 0; c < Translate_Columns; ++c)
            QCOMPARE(ui.model()->headerData(c, Qt::Horizontal).toString(), env->state.Text(168 + c));
        QCOMPARE(ui.model()->rowCount(), Translate_Rows);
        QCOMPARE(ui.cell(1, Col_Number), QStringLiteral("1"));
        QCOMPARE(ui.cell(2000, Col_Number), QStringLiteral("2000"));
        QCOMPARE(ui.cell(1, Col_Slave_Id_Tcp), QString());
        QVERIFY(env->messages.errors.isEmpty());
        QVERIFY(env->messages.warnings.isEmpty());
    }

    void everyShowingStartsFromTheFile()
    {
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
        auto* combo = qobject_cast<QComboBox*>(ui.open_editor(1, Col_Data_Type));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentText(), QStringLiteral("Holding Register"));
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(ui.cell(1, Col_Data_Type), QStringLiteral("Input Register"));
        QVERIFY(!ui.grid()->indexWidget(ui.at(1, Col_Data_Type)));

        combo = qobject_cast<QComboBox*>(ui.open_editor(2, Col_Data_Type));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), -1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(ui.cell(2, Col_Data_Type), QStringLiteral("Coil Status"));
    }

    void insertMovesRowsDownWithoutAsking()
    {
        Show(Rows_Named(3));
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
        Show(Rows_Named(Translate_Rows));
        ui.select(2000, Col_Data_Type);
        ui.click("Btn_InsRow");
        QCOMPARE(ui.cell(1999, Col_Mnemonic), QStringLiteral("r1999"));
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QString());

        ui.model()->setData(ui.at(2000, Col_Mnemonic), QStringLiteral("last"));
        env->messages.setNextAnswer(true);
        ui.click("Btn_DelRow");
        QCOMPARE(env->messages.questions, QStringList { env->state.Text(184) + "2000" });
        QCOMPARE(ui.cell(1999, Col_Mnemonic), QStringLiteral("r1999"));
        QCOMPARE(ui.cell(2000, Col_Mnemonic), QString());
    }

    void deleteAsksFirst()
    {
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
        file.set_cell(2, Col_Slave_Id_Tcp, QStringLiteral("12 "));
        Show(file);
        const QByteArray before = Read_Bytes(env->state.File_Var);
        ui.type(3, Col_NPoint, QStringLiteral("128"));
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
        Write_Bytes(env->state.File_Var, "<TCP_TO_RTU>" + Var_Row(1, "1") + "<row ");
        Show();
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(env->messages.errors[0].contains(QStringLiteral("var.xml")));
        QVERIFY(window->isVisible());
        QCOMPARE(ui.cell(1, Col_Slave_Id_Tcp), QString());
    }

    void rowsPastTheGridAreAnnouncedAndDroppedOnOk()
    {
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
        for (int c = Col_Data_Type; c <= Col_Mnemonic; ++c)
            ui.model()->setData(ui.at(1, c), Rows_Named(1).cell(1, c));
        ui.click("Btn_OK");
        QCOMPARE(env->messages.errors.size(), 1);
        QVERIFY(!env->messages.errors[0].trimmed().isEmpty());
        QVERIFY(window->isVisible());
        QCOMPARE(ui.cell(1, Col_Mnemonic), QStringLiteral("r1"));
    }
};

QTEST_MAIN(Translate_Table_Window_Test)
#include "translate_table_window_test.moc"
