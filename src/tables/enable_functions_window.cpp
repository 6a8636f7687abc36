/*
 * Modal dialog that edits the enabled Modbus functions through an Enable_Functions_Model shown in
 * a grid. Each non-spontaneous show reloads the file into the model through FormShow, replacing
 * any unsaved edits. OK writes the model's table back and closes only when the write succeeds,
 * while Cancel rejects without writing. Visible texts come from the Language_Table through
 * Set_Lang, which the constructor calls once after every widget exists.
 */
#include "tables/enable_functions_window.h"

#include "tables/enable_functions_document.h"
#include "tables/enable_functions_model.h"
#include "tables/window_support.h"
#include "ui/window_header.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

using namespace Tables;

namespace {

// Language_Table entries of this window. The label of grid row n (1 to 11)
// is entry Text_Mnemonic_Heading + n.
constexpr int Text_Title = 500;
constexpr int Text_Description = 501;
constexpr int Text_OK = 502;
constexpr int Text_Cancel = 503;
// Headings are entries 504 to 506 (504 + column 0 to 2), so the mnemonic heading is also the base
// of the row labels: row 1 is 507, row 11 is 517.
constexpr int Text_First_Heading = 504;
constexpr int Text_Mnemonic_Heading = 506;

} // namespace

TFEnableFunctions::TFEnableFunctions(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
    , model_(new Enable_Functions_Model(this))
{
    setObjectName(QStringLiteral("TFEnableFunctions"));
    setModal(true);

    const Window_Header header = Make_Window_Header(this, ctx_.state.SW_Code);
    L_SW_Code = header.L_SW_Code;
    L_SW_Desc = header.L_SW_Desc;

    sga = Make_Grid(this, model_);
    // Eleven rows: measuring the contents costs nothing here.
    sga->horizontalHeader()->setSectionResizeMode(
        Enable_Functions_Model::Col_Function, QHeaderView::ResizeToContents);
    sga->horizontalHeader()->setSectionResizeMode(
        Enable_Functions_Model::Col_Enable, QHeaderView::ResizeToContents);

    Btn_OK = Make_Button(this, "Btn_OK");
    Btn_Cancel = Make_Button(this, "Btn_Cancel");
    connect(Btn_OK, &QPushButton::clicked, this, &TFEnableFunctions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    Lay_Out_Editor(this, header.strip, sga, buttons);

    resize(640, 480);
    // Set_Lang writes into L_SW_Desc, the buttons and the model, so it must run after they are
    // created.
    Set_Lang();
}

void TFEnableFunctions::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(Text_Title));
    L_SW_Desc->setText(s.Text(Text_Description));
    Btn_OK->setText(s.Text(Text_OK));
    Btn_Cancel->setText(s.Text(Text_Cancel));
    QStringList headings;
    for (int c = 0; c < Enable_Functions_Model::Columns; ++c)
        headings.append(s.Text(Text_First_Heading + c));
    model_->Set_Headings(headings);
    QStringList labels;
    for (int n = 1; n <= Function_Rows; ++n)
        labels.append(s.Text(Text_Mnemonic_Heading + n));
    model_->Set_Labels(labels);
}

void TFEnableFunctions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a
    // new showing.
    if (!event->spontaneous())
        FormShow();
}

void TFEnableFunctions::FormShow()
{
    Enable_Functions_Load load = Read_Enable_Functions(ctx_.state.File_EnableFunctions);
    model_->Set_Functions(std::move(load.functions));
    // Set_Functions resets the model, which clears the view's current cell; it is put back on the
    // first check box.
    sga->setCurrentIndex(model_->index(0, Enable_Functions_Model::Col_Enable));
    if (load.problem)
        After_Show(this, [this, text = load.problem->text(ctx_.state.Language_Table)] {
            ctx_.messages.error(this, text);
        });
}

void TFEnableFunctions::Btn_OKClick()
{
    if (const Xml::Status saved
        = Write_Enable_Functions(model_->functions(), ctx_.state.File_EnableFunctions);
        !saved) {
        // On a failed write the dialog stays open with the user's edits, so OK can be tried again.
        ctx_.messages.error(this, saved.reason);
        return;
    }
    accept();
}
