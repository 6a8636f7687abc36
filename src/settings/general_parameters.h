#pragma once

#include "settings/par_gen_elements.h"

#include <QString>

#include <array>

// The general parameters of one configuration as plain data: the 67 element
// texts in the form they are written. Flags hold "1" or "0", list indices the
// position ("-1" for no selection), codes one of their codes, field texts
// whatever the user typed. A fresh value holds the defaults.
class General_Parameters {
public:
    General_Parameters();

    // The text written for the element. Enable_Delay_From_Last_Byte is never
    // stored: the device takes it from the idle time, "1" when that reads as an
    // integer of 1 or more.
    QString text(Par_Gen::Element e) const;
    void set_text(Par_Gen::Element e, const QString& text);

    bool flag(Par_Gen::Element e) const;
    void set_flag(Par_Gen::Element e, bool on);

    // The drop-down position of a list index or a code (-1: no selection).
    int position(Par_Gen::Element e) const;
    void set_position(Par_Gen::Element e, int position);

    // The element's text read as an integer; -1 when it is not one, which
    // every range of the checks refuses.
    int number(Par_Gen::Element e) const;

    // Equal when every element would be written the same.
    bool operator==(const General_Parameters& other) const;

private:
    std::array<QString, Par_Gen::Element_Count> texts_;
};
