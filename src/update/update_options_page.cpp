/*
 * Builds the shared second step: a caption, four check boxes and the Update button on a page named
 * "Step_2". The struct is returned by value and holds pointers to widgets owned by the parent.
 * Each dialog keeps the struct, fills its texts with Set_Texts and reads the boxes with Options
 * when Update is clicked.
 */
#include "update/update_options_page.h"

#include "ui/window_header.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* Make_Check_Box(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Boxes start checked, matching the Update_Options defaults; nothing here resets them, so
    // choices stay between showings.
    box->setChecked(true);
    return box;
}

} // namespace

Update_Options_Page Make_Update_Options_Page(QWidget* parent)
{
    Update_Options_Page p;
    p.page = new QWidget(parent);
    p.page->setObjectName(QStringLiteral("Step_2"));
    p.L_Options = Make_Plain_Label(p.page, QStringLiteral("L_Options"));
    p.CB_Firmware = Make_Check_Box(p.page, "CB_Firmware");
    p.CB_Read_Firm = Make_Check_Box(p.page, "CB_Read_Firm");
    p.CB_Conf = Make_Check_Box(p.page, "CB_Conf");
    p.CB_Read_Conf = Make_Check_Box(p.page, "CB_Read_Conf");
    p.Btn_Update = Make_Dialog_Button(p.page, "Btn_Update");
    auto* layout = new QVBoxLayout(p.page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(p.L_Options);
    layout->addWidget(p.CB_Firmware);
    layout->addWidget(p.CB_Read_Firm);
    layout->addWidget(p.CB_Conf);
    layout->addWidget(p.CB_Read_Conf);
    layout->addStretch();
    layout->addWidget(p.Btn_Update, 0, Qt::AlignRight);
    return p;
}

void Update_Options_Page::Set_Texts(const Texts& texts)
{
    L_Options->setText(texts.options);
    CB_Firmware->setText(texts.firmware);
    CB_Read_Firm->setText(texts.read_firmware);
    CB_Conf->setText(texts.configuration);
    CB_Read_Conf->setText(texts.read_configuration);
    Btn_Update->setText(texts.update);
}

Updater_Jobs::Update_Options Update_Options_Page::Options() const
{
    // The order must match the fields of Update_Options: firmware, read firmware, configuration,
    // read configuration.
    return { CB_Firmware->isChecked(), CB_Read_Firm->isChecked(), CB_Conf->isChecked(),
        CB_Read_Conf->isChecked() };
}
