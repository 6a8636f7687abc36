#pragma once

#include <array>
#include <functional>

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

    // A window asked for before the creation that waits (see Defer_Creation)
    // has run makes it run first, so every window is there when it is used.
    Lang_Window* window(Window_Slot slot) const
    {
        Create_Deferred();
        return slots_[Index(slot)].window;
    }
    QDialog* dialog(Window_Slot slot) const
    {
        Create_Deferred();
        return slots_[Index(slot)].dialog;
    }

    // Runs Set_Lang of every registered window, in slot order.
    void Change_Language() const;

    // Holds back the creation of the dialogs until Create_Deferred runs: the
    // main window is painted first, and the dialogs follow before the user
    // can reach them.
    void Defer_Creation(std::function<void()> create) { deferred_ = std::move(create); }
    void Create_Deferred() const;

private:
    static constexpr int Index(Window_Slot slot) { return static_cast<int>(slot); }

    struct Entry {
        Lang_Window* window = nullptr;
        QDialog* dialog = nullptr;
    };
    std::array<Entry, static_cast<int>(Window_Slot::Count)> slots_ {};
    // Creating the windows is not a change of what the registry holds as
    // far as its users can see, so the const lookups may run it.
    mutable std::function<void()> deferred_;
};
