#pragma once

#include <array>

class QDialog;

// A window whose texts come from the language table.
class Lang_Window {
public:
    virtual ~Lang_Window() = default;
    virtual void Set_Lang() = 0;
};

// The windows that take part in a change of language, in the order their
// Set_Lang runs.
enum class Window_Slot {
    Main,
    New_Project,
    Open_Conf,
    Par_Gen,
    Soft_Options,
    Boot_Ser,
    Boot_TCP,
    Boot_USB,
    Translate_Table,
    Enable_Functions,
    // The about box: shown from the main window, its texts are fixed.
    About,
    Count
};

// Where the application shell registers each window once it is created, so the
// main window can show the dialogs and renew every text after a language change.
class Window_Registry {
public:
    void add(Window_Slot slot, Lang_Window* window, QDialog* dialog = nullptr);

    Lang_Window* window(Window_Slot slot) const { return slots_[Index(slot)].window; }
    QDialog* dialog(Window_Slot slot) const { return slots_[Index(slot)].dialog; }

    // Runs Set_Lang of every registered window, in slot order.
    void Change_Language() const;

private:
    static constexpr int Index(Window_Slot slot) { return static_cast<int>(slot); }

    struct Entry {
        Lang_Window* window = nullptr;
        QDialog* dialog = nullptr;
    };
    std::array<Entry, static_cast<int>(Window_Slot::Count)> slots_ {};
};
