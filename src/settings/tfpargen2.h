#pragma once

#include "settings/general_parameters.h"
#include "ui/window_header.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <utility>
#include <vector>

struct Par_Gen_Row_Plan;
struct Ui_Context;
class Fold_Section;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWheelEvent;

// The communication settings of the open configuration ("ParGen.xml"): five
// numbered, foldable sections whose rows follow the chosen device variant and a
// few choices within the window. Every opening reloads the document; OK checks
// and saves it whole, Cancel leaves it as it was.
class TFParGen2 : public QDialog, public Lang_Window {
    Q_OBJECT
public:
    explicit TFParGen2(Ui_Context& ctx, QWidget* parent = nullptr);

    void Set_Lang() override;

    // Loads File_ParGen (defaults when it is missing or unreadable), clears
    // Is_Change and lays the rows out. Runs on every opening.
    void FormShow();
    // Shows or hides the rows and section 5 from the current state of the controls.
    void Move_GroupBoxs();

    // The document as the controls hold it, and the other way round.
    General_Parameters settings() const;
    void set_settings(const General_Parameters& values);

    // Runs the checks; on the first failure shows its message and returns false.
    bool Controllo_Dati();
    void Btn_OKClick();
    void Btn_CancelClick();

    bool Is_Change() const { return is_change_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Order_TAB_Panels();
    void Build_Row(Fold_Section* section, const Par_Gen_Row_Plan& plan);
    void Add_Octets(QWidget* row, Par_Gen::Element first, const char* name);
    void Link_Key_Chains();
    void Watch_Wheel();
    void Bind(Par_Gen::Element element, QWidget* control);

    void On_Change(Par_Gen::Element element);
    void On_Click(Par_Gen::Element element);
    bool KeyPress(QObject* field, QKeyEvent* event);
    void FormMouseWheel(QWheelEvent* event);

    // The row that holds the control of an element.
    QWidget* Row_Of(Par_Gen::Element element) const;

    Ui_Context& ctx_;
    Window_Header header_;
    QScrollArea* scroll_ = nullptr;
    std::array<Fold_Section*, 5> sections_ {};
    std::array<QWidget*, Par_Gen::Element_Count> controls_ {};
    std::array<int, Par_Gen::Element_Count> typing_limits_ {};
    // Labels, check boxes and buttons with the index of their text.
    std::vector<std::pair<QWidget*, int>> captions_;
    // Drop-downs whose entries come from the language table.
    std::vector<std::pair<QComboBox*, std::vector<int>>> translated_lists_;
    // The "." key moves on from an octet field to the next one of its address
    // chain; nullptr ends the chain.
    QHash<QObject*, QLineEdit*> successor_;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    bool is_change_ = false;
    int wheel_rest_ = 0;
};
