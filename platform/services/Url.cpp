/*
 * Splits a URL into scheme, host, port and target, and puts the first three back together as an
 * origin. ParseHttpUrl works on views of the text and gives up at the first rule that is broken. A
 * Url it returns therefore has a host, a usable port and a target starting with a slash.
 */
#include "platform/services/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::string Url::Origin() const {
    // Unbracketed hosts are cut at their first colon, so a parsed host with a colon came in
    // brackets: ::1 with port 8080 gives [::1]:8080.
    bool literal6 = host.find(':') != std::string::npos;
    return scheme + "://" + (literal6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<Url> ParseHttpUrl(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return std::nullopt;
    size_t sep = text.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = std::string(text.substr(0, sep));
    std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (url.scheme == "http") {
        url.port = 80;
    } else if (url.scheme == "https") {
        url.port = 443;
    } else {
        return std::nullopt;
    }

    std::string_view rest = text.substr(sep + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    // For host?x=1#top the target goes from ?x=1#top to /?x=1#top to /?x=1.
    url.target = authorityEnd == std::string_view::npos ? "/" : std::string(rest.substr(authorityEnd));
    if (url.target[0] != '/') url.target.insert(0, "/");
    if (size_t fragment = url.target.find('#'); fragment != std::string::npos) url.target.erase(fragment);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in links

    std::string_view portText;
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For [::1]:8080 close is 4, so the host is the 3 characters ::1 and :8080 remains.
        url.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (url.host.empty()) return std::nullopt;
    // The ends_with test catches a colon with no digits after it, which from_chars then rejects
    // instead of the default port being used.
    if (!portText.empty() || authority.ends_with(':')) {
        int port = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The end check refuses 80x, where from_chars stops after 80.
        if (ec != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
            return std::nullopt;
        url.port = port;
    }
    return url;
}
