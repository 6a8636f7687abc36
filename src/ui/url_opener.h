#pragma once

#include <QUrl>

// Opens a web address in the user's default browser.
class Url_Opener {
public:
    virtual ~Url_Opener() = default;
    virtual void open(const QUrl& url);
};
