#include "options/version_check.h"

#include "base/http_get.h"
#include "base/text_rules.h"

#include <QStringDecoder>

namespace Version {

namespace {

constexpr const char* Own_Version = Product::SW_Version;
// What the server answers when it knows no version for the product code.
const QString No_Version = QStringLiteral("VER. 0.000");

} // namespace

int Conv_Version(const QString& Ver_str)
{
    const qsizetype space = Ver_str.indexOf(u' ');
    const QString t = Trim_Blanks(space < 0 ? QStringView(Ver_str) : QStringView(Ver_str).sliced(space + 1));
    if (t.size() < 5)
        return -1;
    // The 2nd character, normally the point, is skipped whatever it is.
    int number = 0;
    for (const qsizetype i : { 0, 2, 3, 4 }) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

bool Is_Newer(const QString& body)
{
    const QString trimmed = Trim_Blanks(body);
    const QString upper = trimmed.toUpper();
    if (upper.isEmpty() || upper == No_Version)
        return false;
    const int own = Conv_Version(QString::fromLatin1(Own_Version));
    const int theirs = Conv_Version(trimmed);
    if (own == -1 || theirs == -1)
        return false;
    return theirs > own;
}

QString Decode_Body(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QString Request_Url(const QString& server)
{
    return QStringLiteral("http://%1/home/download/GetversionSW.asp?nomesw=%2")
        .arg(server, QString::fromLatin1(Product::SW_Code));
}

bool Check_Version(const Check_Setup& setup, const std::atomic<bool>* abort)
{
    Http_Request request;
    request.url = Request_Url(setup.server);
    request.headers
        = { QStringLiteral("Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8") };
    request.user_agent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    request.connect_timeout_ms = setup.connect_timeout_ms;
    request.total_timeout_ms = setup.total_timeout_ms;
    // The answer is a line like "VER. 2.600"; anything longer is not it.
    request.max_body = 4096;
    const Http_Result answer = Http_Get(request, abort);
    // A failed exchange reads as an empty body: no newer version.
    return Is_Newer(answer.ok ? Decode_Body(answer.body) : QString());
}

QString Notice_Link(const QString& shown_text)
{
    const QString target = Product::Maker_Address() + QStringLiteral("/Home/download/download.asp#DO48731");
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown_text.toHtmlEscaped());
}

Checker::Checker(Check_Setup setup, QObject* parent)
    : QObject(parent)
    , setup_(std::move(setup))
{
}

Checker::~Checker()
{
    abort_ = true;
    if (thread_.joinable())
        thread_.join();
}

void Checker::start()
{
    if (running_)
        return;
    if (thread_.joinable())
        thread_.join();
    running_ = true;
    abort_ = false;
    thread_ = std::thread([this] {
        const bool newer = Check_Version(setup_, &abort_);
        // Queued to this object's thread; dropped if the object is gone first
        // (its destructor joins this thread before that can happen).
        QMetaObject::invokeMethod(
            this, [this, newer] { Finish(newer); }, Qt::QueuedConnection);
    });
}

void Checker::Finish(bool newer)
{
    if (thread_.joinable())
        thread_.join();
    running_ = false;
    emit finished(newer);
}

} // namespace Version
