#pragma once

#include "options/version_check.h"
#include "ui/window_header.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QStringList>

#include <functional>

struct Ui_Context;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The software options: the language of the program, chosen among the files
// of "LANGUAGE" and applied to every window at once, and the two internet
// options with a manual check for a newer version. Language and options are
// stored only on OK.
class TFSoftOptions : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    static constexpr int Slots = 6; // languages per page

    TFSoftOptions(Ui_Context& ctx, QWidget* parent = nullptr, Version::Check_Setup setup = {});

    // Run on OK once the options are in the shared state: the main window sets
    // its version-check timer by them.
    void Set_On_Confirmed(std::function<void()> on_confirmed) { on_confirmed_ = std::move(on_confirmed); }

    void Set_Lang() override;
    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(QObject* sender);
    void LangClick(int slot); // slot 1 to 6
    void Update_CheckBox();
    void Btn_OKClick();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString& link);

    const QStringList& SL_Languages() const { return sl_languages_; }
    int Show_Page() const { return show_page_; }
    const QString& Language_In_Use() const { return language_in_use_; }
    int Page_Count() const { return (int(sl_languages_.size()) + 5) / 6; }
    Version::Checker& Checker() { return *checker_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void Set_Page_Labels(int page);
    void Show_Flag(QLabel* picture, const QString& name);
    void Check_Finished(bool newer);

    Ui_Context& ctx_;
    std::function<void()> on_confirmed_;
    Version::Checker* checker_ = nullptr;

    QStringList sl_languages_;
    int show_page_ = 1;
    QString language_in_use_;

    Window_Header header_;
    QTabWidget* PC_Options = nullptr;
    QWidget* TS_Language = nullptr;
    QWidget* TS_Con_Options = nullptr;
    QLabel* L_Sel_Lang = nullptr;
    QLabel* I_L[Slots] = {};
    QLabel* L_L[Slots] = {};
    QLabel* L_Page_Lang = nullptr;
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QCheckBox* CB_En_Con = nullptr;
    QCheckBox* CB_Update = nullptr;
    QPushButton* Btn_Check_Update = nullptr;
    QLabel* LL_Check_Update = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
