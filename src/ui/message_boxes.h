#pragma once

#include <QString>

class QWidget;

// Every message box and question of the configurator goes through this
// interface, so tests can read what was shown and answer questions ahead.
class Message_Boxes {
public:
    virtual ~Message_Boxes() = default;

    // Modal error box: error icon, one OK button.
    virtual void error(QWidget* parent, const QString& text);
    // Modal warning box: warning icon, one OK button.
    virtual void warning(QWidget* parent, const QString& text);
    // Modal information box, one OK button.
    virtual void information(QWidget* parent, const QString& text);
    // Modal question with Yes and No; true for Yes.
    virtual bool question(QWidget* parent, const QString& text);
};
