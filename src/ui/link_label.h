#pragma once

#include <QLabel>

// A label that looks and acts like a link to a web page, showing its text as
// plain text: no rich-text layout is needed to draw it, so a window that holds
// one paints as quickly as one with ordinary labels. A left click, or Enter or
// Space while it has the focus, emits clicked().
class Link_Label : public QLabel {
    Q_OBJECT
public:
    explicit Link_Label(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Take_Link_Colour();
};
