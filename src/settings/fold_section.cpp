/*
 * Builds a collapsible panel: a bold, full-width tool button as the title, above a frame whose
 * vertical layout holds the rows. Clicking the title flips the frame's hidden state and the arrow
 * follows it, so the fold state lives only in the frame's visibility.
 */
#include "settings/fold_section.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

Fold_Section::Fold_Section(const QString& object_name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(object_name);

    title_bar_ = new QToolButton(this);
    // The children get names derived from the section's own, with _Title and _Body appended, so
    // each can be found or styled by name.
    title_bar_->setObjectName(object_name + QStringLiteral("_Title"));
    title_bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title_bar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_bar_->setAutoRaise(true);
    QFont bold = title_bar_->font();
    bold.setBold(true);
    title_bar_->setFont(bold);

    body_ = new QFrame(this);
    body_->setObjectName(object_name + QStringLiteral("_Body"));
    rows_ = new QVBoxLayout(body_);
    rows_->setContentsMargins(18, 2, 6, 6);
    rows_->setSpacing(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title_bar_);
    layout->addWidget(body_);

    connect(title_bar_, &QToolButton::clicked, this, [this] { set_folded(!is_folded()); });
    set_folded(false);
}

void Fold_Section::set_title(const QString& title)
{
    title_bar_->setText(title);
}

QString Fold_Section::title() const
{
    return title_bar_->text();
}

void Fold_Section::add_row(QWidget* row)
{
    rows_->addWidget(row);
}

bool Fold_Section::is_folded() const
{
    // isHidden reflects an explicit hide, so the answer is right even before the section is first
    // shown.
    return body_->isHidden();
}

void Fold_Section::set_folded(bool folded)
{
    body_->setHidden(folded);
    title_bar_->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
}
