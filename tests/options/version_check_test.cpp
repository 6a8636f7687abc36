/*
 * Tests the version check: Conv_Version, Is_Newer and Decode_Body on texts, and Checker against a
 * Local_Http_Server that records each request and sends a set response or stays silent, or against
 * a port with no listener. A Checker reports through its finished signal with a bool that is true
 * for a newer version, and the tests wait for it with a QSignalSpy while the event loop runs.
 */
#include "local_http_server.h"
#include "options/version_check.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Version;

class Version_Check_Test : public QObject {
    Q_OBJECT

    // Runs one check against the server and returns its answer.
    static bool Ask(Local_Http_Server& server, Check_Setup setup = {})
    {
        // The setup's server is replaced by the local server's address, so callers pass only the
        // time limits.
        setup.server = server.address();
        Checker checker(setup);
        QSignalSpy done(&checker, &Checker::finished);
        checker.start();
        // Waiting turns the event loop for up to 20 s; qFatal stops the run instead of reading an
        // empty spy. The spy's first call holds finished's bool as its first argument.
        if (!done.wait(20000))
            qFatal("the version check did not answer");
        return done.first().first().toBool();
    }

private slots:
    // The rows show how the number is built: after any text up to a space and any blanks, five
    // characters are read, a digit, a second character that is not examined, and three digits, so
    // "2.600" gives 2 × 1000 + 600 = 2600, and too few or non-digit characters give −1.
    void conv_version_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("usual") << "VER. 2.600" << 2600;
        QTest::newRow("no space") << "2.600" << 2600;
        QTest::newRow("prefix not examined") << "HELLO 3.000" << 3000;
        QTest::newRow("2nd character skipped") << "VER. 2,600" << 2600;
        QTest::newRow("more characters ignored") << "VER. 2.6004" << 2600;
        QTest::newRow("blanks after the space") << "VER.   2.505  " << 2505;
        QTest::newRow("too short") << "VER. 3.0" << -1;
        QTest::newRow("not digits") << "VER. 2.6a0" << -1;
        QTest::newRow("words after the version") << "VER. 2.600 final" << 2600;
        QTest::newRow("empty") << "" << -1;
    }
    void conv_version()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(Conv_Version(text), number);
    }

    void is_newer_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer") << "VER. 2.600" << true;
        // 2.505 counts as the same version, so only numbers above 2505 are newer; bodies without a
        // readable version are not newer.
        QTest::newRow("same") << "VER. 2.505" << false;
        QTest::newRow("older") << "VER. 2.400" << false;
        QTest::newRow("no version, any case") << "ver. 0.000" << false;
        QTest::newRow("three characters") << "VER. 3.0" << false;
        QTest::newRow("no space") << "2.600" << true;
        QTest::newRow("any prefix") << "HELLO 3.000" << true;
        QTest::newRow("comma") << "VER. 2,600" << true;
        QTest::newRow("line break around it") << "\r\nVER. 2.600\r\n" << true;
        QTest::newRow("empty") << "" << false;
    }
    void is_newer()
    {
        QFETCH(QString, body);
        QFETCH(bool, newer);
        QCOMPARE(Is_Newer(body), newer);
    }

    void body_is_utf8_or_latin1()
    {
        // Valid UTF-8 is decoded as such; the lone byte 0xE9 is not valid UTF-8 and is read as
        // Latin-1, so both give é.
        QCOMPARE(Decode_Body("VER. 2.600 \xC3\xA9"), QStringLiteral("VER. 2.600 \u00E9"));
        QCOMPARE(Decode_Body("VER. 2.600 \xE9"), QStringLiteral("VER. 2.600 \u00E9"));
    }

    void request_line_and_headers()
    {
        Local_Http_Server server;
        server.response = Local_Http_Server::Answer("200 OK", "VER. 2.600");
        QVERIFY(Ask(server));
        QCOMPARE(server.requests.size(), 1);
        const QList<QByteArray> lines = server.requests.first().split('\n');
        QCOMPARE(lines.first().trimmed(),
            QByteArray("GET /home/download/GetversionSW.asp?nomesw=ZE48731 HTTP/1.0"));
        const QByteArray request = server.requests.first();
        QVERIFY(request.contains(
            "\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
        QVERIFY(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
        // The Host header carries the address with its port.
        QVERIFY(request.contains("\r\nHost: " + server.address().toLatin1() + "\r\n"));
        QVERIFY(!request.contains("Cookie"));
        QCOMPARE(request.count("\r\nAccept:"), 1);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer") << Local_Http_Server::Answer("200 OK", "VER. 2.600") << true;
        QTest::newRow("same") << Local_Http_Server::Answer("200 OK", "VER. 2.505") << false;
        QTest::newRow("no version") << Local_Http_Server::Answer("200 OK", "ver. 0.000") << false;
        // A redirection is not followed, even to an answer that would say newer.
        QTest::newRow("302") << Local_Http_Server::Answer("302 Found", "VER. 9.999", "Location: /new\r\n")
                             << false;
        QTest::newRow("500") << Local_Http_Server::Answer("500 Internal Server Error", "VER. 9.999") << false;
        // A body past 4 KiB is not the server's answer, whatever it starts with.
        QTest::newRow("1 MB") << Local_Http_Server::Answer("200 OK", "VER. 9.999" + QByteArray(1 << 20, ' '))
                              << false;
        QTest::newRow("no body") << Local_Http_Server::Answer("200 OK", "") << false;
    }
    void answers()
    {
        QFETCH(QByteArray, response);
        QFETCH(bool, newer);
        Local_Http_Server server;
        server.response = response;
        QCOMPARE(Ask(server), newer);
        // One request per check: no retry and no request to the redirection target.
        QCOMPARE(server.requests.size(), 1);
    }

    void silent_server_ends_at_the_time_limit()
    {
        Local_Http_Server server;
        server.silent = true;
        QElapsedTimer clock;
        clock.start();
        // Short limits, so a check against a server that never answers must end well inside ten
        // seconds.
        QCOMPARE(Ask(server, { {}, 300, 600 }), false);
        QVERIFY2(clock.elapsed() < 10000, "the total time limit was not applied");
        QCOMPARE(server.requests.size(), 1);
    }

    void nobody_listening()
    {
        Check_Setup setup;
        {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            // The server closes at the end of the block, before the check starts, so the port has
            // no listener.
            setup.server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        }
        Checker checker(setup);
        QSignalSpy done(&checker, &Checker::finished);
        checker.start();
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), false);
    }

    void destroying_a_running_check_does_not_wait_for_the_limit()
    {
        Local_Http_Server server;
        server.silent = true;
        QElapsedTimer clock;
        {
            // Long limits, and the clock starts only once the request has reached the server, so
            // the time measured is that of destroying the checker alone.
            Checker checker({ server.address(), 5000, 15000 });
            checker.start();
            QTRY_COMPARE(server.requests.size(), 1);
            clock.start();
        }
        QVERIFY2(clock.elapsed() < 3000, "closing waited for the time limit");
    }
};

// Needs only a QCoreApplication, no widgets.
QTEST_GUILESS_MAIN(Version_Check_Test)
#include "version_check_test.moc"
