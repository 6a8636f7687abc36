#include "ui/window_registry.h"

void Window_Registry::add(Window_Slot slot, Lang_Window* window, QDialog* dialog)
{
    slots_[Index(slot)] = { window, dialog };
}

void Window_Registry::Change_Language() const
{
    for (const Entry& entry : slots_)
        if (entry.window)
            entry.window->Set_Lang();
}
