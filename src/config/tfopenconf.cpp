/*
 * A dialog listing the folders under PROJECTS so the user can pick a configuration. Each show the
 * program asks for reloads SL from disk, refills the list and preselects the active configuration,
 * or the first entry when it is not listed. ListBox1Click keeps name_conf_ in step with the
 * selected row. OK and Cancel only close the dialog, so the caller reads Name_Conf after an
 * accepted result. SL and the list rows share indices.
 */
#include "config/tfopenconf.h"

#include "base/file_system.h"
#include "ui/ui_context.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

char16_t Ascii_Upper(char16_t c)
{
    // Only ASCII a to z are folded, so 'é' and 'É' stay different.
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

bool Same_Name(const QString& a, const QString& b)
{
    // Letters are compared position by position, so "Proj1" and "PROJ1" match while "Proj1" and
    // "Proj10" fail here.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (Ascii_Upper(a[i].unicode()) != Ascii_Upper(b[i].unicode()))
            return false;
    return true;
}

} // namespace

TFOpenConf::TFOpenConf(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("TFOpenConf"));
    header_ = Make_Window_Header(this, ctx_.state.SW_Code);

    Label1 = Make_Plain_Label(this, QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Btn_OK = Make_Dialog_Button(this, "Btn_OK");
    // Enter in the list thus accepts the dialog with the selected row.
    Btn_OK->setDefault(true);
    Btn_Cancel = Make_Dialog_Button(this, "Btn_Cancel");

    QVBoxLayout* content = Lay_Out_Dialog(this, header_, { Btn_OK, Btn_Cancel });
    content->addWidget(Label1);
    content->addWidget(ListBox1, 1);

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);

    resize(420, 380);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    const Shared_State& s = ctx_.state;
    setWindowTitle(s.Text(33));
    header_.L_SW_Desc->setText(s.Text(34));
    Label1->setText(s.Text(35));
    Btn_OK->setText(s.Text(36));
    Btn_Cancel->setText(s.Text(37));
}

void TFOpenConf::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFOpenConf::Load_Existing_Configuration()
{
    SL = Fs::list_folders(ctx_.state.Dir_Projects);
}

int TFOpenConf::Search_Open_Conf(const QString& snc) const
{
    for (int i = 0; i < SL.size(); ++i)
        if (Same_Name(SL[i], snc))
            return i;
    return -1;
}

void TFOpenConf::FormShow()
{
    Load_Existing_Configuration();
    {
        // Filling the list must not count as the user choosing an entry.
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(SL);
    }
    const Shared_State& s = ctx_.state;
    // The prefix is what join puts before a name, so cutting it from Project_Dir leaves the folder
    // name that Activate_Project joined on. An empty Project_Dir, with no configuration active,
    // yields an empty name.
    const QString prefix = Fs::join(s.Dir_Projects, QString());
    const QString active = s.Project_Dir.startsWith(prefix) ? s.Project_Dir.mid(prefix.size()) : QString();
    int index = Search_Open_Conf(active);
    if (index < 0 && !SL.isEmpty())
        index = 0;
    if (index >= 0) {
        // The blocker has ended, so this also emits currentRowChanged and ListBox1Click. With an
        // empty list nothing is selected and name_conf_ keeps its earlier value.
        ListBox1->setCurrentRow(index);
        name_conf_ = SL[index];
    }
}

void TFOpenConf::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // currentRow is -1 when nothing is selected, and the range test then leaves name_conf_
    // unchanged.
    if (row >= 0 && row < SL.size())
        name_conf_ = SL[row];
}
