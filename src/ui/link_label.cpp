/*
 * Gives a label the look of a link at construction and turns a left click, Enter or Space into
 * clicked().
 */
#include "ui/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

Link_Label::Link_Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only: the keyboard can reach the label, but a mouse click does not move the focus
    // to it.
    setFocusPolicy(Qt::TabFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    Take_Link_Colour();
}

void Link_Label::Take_Link_Colour()
{
    QPalette colours = palette();
    // Plain text is drawn in WindowText, so copying the Link colour there makes it look like a
    // link.
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
}

void Link_Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label and released outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void Link_Label::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void Link_Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new style or palette of the desktop brings its own link colour.
    if (event->type() == QEvent::StyleChange)
        Take_Link_Colour();
}
