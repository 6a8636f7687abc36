#include "tables/window_support.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace Tables {

QPushButton* Make_Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QTableView* Make_Grid(QWidget* parent, QAbstractItemModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("sga"));
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the grid for the window's buttons (thousands of cells would
    // otherwise hold the keyboard); the arrows move between cells, and Tab in
    // an open cell still goes on to the next one.
    grid->setTabKeyNavigation(false);
    return grid;
}

void Lay_Out_Editor(QWidget* window, QWidget* header, QTableView* grid, QBoxLayout* buttons)
{
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->addWidget(grid);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body);
}

void After_Show(QWidget* window, std::function<void()> report)
{
    QTimer::singleShot(0, window, std::move(report));
}

} // namespace Tables
