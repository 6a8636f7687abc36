/*
 * The About box shows an icon, the program name, the software description, code, version and
 * document code, and a link, with one OK button. The constructor builds the layout once. FormShow
 * fills the changing texts each time the program shows the dialog. Clicks on the icon, caught by
 * an event filter, and on the link both go to Label4Click, which opens the home page through the
 * context's URL opener.
 */
#include "app/tfabout.h"

#include "base/product.h"
#include "ui/svg_icon.h"
#include "ui/ui_context.h"
#include "ui/window_header.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Creates a label with the given object name, then sets its text. An empty text leaves the label
// blank until FormShow fills it.
QLabel* Make_Label(QWidget* parent, const char* name, const QString& text = QString())
{
    QLabel* label = Make_Plain_Label(parent, QString::fromLatin1(name));
    label->setText(text);
    return label;
}

} // namespace

TFAbout::TFAbout(Ui_Context& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("TFAbout"));
    setWindowTitle(QStringLiteral("About..."));

    Image1 = Make_Label(this, "Image1");
    Image1->setPixmap(
        Svg_Icon(QStringLiteral(":/icons/quellator.svg")).pixmap(QSize(64, 64), devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    // The dialog receives the icon's mouse events in eventFilter, so a release on the icon acts
    // like the link.
    Image1->installEventFilter(this);

    auto* Label1 = Make_Label(this, "Label1", QStringLiteral("Software Quellator "));
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    Label1->setFont(title);
    Label2 = Make_Label(this, "Label2");
    Label9 = Make_Label(this, "Label9");
    Label10 = Make_Label(this, "Label10");
    Label12 = Make_Label(this, "Label12");

    Label4 = Make_Label(this, "Label4");
    Label4->setTextFormat(Qt::RichText); // a link: the anchor is built here
    // The address is HTML-escaped before it goes into the anchor, because the label renders rich
    // text.
    Label4->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(Product::Maker_Address().toHtmlEscaped()));
    Label4->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Qt does not open the link itself; linkActivated sends it to Label4Click instead.
    Label4->setOpenExternalLinks(false);
    connect(Label4, &QLabel::linkActivated, this, [this] { Label4Click(); });

    auto* grid = new QGridLayout;
    grid->addWidget(Make_Label(this, "Label6", QStringLiteral("Software Code : ")), 0, 0);
    grid->addWidget(Label9, 0, 1);
    grid->addWidget(Make_Label(this, "Label3", QStringLiteral("Version :")), 1, 0);
    grid->addWidget(Label10, 1, 1);
    grid->addWidget(Make_Label(this, "Label8", QStringLiteral("Document Code :")), 2, 0);
    grid->addWidget(Label12, 2, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Btn_OK"));
    ok->setDefault(true);
    // The box opens on its button, so Enter or Escape closes it at once; Tab
    // reaches the link.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addWidget(Label2);
    text->addLayout(grid);
    text->addWidget(Label4);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // The box keeps its layout's preferred size, but never less than 380 by 200.
    setFixedSize(sizeHint().expandedTo(QSize(380, 200)));
}

void TFAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for refreshes the texts; a spontaneous show from the window
    // system does not.
    if (!event->spontaneous())
        FormShow();
}

void TFAbout::FormShow()
{
    // The description is read from the shared state at each show; the other values come from
    // Product.
    Label2->setText(ctx_.state.SW_Description);
    Label9->setText(QString::fromLatin1(Product::SW_Code));
    Label10->setText(QString::fromLatin1(Product::SW_Version));
    Label12->setText(QString::fromLatin1(Product::Document_Code));
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Label4Click();
        // The release is consumed here, so the label does nothing further with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label4Click()
{
    // Goes through the context's opener, so a test can pass a fake one.
    ctx_.urls.open(QUrl(Product::Home_Page()));
}
