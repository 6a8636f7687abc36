#pragma once

#include "ui/window_header.h"
#include "ui/window_registry.h"
#include "update/update_options_page.h"
#include "update/updater_jobs.h"

#include <QDialog>

struct Ui_Context;
class Program_Runner;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// Update over a COM port: the serial window and the USB window are twins that
// differ only in their texts, their updater and their missing-port error.
// Step 1: the instructions for the boot mode and the choice of the port;
// step 2: the options and the run of the updater.
class TFBootCom : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    struct Kind {
        const char* object_name;
        const char* updater; // file name in Dir_Exe
        int first_text; // the window's 16 texts follow each other from here
        int missing_port_text;
    };
    static const Kind Serial;
    static const Kind Usb;

    // device_folder holds the serial device nodes ("/dev").
    TFBootCom(const Kind& kind, Ui_Context& ctx, Program_Runner& runner, const QString& device_folder,
        QWidget* parent = nullptr);

    void Set_Lang() override;

    void update_ComPort();
    void Btn_COM_ListClick() { update_ComPort(); }
    void Btn_NextClick();
    void Btn_UpdateClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Show_Step(int step);
    Updater_Jobs::Update_Options Options() const;

    const Kind& kind_;
    Ui_Context& ctx_;
    Program_Runner& runner_;
    QString device_folder_;

    Window_Header header_;
    QWidget* step1_ = nullptr;
    QWidget* step2_ = nullptr;
    QLabel* L_Steps[5] = {};
    QComboBox* CB_Com = nullptr;
    QToolButton* Btn_COM_List = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Next = nullptr;
    Update_Options_Page options_;
};

// The update over the device's serial port (the wired variant).
class TFBootSer : public TFBootCom {
    Q_OBJECT
public:
    TFBootSer(
        Ui_Context& ctx, Program_Runner& runner, const QString& device_folder, QWidget* parent = nullptr)
        : TFBootCom(Serial, ctx, runner, device_folder, parent)
    {
    }
};

// The update over USB (the Wi-Fi A1 variant), a virtual COM port.
class TFBootUSB : public TFBootCom {
    Q_OBJECT
public:
    TFBootUSB(
        Ui_Context& ctx, Program_Runner& runner, const QString& device_folder, QWidget* parent = nullptr)
        : TFBootCom(Usb, ctx, runner, device_folder, parent)
    {
    }
};
