#include <gtest/gtest.h>

#include "platform/services/Url.h"

namespace {
TEST(Url, HttpAndHttpsUrlsSplitIntoTheirParts) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
        const char* origin;
    };
    for (const auto& c : {
             Case{"http://127.0.0.1:8080/config", "http", "127.0.0.1", 8080, "/config",
                  "http://127.0.0.1:8080"},
             Case{"https://example.com", "https", "example.com", 443, "/", "https://example.com:443"},
             Case{"HTTPS://example.com?x=1#top", "https", "example.com", 443, "/?x=1",
                  "https://example.com:443"},
             Case{"http://[::1]:81/a/b?c=d", "http", "::1", 81, "/a/b?c=d", "http://[::1]:81"},
             Case{"http://host/", "http", "host", 80, "/", "http://host:80"},
         }) {
        auto url = ParseHttpUrl(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->target, c.target) << c.text;
        EXPECT_EQ(url->Origin(), c.origin) << c.text;
    }
}

TEST(Url, AnythingElseIsRejected) {
    for (const char* text :
         {"", "example.com", "ftp://example.com", "file:///etc/passwd", "http://", "http:///path",
          "http://host:0/", "http://host:65536/", "http://host:80x/", "http://host:/", "http://[::1/",
          "http://[::1]x/", "http://a b/", "http://host/\tpath", "https://user:pass@host/"}) {
        EXPECT_FALSE(ParseHttpUrl(text)) << text;
    }
}
}  // namespace
