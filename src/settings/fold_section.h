#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

// A numbered panel of the settings window: a title bar that folds and unfolds
// the rows beneath it. Hidden rows take no room, so the panel is always just
// tall enough for its last visible row.
class Fold_Section : public QWidget {
    Q_OBJECT
public:
    Fold_Section(const QString& object_name, QWidget* parent = nullptr);

    void set_title(const QString& title);
    QString title() const;

    // Adds a row below the others; the section owns it from then on.
    void add_row(QWidget* row);

    bool is_folded() const;
    void set_folded(bool folded);

    QToolButton* title_bar() const { return title_bar_; }

private:
    QToolButton* title_bar_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
};
