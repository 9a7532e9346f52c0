// The parts of an http or https URL: what the remote configuration fetches and
// what the application agrees to open.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // without the brackets of an IPv6 literal
    int port = 0;        // the scheme's own when the URL names none
    std::string target;  // path and query, "/" at least

    // "scheme://host:port" (brackets kept around IPv6 literals).
    std::string Origin() const;
};

// An http or https URL with a host, an optional port in 1..65535, no user name
// or password part (it would end up in log lines) and no whitespace or control
// characters; anything else is nullopt.
std::optional<Url> ParseHttpUrl(std::string_view text);
