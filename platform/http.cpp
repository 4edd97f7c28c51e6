/*
 * Fetches one URL with libcurl and blocks until the answer is complete, fails or reaches the size
 * limit. Write collects the body directly in the result while the transfer runs; afterwards
 * HttpGet turns libcurl's code and the HTTP status into one outcome. Each call has its own handle,
 * and only the global start is shared.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

namespace {

struct TSink {
    std::string* body;
    std::size_t maxBytes;
    // Tells a stop at the size limit from a real write error, as libcurl reports both with the
    // same code.
    bool stopped = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<TSink*>(user);
    const std::size_t n = size * count;
    if (sink->maxBytes == 0) {
        sink->body->append(data, n);
        return n;
    }
    // With a limit of 1000 and 900 bytes held, a block of 300 adds 100. The inner min keeps the
    // unsigned subtraction from wrapping.
    const std::size_t room = sink->maxBytes - std::min(sink->maxBytes, sink->body->size());
    sink->body->append(data, std::min(room, n));
    if (sink->body->size() >= sink->maxBytes) {
        // Enough to know that the address answers: end the transfer.
        sink->stopped = true;
        // A count other than n makes libcurl abort the transfer.
        return 0;
    }
    return n;
}

void GlobalInit()
{
    static std::once_flag once;
    // Must be done before the first handle is made; call_once lets several threads arrive here
    // together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

THttpResult HttpGet(const std::string& url, const THttpOptions& options)
{
    GlobalInit();
    THttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.code = CURLE_FAILED_INIT;
        result.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return result;
    }
    TSink sink{&result.body, options.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(options.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.timeoutSeconds));
    // Timeouts then work without signals, which threaded programs need.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only the web's own schemes, also after a redirect.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A proxy text of three characters or fewer counts as none. With a proxy, options.port is not
    // used.
    if (options.proxy.size() > 3)
        curl_easy_setopt(curl, CURLOPT_PROXY, options.proxy.c_str());
    else if (options.port != 0)
        curl_easy_setopt(curl, CURLOPT_PORT, static_cast<long>(options.port));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    CURLcode code = curl_easy_perform(curl);
    // The status has to be read before the handle is freed.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (code == CURLE_WRITE_ERROR && sink.stopped) code = CURLE_OK;
    if (code == CURLE_OK && result.status >= 400) {
        result.code = CURLE_HTTP_RETURNED_ERROR;
        result.error = "HTTP status " + std::to_string(result.status);
        result.body.clear();
        return result;
    }
    result.code = static_cast<int>(code);
    if (code != CURLE_OK) {
        // libcurl may leave the buffer empty, and then its general text for the code is used. A
        // partial body is dropped.
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        result.body.clear();
    }
    return result;
}
