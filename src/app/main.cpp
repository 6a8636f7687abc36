#include "app/application_shell.h"
#include "app/tfquellatorefirmware.h"
#include "ui/message_boxes.h"
#include "ui/url_opener.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Matches the entry install-desktop-entry writes, so the desktop groups
    // the windows under it.
    QGuiApplication::setDesktopFileName(QStringLiteral("quellator"));
    Message_Boxes messages;
    Url_Opener urls;
    Application_Shell shell(QCoreApplication::applicationDirPath(), messages, urls, {},
        Application_Shell::Dialog_Creation::After_First_Paint);

    TFQuellatoreFirmWare& main_window = shell.main_window();
    main_window.setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, main_window.size(), app.primaryScreen()->availableGeometry()));
    main_window.show();
    return app.exec();
}
