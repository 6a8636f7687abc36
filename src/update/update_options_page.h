#pragma once

#include "update/updater_jobs.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// The second step of every update window: what the updater is to do (the
// four options, all on at first and kept between showings) and the button
// that runs it.
struct Update_Options_Page {
    QWidget* page = nullptr; // "Step_2"
    QLabel* L_Options = nullptr;
    QCheckBox* CB_Firmware = nullptr;
    QCheckBox* CB_Read_Firm = nullptr;
    QCheckBox* CB_Conf = nullptr;
    QCheckBox* CB_Read_Conf = nullptr;
    QPushButton* Btn_Update = nullptr;

    // The texts, in the order the language table keeps them: the caption,
    // the four options, the button.
    struct Texts {
        QString options, firmware, read_firmware, configuration, read_configuration, update;
    };
    void Set_Texts(const Texts& texts);

    Updater_Jobs::Update_Options Options() const;
};

Update_Options_Page Make_Update_Options_Page(QWidget* parent);
