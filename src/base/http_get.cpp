/*
 * Performs one blocking HTTP GET with libcurl and folds every outcome into an Http_Result.
 * Http_Get sets up a curl easy handle whose write callback Write_Body collects the body into a
 * Transfer and stops once max_body would be passed, while the progress callback Progress polls the
 * caller's abort flag; both callbacks share that one Transfer. Init_Once runs curl's global set-up
 * before any handle is made. Failures are checked in a fixed order: an over-long body first, then
 * a curl error, then a status outside 2xx.
 */
#include "base/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// State shared by both callbacks for one request; it lives on Http_Get's stack while
// curl_easy_perform runs.
struct Transfer {
    QByteArray body;
    qsizetype max_body = 0;
    bool too_long = false;
    const std::atomic<bool>* abort = nullptr;
};

size_t Write_Body(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The total is checked before appending, so with max_body 4096 and 4000 bytes held, a 200-byte
    // chunk is refused whole rather than cut short.
    if (transfer->body.size() + qsizetype(bytes) > transfer->max_body) {
        // Returning less than given makes curl end the transfer.
        transfer->too_long = true;
        return 0;
    }
    transfer->body.append(data, qsizetype(bytes));
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<const Transfer*>(user);
    // A non-zero return makes curl abort the transfer; without a flag it never aborts.
    return transfer->abort && transfer->abort->load() ? 1 : 0;
}

void Init_Once()
{
    // curl's global set-up is not safe to race; every request passes here.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Easy_Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct List_Deleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

Http_Result Http_Get(const Http_Request& request, const std::atomic<bool>* abort)
{
    Init_Once();
    Http_Result result;
    std::unique_ptr<CURL, Easy_Deleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("curl_easy_init failed");
        return result;
    }
    std::unique_ptr<curl_slist, List_Deleter> headers;
    for (const QString& header : request.headers) {
        // Once the list is non-empty, curl_slist_append returns its first node, that is, the same
        // pointer headers already holds; on failure the old list stays owned by headers and is
        // freed on return.
        curl_slist* list = curl_slist_append(headers.get(), header.toUtf8().constData());
        if (!list) {
            result.error = QStringLiteral("out of memory");
            return result;
        }
        // Releasing first keeps reset from freeing the list it is about to hold again, since list
        // may equal the old head.
        headers.release();
        headers.reset(list);
    }

    Transfer transfer;
    transfer.max_body = request.max_body;
    transfer.abort = abort;

    const QByteArray url = request.url.toUtf8();
    const QByteArray agent = request.user_agent.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Only plain http is allowed, so an https URL or any other scheme fails inside curl rather
    // than being fetched.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData());
    // A redirection is an answer of its own, not a place to go.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // The request goes straight to the server, whatever the environment names.
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connect_timeout_ms));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.total_timeout_ms));
    // Signals do not mix with threads; the time limits work without them.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write_Body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    // The status is read even after a failure, so a failed result still carries the response code
    // curl saw, 0 when there was none.
    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    // Checked before code, because refusing the body in Write_Body also makes curl_easy_perform
    // report a write error; this gives the clearer reason.
    if (transfer.too_long) {
        result.error = QStringLiteral("the body is longer than %1 bytes").arg(request.max_body);
        return result;
    }
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
        return result;
    }
    // A 3xx answer ends here too, since redirections are not followed.
    if (status < 200 || status > 299) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
        return result;
    }
    result.ok = true;
    result.body = std::move(transfer.body);
    return result;
}
