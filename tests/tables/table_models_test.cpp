/*
 * Runs both grid models under Qt's model tester in QtTest reporting mode, so any breach of the
 * item model contract during a step fails the test at that step. The translate test loads a table
 * with Set_Table, then checks editing, row moves, block writes and long texts through index and
 * data calls, comparing with the table the model hands back. The enable-functions test gives
 * headings, labels and a compiled function set in turn, then toggles and edits cells through
 * setData. Signal spies count the reset and change signals that each step sends.
 */
#include "tables/display_text.h"
#include "tables/enable_functions_model.h"
#include "tables/translate_table_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Tables;

// Both grid models under QAbstractItemModelTester, which checks every answer
// and signal against the model contract while the models change.
class Table_Models_Test : public QObject {
    Q_OBJECT
private slots:
    void translateModelKeepsTheContract()
    {
        Translate_Table_Model model;
        // The tester is made right after the model, so it watches every later call, including the
        // headings and the reset.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.Set_Headings({ "0", "1", "2", "3", "4", "5", "6", "7" });

        Translate_Table table;
        table.set_cell(1, Col_Data_Type, QStringLiteral("Coil Status"));
        table.set_cell(2, Col_Mnemonic, QStringLiteral("two"));
        // The spy starts here, so the one reset it must see is the one Set_Table sends.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.Set_Table(table);
        QCOMPARE(resets.count(), 1);

        // The model shows 2000 rows even though only two rows of the table are filled.
        QCOMPARE(model.rowCount(), 2000);
        QCOMPARE(model.columnCount(), 8);
        // Column 0 shows the 1-based row number, so model row 1999 reads 2000.
        QCOMPARE(model.index(1999, 0).data().toString(), QStringLiteral("2000"));
        // The number column is read-only: setData refuses the edit and the shown number stays 1.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("9")));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("1"));

        QVERIFY(model.flags(model.index(0, Col_Address)) & Qt::ItemIsEditable);
        // Model row 4 is table row 5, and the blanks around 7 are stored as typed, not trimmed.
        QVERIFY(model.setData(model.index(4, Col_Address), QStringLiteral(" 7 ")));
        QCOMPARE(model.table().cell(5, Col_Address), QStringLiteral(" 7 "));

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Insert_Row and Delete_Row take 1-based table rows: inserting at row 1 empties model row
        // 0 and pushes Coil Status down to model row 1, and deleting row 1 brings it back.
        model.Insert_Row(1);
        QCOMPARE(model.index(1, Col_Data_Type).data().toString(), QStringLiteral("Coil Status"));
        QCOMPARE(model.index(0, Col_Data_Type).data().toString(), QString());
        model.Delete_Row(1);
        QCOMPARE(model.index(0, Col_Data_Type).data().toString(), QStringLiteral("Coil Status"));
        // Each move is one change signal that covers every moved cell.
        QCOMPARE(changes.count(), 2);
        // Each signal runs from Data Type at model row 0 to the mnemonic at model row 1999,
        // because a move at row 1 shifts every row below it; the number column is outside the
        // range.
        QCOMPARE(changes[0][0].toModelIndex(), model.index(0, Col_Data_Type));
        QCOMPARE(changes[0][1].toModelIndex(), model.index(1999, Col_Mnemonic));
        // Moves at the last row are checked only by the tester, and the spy is cleared after them.
        model.Delete_Row(2000);
        model.Insert_Row(2000);

        // A block of rows (a paste, an undo) is one change over those rows.
        changes.clear();
        // Set_Rows takes a 1-based first row, so 1999 writes the last two rows, model rows 1998
        // and 1999. The second row's seven texts start at Data Type, so "last" lands in the
        // mnemonic.
        model.Set_Rows(
            1999, { Translate_Row { "Input Status" }, Translate_Row { "", "", "", "", "", "", "last" } });
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex(), model.index(1998, Col_Data_Type));
        QCOMPARE(changes[0][1].toModelIndex(), model.index(1999, Col_Mnemonic));
        // Rows returns rows without the number column, so the mnemonic sits at index Col_Mnemonic
        // - 1.
        QCOMPARE(model.Rows(1999, 2)[1][Col_Mnemonic - 1], QStringLiteral("last"));

        // A huge label is shown cut short, and kept and edited whole.
        const QString huge(3'000'000, QLatin1Char('m'));
        // The display text is one character longer than Max_Shown_Length, while the edit role and
        // the table at row 10 keep all three million characters.
        QVERIFY(model.setData(model.index(9, Col_Mnemonic), huge));
        QCOMPARE(model.index(9, Col_Mnemonic).data().toString().size(), Max_Shown_Length + 1);
        QCOMPARE(model.index(9, Col_Mnemonic).data(Qt::EditRole).toString(), huge);
        QCOMPARE(model.table().cell(10, Col_Mnemonic), huge);
    }

    void enableFunctionsModelKeepsTheContract()
    {
        Enable_Functions_Model model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.Set_Headings({ "a", "b", "c" });
        QStringList labels;
        for (int n = 1; n <= 11; ++n)
            labels.append(QStringLiteral("label %1").arg(n));
        // Eleven labels give eleven rows, and each label is the text of column 0.
        model.Set_Labels(labels);

        Enabled_Functions functions;
        // Only function 16 is compiled, as disabled with mnemonic m16. The test reads its enable
        // cell at model row 8, while model rows 0 and 2 map to function rows 1 and 3.
        functions.Compile_Row(16, QStringLiteral("N"), QStringLiteral("m16"));
        model.Set_Functions(functions);
        QCOMPARE(model.rowCount(), 11);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.index(10, 0).data().toString(), QStringLiteral("label 11"));

        const QModelIndex enable16 = model.index(8, Enable_Functions_Model::Col_Enable);
        QCOMPARE(enable16.data().toString(), QStringLiteral("N"));
        // The enable cell's text is Y or N and its check state follows it: N reads unchecked, and
        // checking it writes Y.
        QCOMPARE(enable16.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.flags(enable16) & Qt::ItemIsUserCheckable);
        QVERIFY(model.setData(enable16, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(enable16.data().toString(), QStringLiteral("Y"));
        QVERIFY(model.setData(
            model.index(0, Enable_Functions_Model::Col_Enable), Qt::Unchecked, Qt::CheckStateRole));
        // Unchecking model row 0 stores N in function row 1 of the set the model hands back.
        QCOMPARE(model.functions().row(1).enabled, QStringLiteral("N"));

        // The function column refuses edits, while a mnemonic is stored with its blanks.
        QVERIFY(!model.setData(model.index(0, Enable_Functions_Model::Col_Function), QStringLiteral("x")));
        QVERIFY(model.setData(model.index(2, Enable_Functions_Model::Col_Mnemonic), QStringLiteral(" m3 ")));
        QCOMPARE(model.functions().row(3).mnemonic, QStringLiteral(" m3 "));
    }
};

QTEST_GUILESS_MAIN(Table_Models_Test)
#include "table_models_test.moc"
