#pragma once

#include "base/product.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

// Asking the maker's server for the latest version of this software.
namespace Version {

// Where and how the server is asked. The server is the maker's web domain,
// which may carry a port ("127.0.0.1:18731").
struct Check_Setup {
    QString server = QString::fromLatin1(Product::Maker_Domain);
    int connect_timeout_ms = 5000;
    int total_timeout_ms = 15000;
};

// The main window's automatic check: a minute after start, then every two hours.
struct Timer_Setup {
    int first_check_ms = 60000;
    int check_interval_ms = 7200000;
};

// The version number of a text: after the first space (or the whole text),
// blanks removed at both ends, the 1st, 3rd, 4th and 5th characters read as
// a four-digit decimal number ("VER. 2.505" gives 2505); -1 when that text is
// shorter than five characters or those are not all digits.
int Conv_Version(const QString& Ver_str);

// True when the server's answer names a version newer than ours.
bool Is_Newer(const QString& body);

// The body as text: UTF-8, or Latin-1 when it is not valid UTF-8.
QString Decode_Body(const QByteArray& bytes);

// The address asked: the server's version page for our product code.
QString Request_Url(const QString& server);

// Check_Version: asks the server and compares (blocking). Any failure of the
// exchange counts as "not newer". abort, when set, ends the exchange at once.
bool Check_Version(const Check_Setup& setup, const std::atomic<bool>* abort = nullptr);

// The link to the maker's download page that announces a newer version.
QString Notice_Link(const QString& shown_text);

// Runs Check_Version on a thread of its own, so the windows keep repainting,
// and reports the answer on the thread that owns this object. One check at a
// time: asking while one runs waits for that answer. Destroying the checker
// (at the end of the program) cuts a running exchange short instead of
// waiting for its time limits.
class Checker : public QObject {
    Q_OBJECT
public:
    explicit Checker(Check_Setup setup, QObject* parent = nullptr);
    ~Checker() override;

    void start();
    bool running() const { return running_; }
    const Check_Setup& setup() const { return setup_; }

signals:
    void finished(bool newer);

private:
    void Finish(bool newer);

    Check_Setup setup_;
    std::atomic<bool> abort_ { false };
    std::thread thread_;
    bool running_ = false;
};

} // namespace Version
