#pragma once

#include "ui/window_header.h"
#include "ui/window_registry.h"
#include "update/update_options_page.h"
#include "update/updater_jobs.h"

#include <QDialog>

struct Ui_Context;
class Pinger;
class Program_Runner;
class QCheckBox;
class QLabel;
class QLineEdit;

// Update over the network. Step 1: the device's IP address, proved by a ping;
// step 2: the options and the run of the network updater.
class TFBootTCP : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    TFBootTCP(Ui_Context& ctx, Program_Runner& runner, Pinger& pinger, QWidget* parent = nullptr);

    void Set_Lang() override;

    // The device variant of the active configuration (0 wired, 1 Wi-Fi A1,
    // 2 Wi-Fi B2); the main window sets it before showing the window.
    void Set_Version_731Wifi(int variant) { version_731wifi_ = variant; }

    static bool Valid_IP(const QString& IP, QString& ip1, QString& ip2, QString& ip3, QString& ip4);

    // The ping's time bounds: the wait for each answer and the whole ping.
    struct Ping_Timing {
        int receive_timeout_ms = 400;
        int total_ms = 10000;
    };
    void Set_Ping_Timing(Ping_Timing timing) { timing_ = timing; }

    void LbButton1Click(); // Btn_Ping
    void LbButton2Click(); // Btn_Next
    void LbButton4Click(); // Btn_Update
    bool Compile_XML_Parameter_731();
    bool Compile_XML_Parameter();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void Show_Step(int step);
    Updater_Jobs::Update_Options Options() const;
    QString Address() const;
    void Show_Ping_Result(int text, const QColor& colour);
    bool Save_Job(bool wifi_b2);
    void Pause_With_Events(int ms);

    Ui_Context& ctx_;
    Program_Runner& runner_;
    Pinger& pinger_;
    int version_731wifi_ = 0;
    int ping_ = 0;
    bool Esegui_Ping = false;
    Ping_Timing timing_;

    Window_Header header_;
    QWidget* step1_ = nullptr;
    QWidget* step2_ = nullptr;
    QLabel* L_IP_Address = nullptr;
    QLineEdit* E_IP[4] = {};
    QLabel* L_Ping = nullptr;
    QPushButton* Btn_Ping = nullptr;
    QLabel* LPing = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Next = nullptr;
    Update_Options_Page options_;
};
