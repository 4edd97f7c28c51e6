#pragma once
// One HTTP(S) GET through libcurl: redirects followed, a time-out that also
// bounds the connection, a proxy or a port. An answer with an error status
// (400 and above) is a failed request, not a body.
#include <cstddef>
#include <string>

struct THttpOptions {
    int timeoutSeconds = 10;
    // Used when proxy is longer than 3 characters; otherwise port (0: the
    // address's own port).
    std::string proxy;
    int port = 0;
    // Stop after this many bytes of body (0: fetch it all); a transfer
    // stopped so is a success with the bytes read so far.
    std::size_t maxBytes = 0;
};

struct THttpResult {
    int code = 0;          // libcurl's result (0 success)
    long status = 0;       // the HTTP status of the last answer (0 none)
    std::string error;     // libcurl's text for a failure, or the status
    std::string body;
    bool Ok() const { return code == 0; }
};

THttpResult HttpGet(const std::string& url, const THttpOptions& options);
