/*
 * Passes the address to QDesktopServices, which picks the desktop's handler.
 */
#include "ui/url_opener.h"

#include <QDesktopServices>

void Url_Opener::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
