#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

// One plain HTTP GET, the way the maker's server is asked for a version:
// HTTP/1.0, no redirect followed, no cookies, no proxy, time limits, and a
// small cap on the body. Blocking; run it off the user-interface thread.
struct Http_Request {
    QString url;
    QStringList headers; // "Name: value"
    QString user_agent;
    int connect_timeout_ms = 5000;
    int total_timeout_ms = 15000;
    qsizetype max_body = 4096;
};

struct Http_Result {
    // True for a 2xx answer whose body fits max_body. Anything else (no
    // connection, a redirection, an error status, a time-out, an abort, a
    // longer body) is a failure, and the body is empty.
    bool ok = false;
    int status = 0;
    QByteArray body;
    QString error; // why it failed, for a developer's eyes
};

// abort, when given, is polled during the exchange; setting it ends the
// request within a fraction of a second, whatever the time limits.
Http_Result Http_Get(const Http_Request& request, const std::atomic<bool>* abort = nullptr);
