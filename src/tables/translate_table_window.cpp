#include "tables/translate_table_window.h"

#include "tables/data_type_delegate.h"
#include "tables/translate_check.h"
#include "tables/translate_table_model.h"
#include "tables/var_document.h"
#include "tables/window_support.h"
#include "ui/window_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

using namespace Tables;

namespace {

// Language_Table entries of this window.
constexpr int Text_Title = 162;
constexpr int Text_Description = 163;
constexpr int Text_OK = 164;
constexpr int Text_Cancel = 165;
constexpr int Text_Delete_Row = 166;
constexpr int Text_Insert_Row = 167;
constexpr int Text_First_Heading = 168;
constexpr int Text_Confirm_Delete = 184;

// Initial widths of the eight columns, in average character widths.
constexpr int Column_Chars[Translate_Columns] = { 6, 18, 12, 12, 10, 10, 8, 24 };

} // namespace

TFTranslateTable_731::TFTranslateTable_731(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
    , model_(new Translate_Table_Model(this))
{
    setObjectName(QStringLiteral("TFTranslateTable_731"));
    setModal(true);

    const Window_Header header = Make_Window_Header(this, ctx_.state.SW_Code);
    L_SW_Code = header.L_SW_Code;
    L_SW_Desc = header.L_SW_Desc;

    sga = Make_Grid(this, model_);
    sga->setItemDelegateForColumn(Col_Data_Type, new Data_Type_Delegate(sga));
    sga->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    const int char_width = sga->fontMetrics().averageCharWidth();
    for (int c = 0; c < Translate_Columns; ++c)
        sga->setColumnWidth(c, Column_Chars[c] * char_width + 12);

    Btn_InsRow = Make_Button(this, "Btn_InsRow");
    Btn_DelRow = Make_Button(this, "Btn_DelRow");
    Btn_OK = Make_Button(this, "Btn_OK");
    Btn_Cancel = Make_Button(this, "Btn_Cancel");
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_InsRowClick);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_DelRowClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFTranslateTable_731::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_InsRow);
    buttons->addWidget(Btn_DelRow);
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    Lay_Out_Editor(this, header.strip, sga, buttons);

    resize(960, 640);
    Set_Lang();
}

void TFTranslateTable_731::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Text_Title));
    L_SW_Desc->setText(s.Text(Text_Description));
    Btn_OK->setText(s.Text(Text_OK));
    Btn_Cancel->setText(s.Text(Text_Cancel));
    Btn_DelRow->setText(s.Text(Text_Delete_Row));
    Btn_InsRow->setText(s.Text(Text_Insert_Row));
    QStringList headings;
    for (int c = 0; c < Translate_Columns; ++c)
        headings.append(s.Text(Text_First_Heading + c));
    model_->Set_Headings(headings);
}

void TFTranslateTable_731::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a
    // new showing.
    if (!event->spontaneous())
        FormShow();
}

void TFTranslateTable_731::FormShow()
{
    Var_Load load = Read_Var(ctx_.state.File_Var);
    model_->Set_Table(std::move(load.table));
    sga->setCurrentIndex(model_->index(0, Col_Data_Type));
    sga->scrollToTop();

    if (!load.problem && load.rows_not_loaded == 0)
        return;
    QStringList errors;
    if (load.problem)
        errors.append(load.problem->text(ctx_.state.Language_Table));
    QString warning;
    if (load.rows_not_loaded > 0)
        warning = Rows_Not_Loaded_Text(ctx_.state.Language_Table, ctx_.state.File_Var, load.rows_not_loaded);
    After_Show(this, [this, errors, warning] {
        for (const QString& text : errors)
            ctx_.messages.error(this, text);
        if (!warning.isEmpty())
            ctx_.messages.warning(this, warning);
    });
}

int TFTranslateTable_731::Current_Row() const
{
    const QModelIndex current = sga->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void TFTranslateTable_731::Insert_Row(int Num_Row)
{
    model_->Insert_Row(Num_Row);
}

void TFTranslateTable_731::Delete_Row(int Num_Row)
{
    model_->Delete_Row(Num_Row);
}

bool TFTranslateTable_731::Controllo_dati()
{
    const std::optional<Row_Error> error = Tables::Controllo_dati(model_->table());
    if (!error)
        return true;
    sga->setCurrentIndex(model_->index(error->row - 1, Col_Data_Type));
    ctx_.messages.error(this, Row_Error_Text(ctx_.state.Language_Table, *error));
    return false;
}

void TFTranslateTable_731::Btn_InsRowClick()
{
    Insert_Row(Current_Row());
}

void TFTranslateTable_731::Btn_DelRowClick()
{
    const int row = Current_Row();
    if (ctx_.messages.question(this, ctx_.state.Text(Text_Confirm_Delete) + QString::number(row)))
        Delete_Row(row);
}

void TFTranslateTable_731::Btn_OKClick()
{
    if (!Controllo_dati())
        return;
    if (const Xml::Status saved = Write_Var(model_->table(), ctx_.state.File_Var); !saved) {
        ctx_.messages.error(this, saved.reason);
        return;
    }
    accept();
}
