#include "ui/window_registry.h"

#include <utility>

void Window_Registry::add(Window_Slot slot, Lang_Window* window, QDialog* dialog)
{
    slots_[Index(slot)] = { window, dialog };
}

void Window_Registry::Create_Deferred() const
{
    if (!deferred_)
        return;
    // Taken out first: the creation registers windows, which looks them up.
    const std::function<void()> create = std::exchange(deferred_, nullptr);
    create();
}

void Window_Registry::Change_Language() const
{
    Create_Deferred();
    for (const Entry& entry : slots_)
        if (entry.window)
            entry.window->Set_Lang();
}
