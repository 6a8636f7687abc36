#pragma once

#include "options/version_check.h"
#include "ui/window_header.h"
#include "ui/window_registry.h"

#include <QWidget>

struct Ui_Context;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

// The main wizard window: the active configuration and the five steps, each
// opening one of the modal windows. Creating it performs the program's
// start-up (folders, settings file, language); closing it saves the settings.
class TFQuellatoreFirmWare : public QWidget, public Lang_Window {
    Q_OBJECT
public:
    // check: where the version check asks; timer: when (both injectable for tests).
    TFQuellatoreFirmWare(Ui_Context& ctx, const QString& dir_exe, Version::Check_Setup check = {},
        Version::Timer_Setup timer = {});

    void Set_Lang() override;
    void Set_Files();
    void Save_Setting();
    void Change_Language();

    void Btn_Click(QObject* sender);
    void Create_New_Project();
    void Open_Project();
    void Check_Conf_En_Translate_Table();
    void Check_WiFi_Version();
    void Update_Device(int TypeUpdate);
    void L_VarnelClick();

    // Switches the version-check timer on when both internet options allow it.
    void Apply_Timer_Setting();

    int Version_731Wifi() const { return version_731wifi_; }
    bool Translate_Table_Enabled() const { return translate_table_enabled_; }
    QTimer* Timer_Update() const { return timer_update_; }
    Version::Checker& Update_Checker() { return *checker_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& dir_exe);
    void Build_Layout();
    void FormShow();
    void Set_Project_Labels();
    void Show_Dialog(Window_Slot slot);
    void Read_Active_Configuration();
    void Timer_UpdateTimer();
    void Timer_Check_Finished(bool newer);
    void LL_UpdateLinkClick(const QString& link);

    Ui_Context& ctx_;
    int version_731wifi_ = 0;
    bool translate_table_enabled_ = false;
    bool shown_once_ = false;

    Window_Header header_;
    QLabel* LL_Update = nullptr;
    QToolButton* Btn_Info = nullptr;
    QToolButton* Btn_Opz = nullptr;
    QToolButton* Btn_Close = nullptr;
    QLabel* L_Begin = nullptr;
    QLabel* L_Name_Conf = nullptr;
    QLabel* L_Name_Conf_L2 = nullptr;
    QLabel* L_Step[8] = {};
    QPushButton* Btn_New = nullptr;
    QPushButton* Btn_Open = nullptr;
    QPushButton* Btn_Prm_Gen = nullptr;
    QPushButton* Btn_TranslateTable = nullptr;
    QPushButton* Btn_Enable_Functions = nullptr;
    QPushButton* Btn_CreateBin_UDP = nullptr;
    QPushButton* Btn_CreateBin_Serial = nullptr;
    QPushButton* Btn_CreateBin_USB = nullptr;
    QLabel* L_Varnel = nullptr;
    QTimer* timer_update_ = nullptr;
    Version::Timer_Setup timer_setup_;
    Version::Checker* checker_ = nullptr;
};
