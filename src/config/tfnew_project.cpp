/*
 * A dialog that asks for a name and makes a new configuration folder. Each time the program shows
 * it, FormShow empties the field. OK or Enter run Btn_OKClick, which checks the name with Refusal,
 * creates the folder and its "bin" subfolder, activates the configuration through Activate_Project
 * and closes with accept. A refused name shows the language-table text whose index Refusal
 * returned and leaves the dialog open.
 */
#include "config/tfnew_project.h"

#include "base/file_system.h"
#include "base/startup.h"
#include "base/text_rules.h"
#include "ui/ui_context.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// These are indices into the language table, shown as the error text; 0 is kept to mean no
// refusal.
constexpr int Msg_Not_Valid = 30;
constexpr int Msg_Already_Exists = 31;
constexpr int Msg_Empty = 32;

} // namespace

TFNew_Project::TFNew_Project(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("TFNew_Project"));
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);

    Label1 = Make_Plain_Label(this, QStringLiteral("Label1"));
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    Btn_OK = Make_Dialog_Button(this, "Btn_OK");
    Btn_Cancel = Make_Dialog_Button(this, "Btn_Cancel");
    // Enter in the name field is handled below; the buttons must not take it too.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);

    QVBoxLayout* content = Lay_Out_Dialog(this, header_, { Btn_OK, Btn_Cancel });
    content->addWidget(Label1);
    content->addWidget(E_New_Proj);
    content->addStretch();

    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);

    setFixedSize(420, 190);
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    // Indices 25 to 29 are this dialog's texts. They are read at each call, so calling Set_Lang
    // again after the table is refilled updates the dialog.
    setWindowTitle(s.Text(25));
    header_.L_SW_Desc->setText(s.Text(26));
    Label1->setText(s.Text(27));
    Btn_OK->setText(s.Text(28));
    Btn_Cancel->setText(s.Text(29));
}

void TFNew_Project::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring from minimized; only
    // a show the program asks for clears the field.
    if (!event->spontaneous())
        FormShow();
}

void TFNew_Project::FormShow()
{
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

int TFNew_Project::Refusal(const QString& name) const
{
    // Empty is tested first because Is_Plain_Name also rejects an empty name, and the empty
    // message is the more specific one.
    if (name.isEmpty())
        return Msg_Empty;
    if (!Is_Plain_Name(name))
        return Msg_Not_Valid;
    if (Fs::dir_exists(Fs::join(ctx_.state.Dir_Projects, name)))
        return Msg_Already_Exists;
    return 0;
}

void TFNew_Project::Btn_OKClick()
{
    // The name is taken exactly as typed: any name the file system accepts
    // as a new folder is a valid configuration name.
    const QString name = E_New_Proj->text();
    int refusal = Refusal(name);
    const QString folder = Fs::join(ctx_.state.Dir_Projects, name);
    // The name can pass Refusal and make_dir still fail, for instance for a name the file system
    // refuses; that is reported as not valid.
    if (refusal == 0 && !Fs::make_dir(folder))
        refusal = Msg_Not_Valid;
    if (refusal != 0) {
        ctx_.messages.error(this, ctx_.state.Text(refusal));
        return;
    }
    Fs::make_path(Fs::join(folder, QStringLiteral("bin")));
    // Activation comes after make_dir succeeded, so the new Project_Dir names the folder just
    // created.
    Activate_Project(ctx_.state, name);
    accept();
}
