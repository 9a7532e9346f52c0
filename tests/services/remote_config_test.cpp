/*
 * Runs RemoteConfig against a loopback HTTP server whose routes answer properly, wrongly, too late
 * or without end. A test starts a fetch, polls the returned task as a game loop would, and then
 * calls Activate, since fetched values stay invisible to GetValue until then. Routes that hold
 * their answer let a test act while a fetch is known to be running. Handlers run on the server's
 * threads, so what they share with the test body is atomic.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <unistd.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <atomic>

#include "platform/services/RemoteConfig.h"
#include "tests/services/LoopbackServer.h"
#include "tests/support/TestWorld.h"

using namespace std::chrono_literals;

namespace {
// RemoteConfigData is a string that itself contains JSON. The client has to undo one level of
// escaping and hand the inner text over unparsed, so the body counts as 2 values and not 3.
const char* ConfigBody =
    R"({"RemoteConfigData": "{\"PlayerHealth\":500,\"FirstCallTime\":20}", "Motd": "hello"})";

// Polls as the game does, once a frame, with a bound so a broken fetch still ends the test.
bool PollUntilCompleted(TestWorld& w, const FetchTask& task) {
    // At least 30 s in all, as each round sleeps 1 ms or more.
    for (int frame = 0; frame < 30000; ++frame) {
        if (task.IsCompleted()) return true;
        w.Step();
        std::this_thread::sleep_for(1ms);
    }
    // Looks once more, for a task that finished during the last sleep.
    return task.IsCompleted();
}

struct RemoteConfigFixture : ::testing::Test {
    TestWorld w;
    LoopbackServer server;
    // Counts requests to /config and /slow, which is how tests tell an answer from the cache, or a
    // joined fetch, from a new request.
    std::atomic<int> hits{0};
    // Lets a test change the outcome of /flaky between two fetches of one RemoteConfig, whose URL
    // stays the same.
    std::atomic<int> flakyStatus{200};

    void SetUp() override {
        auto& r = server.Routes();
        r.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(ConfigBody, "application/json");
        });
        r.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
            res.status = flakyStatus;
            res.set_content(ConfigBody, "application/json");
        });
        r.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        r.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(ConfigBody, "application/json");  // a body with an error status still fails
        });
        r.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>Service Unavailable", "text/html");
        });
        r.Get("/array", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[\"a\"]", "application/json");
        });
        // Valid JSON with the expected member, but a number where text is required, so the fetch
        // must fail after parsing has succeeded.
        r.Get("/number", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"RemoteConfigData": 5})", "application/json");
        });
        // Points at a route that works: a client that followed the redirect would succeed, and the
        // failure test would notice.
        r.Get("/redirect",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/config"); });
        // Held past the 300 ms limit of the failure test. Unlike /slow it does not count its
        // requests.
        r.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            server.HoldUntilReleased();
            res.set_content(ConfigBody, "application/json");
        });
        r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            server.HoldUntilReleased();
            res.set_content(ConfigBody, "application/json");
        });
        r.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1000 bytes, sends the first 20 and hangs up.
            res.set_content_provider(1000, "application/json",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The provider is called again with offset 20 after the
                                         // first piece. Returning false there ends the answer 980
                                         // bytes short of the announced length.
                                         if (offset > 0) return false;
                                         sink.write(ConfigBody, 20);
                                         return true;
                                     });
        });
        ASSERT_TRUE(server.Start());
    }

    // Gives the config one default, so that a test can tell a default from a fetched value and
    // from a key known nowhere. It returns a pointer so that a test can end the service early with
    // reset().
    std::unique_ptr<RemoteConfig> Config(const std::string& path) {
        auto config = std::make_unique<RemoteConfig>(server.Url("http", path));
        config->SetDefaults({{"RemoteConfigData", "default text"}});
        return config;
    }
};

TEST_F(RemoteConfigFixture, AFetchedValueIsReadAfterActivation) {
    auto config = Config("/config");
    FetchTask task = config->FetchAsync(0ms);
    ASSERT_TRUE(PollUntilCompleted(w, task));
    EXPECT_TRUE(task.IsSucceeded()) << task.Error();
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(config->GetValue("RemoteConfigData").AsString(), "default text")
        << "fetched values wait for activation";
    EXPECT_TRUE(config->Activate());
    ConfigValue value = config->GetValue("RemoteConfigData");
    EXPECT_EQ(value.AsString(), R"({"PlayerHealth":500,"FirstCallTime":20})");
    EXPECT_EQ(value.source, ValueSource::Remote);
    EXPECT_EQ(config->GetValue("Motd").AsString(), "hello");
    // Neither the answer nor the defaults have this key, which leaves an empty string with the
    // source Static.
    EXPECT_EQ(config->GetValue("Absent").AsString(), "");
    EXPECT_EQ(config->GetValue("Absent").source, ValueSource::Static);
    EXPECT_FALSE(config->Activate()) << "nothing new to activate";
    EXPECT_TRUE(w.log.Contains("Remote config fetched 2 values"));
}

TEST_F(RemoteConfigFixture, AKeyTheServerDoesNotHaveReadsItsDefault) {
    auto config = Config("/empty");
    FetchTask task = config->FetchAsync(0ms);
    ASSERT_TRUE(PollUntilCompleted(w, task));
    EXPECT_TRUE(task.IsSucceeded()) << task.Error();
    config->Activate();
    EXPECT_EQ(config->GetValue("RemoteConfigData").AsString(), "default text");
    EXPECT_EQ(config->GetValue("RemoteConfigData").source, ValueSource::Default);
    // Takes effect without another fetch or Activate, because the activated answer has no such key
    // to hide the default.
    config->SetDefaults({{"RemoteConfigData", ""}});
    EXPECT_EQ(config->GetValue("RemoteConfigData").AsString(), "") << "defaults are replaced whole";
}

TEST_F(RemoteConfigFixture, FailedFetchesCompleteAsFaultedAndLeaveTheDefaults) {
    // Starting a server and stopping it again yields a port that was free a moment ago, which is
    // how the refused case gets its URL.
    LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    std::string refused = closed.Url("http", "/config");
    closed.Stop();  // nothing listens on that port any more

    struct Case {
        std::string url;
        std::string error;
    };
    // The cases go from a URL that is never asked, over a failed connection and a bad status, to a
    // bad body and a broken transfer. Errors are compared by their beginning, as some go on with
    // details such as the port, which differs from run to run.
    for (const auto& c : {
             Case{"", "no remote configuration URL is set"},
             Case{"ftp://127.0.0.1/config", "\"ftp://127.0.0.1/config\" is not an http or https URL"},
             Case{refused, "could not connect to http://127.0.0.1:"},
             Case{server.Url("http", "/missing"), "the server answered with status 404"},
             Case{server.Url("http", "/error"), "the server answered with status 500"},
             Case{server.Url("http", "/redirect"), "the server answered with status 302"},
             Case{server.Url("http", "/garbage"), "the answer is not valid JSON"},
             Case{server.Url("http", "/array"), "the answer is not a JSON object"},
             Case{server.Url("http", "/number"), "the member \"RemoteConfigData\" of the answer is not text"},
             Case{server.Url("http", "/silent"), "no complete answer within 300 ms"},
             Case{server.Url("http", "/cut"), "the connection broke while reading the answer"},
         }) {
        // The log is shared by all cases, and the check for exactly one line below holds only if
        // each case starts with none.
        w.log.Clear();
        RemoteConfig config(c.url);
        // The short limit is there for /silent, which would otherwise hold the test up; the other
        // cases fail for their own reasons.
        config.SetConfigSettings({.fetchTimeout = 300ms, .minimumFetchInterval = 0ms});
        config.SetDefaults({{"RemoteConfigData", "default text"}});
        FetchTask task = config.FetchAsync(0ms);
        ASSERT_TRUE(PollUntilCompleted(w, task)) << c.url;
        EXPECT_TRUE(task.IsFaulted()) << c.url;
        EXPECT_TRUE(task.Error().starts_with(c.error)) << c.url << " gave: " << task.Error();
        EXPECT_EQ(w.log.Count("Remote config fetch failed: " + task.Error()), 1) << c.url;
        EXPECT_FALSE(config.Activate()) << c.url;
        EXPECT_EQ(config.GetValue("RemoteConfigData").AsString(), "default text") << c.url;
        EXPECT_EQ(w.log.Lines().size(), 1u)
            << c.url << ": the failure is logged once, however often it is polled";
    }
}

TEST_F(RemoteConfigFixture, AFailedFetchKeepsTheValuesActivatedBefore) {
    auto config = Config("/flaky");
    FetchTask first = config->FetchAsync(0ms);
    ASSERT_TRUE(PollUntilCompleted(w, first));
    config->Activate();
    // The body stays the same and only the status changes, so the second fetch must be refused for
    // its status. The values activated from the first one have to survive that.
    flakyStatus = 503;
    FetchTask second = config->FetchAsync(0ms);
    ASSERT_TRUE(PollUntilCompleted(w, second));
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_FALSE(config->Activate());
    EXPECT_EQ(config->GetValue("Motd").AsString(), "hello");
}

TEST_F(RemoteConfigFixture, ARecentFetchServesLaterOnesWithinTheCacheExpiration) {
    auto config = Config("/config");
    ASSERT_TRUE(PollUntilCompleted(w, config->FetchAsync(0ms)));
    ASSERT_EQ(hits, 1);
    // Completed on return, without any polling: the earlier answer is younger than an hour, so no
    // request is sent.
    FetchTask cached = config->FetchAsync(1h);
    EXPECT_TRUE(cached.IsCompleted()) << "served at once";
    EXPECT_TRUE(cached.IsSucceeded());
    EXPECT_EQ(hits, 1);
    // Now the expiration is zero and the interval an hour, the reverse of the fetch above. Either
    // one alone is enough to keep the cached answer in use.
    config->SetConfigSettings({.fetchTimeout = 0ms, .minimumFetchInterval = 1h});
    ASSERT_TRUE(PollUntilCompleted(w, config->FetchAsync(0ms)));
    EXPECT_EQ(hits, 1) << "the minimum fetch interval holds back an expiration of zero";
    // Default settings no longer hold the fetch back, so hits goes from 1 to 2.
    config->SetConfigSettings({});
    ASSERT_TRUE(PollUntilCompleted(w, config->FetchAsync(0ms)));
    EXPECT_EQ(hits, 2) << "an expiration of zero asks the server again";
    EXPECT_TRUE(config->Activate());
    EXPECT_EQ(config->GetValue("Motd").AsString(), "hello");
}

TEST_F(RemoteConfigFixture, AFetchAskedWhileOneRunsJoinsIt) {
    auto config = Config("/slow");
    FetchTask first = config->FetchAsync(0ms);
    // The first request must have reached the handler before the second fetch is asked for;
    // otherwise the test would not show that a running fetch is joined.
    ASSERT_TRUE(server.WaitUntilHeld());
    // Changing the defaults in the middle of a fetch must neither disturb it nor keep its values
    // from being activated.
    config->SetDefaults({{"RemoteConfigData", ""}});
    FetchTask second = config->FetchAsync(0ms);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    server.Release();
    ASSERT_TRUE(PollUntilCompleted(w, second));
    // Only the second task was polled. The first is finished too because both stand for the same
    // request, as the single hit confirms.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsSucceeded()) << second.Error();
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(config->Activate());
    EXPECT_EQ(config->GetValue("Motd").AsString(), "hello");
}

TEST_F(RemoteConfigFixture, ClosingTheServiceCutsARunningFetchShort) {
    // An hour's limit: were the fetch not cut short, the test would time out.
    auto config = Config("/slow");
    config->SetConfigSettings({.fetchTimeout = 1h, .minimumFetchInterval = 0ms});
    FetchTask task = config->FetchAsync(0ms);
    ASSERT_TRUE(server.WaitUntilHeld());
    // The handler is still holding its answer at this point. The task is checked right after with
    // no polling, so the destructor itself has to finish it before it returns.
    config.reset();
    EXPECT_TRUE(task.IsCompleted()) << "the task outlives its service, finished";
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.Error(), "the fetch was abandoned");
}

TEST(RemoteConfigDefault, TheDefaultInstanceHasNoServerUntilOneIsInstalled) {
    TestWorld w;
    // Install hands back the instance it replaces. It is kept and put back at the end, so that
    // later tests in this process find the default instance as it was.
    auto before = RemoteConfig::Install(nullptr);
    EXPECT_EQ(RemoteConfig::DefaultInstance().ServerUrl(), "");
    // Only the URL is read back. No fetch is started, so it does not matter whether anything
    // listens on that port.
    RemoteConfig::Install(std::make_unique<RemoteConfig>("http://127.0.0.1:9/config"));
    EXPECT_EQ(RemoteConfig::DefaultInstance().ServerUrl(), "http://127.0.0.1:9/config");
    RemoteConfig::Install(std::move(before));
}
// An answer past the body cap fails the fetch at the cap, whether the server
// announces its length, streams without end, or nests its JSON without end.
TEST_F(RemoteConfigFixture, AnAnswerTooLongOrTooDeepIsAFailedFetch) {
    auto& r = server.Routes();
    r.Get("/announced", [](const httplib::Request&, httplib::Response& res) {
        // Announces 50 * 1048576 bytes, fifty times the cap, and sends them in pieces of at most
        // 65536. Sixteen full pieces reach the cap exactly, so a client that counts what arrives
        // gives up on the seventeenth at the latest.
        res.set_content_provider(50u << 20, "application/json", [](size_t offset, size_t length, httplib::DataSink& sink) {
            std::string chunk(std::min<size_t>(length, 64 << 10), ' ');
            (void)offset;
            return sink.write(chunk.data(), chunk.size());
        });
    });
    r.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
            std::string chunk(64 << 10, ' ');
            // Passes on the result of the write, so the stream ends once the client has hung up.
            // Without that, nothing would stop this handler.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    r.Get("/deep", [](const httplib::Request&, httplib::Response& res) {
        // About 200 kB, well below the cap, and with balanced brackets, so depth is the one thing
        // wrong with it. A parser that called itself once per level could run out of stack here.
        res.set_content("{\"RemoteConfigData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                        "application/json");
    });
    struct Case {
        const char* path;
        const char* error;
    };
    for (auto [path, error] : {Case{"/announced", "the answer is longer than 1048576 bytes"},
                               Case{"/endless", "the answer is longer than 1048576 bytes"},
                               Case{"/deep", "the answer is nested deeper than 32 levels"}}) {
        SCOPED_TRACE(path);
        auto config = Config(path);
        // With an hour's limit a timeout cannot pass for the expected failure: the size or the
        // depth has to end the fetch.
        config->SetConfigSettings({.fetchTimeout = 1h, .minimumFetchInterval = 0ms});
        FetchTask task = config->FetchAsync(0ms);
        ASSERT_TRUE(PollUntilCompleted(w, task));
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(task.Error(), error);
    }
}

// A worker stuck in a TLS handshake with a server that never speaks does not
// hold up the end of the service (before, the end waited for the socket's limit).
TEST_F(RemoteConfigFixture, ClosingTheServiceDoesNotWaitOnAStuckHandshake) {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one at bind. getsockname then reads the
    // chosen port back for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);  // the kernel accepts the connection; nobody ever answers
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // The https scheme is what makes the client wait: the TCP connection succeeds, then the
    // handshake needs a reply that never comes.
    auto config = std::make_unique<RemoteConfig>("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/c");
    config->SetConfigSettings({.fetchTimeout = 1h, .minimumFetchInterval = 0ms});
    FetchTask task = config->FetchAsync(0ms);
    std::this_thread::sleep_for(50ms);  // into the handshake
    config.reset();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Error(), "the fetch was abandoned");
    // Closed only after the checks. Closing it sooner could break the connection and end the
    // handshake by itself, hiding a service that waits for it.
    close(listener);
}

}  // namespace
