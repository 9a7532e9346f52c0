/*
 * Checks how RemoteConfig judges a server's certificate, using a local HTTPS server with a
 * self-signed one written anew for each test. The server and its answer stay the same throughout;
 * the tests vary whether the client is given the certificate and which host name it asks for.
 */
#include <gtest/gtest.h>

#include "platform/services/RemoteConfig.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/SelfSignedCertificate.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace std::chrono_literals;

namespace {
struct HttpsFixture : ::testing::Test {
    TestWorld w;
    TempDir dir;
    SelfSignedCertificate cert;
    std::unique_ptr<LoopbackServer> server;

    // The certificate files must exist before the server is built from their paths. A failed
    // ASSERT here makes gtest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(cert.Write(dir.path));
        server = std::make_unique<LoopbackServer>(
            std::make_unique<httplib::SSLServer>(cert.certificateFile.c_str(), cert.keyFile.c_str()));
        server->Routes().Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"Motd": "secure hello"})", "application/json");
        });
        ASSERT_TRUE(server->Start());
    }

    FetchTask Fetch(RemoteConfig& config) {
        config.SetConfigSettings({.fetchTimeout = 5s, .minimumFetchInterval = 0ms});
        FetchTask task = config.FetchAsync(0ms);
        // Waits at least 20 s, well past the 5 s fetch limit. The task may still come back
        // unfinished, so callers assert IsCompleted first.
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) std::this_thread::sleep_for(1ms);
        return task;
    }
};

TEST_F(HttpsFixture, AServerWhoseCertificateIsNotTrustedIsRefused) {
    RemoteConfig config(server->Url("https", "/config"));
    FetchTask task = Fetch(config);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(task.Error().starts_with("the certificate of https://127.0.0.1:")) << task.Error();
    config.Activate();
    EXPECT_EQ(config.GetValue("Motd").AsString(), "");
}

TEST_F(HttpsFixture, AServerThatChainsToTheGivenCertificatesIsTrusted) {
    // A self-signed certificate is its own issuer, so the server's own file serves as the list of
    // trusted ones.
    RemoteConfig config(server->Url("https", "/config"), cert.certificateFile.string());
    FetchTask task = Fetch(config);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.IsSucceeded()) << task.Error();
    config.Activate();
    EXPECT_EQ(config.GetValue("Motd").AsString(), "secure hello");
}

TEST_F(HttpsFixture, TheCertificateMustNameTheHostAsked) {
    // The same trusted certificate, reached as "localhost": it names only 127.0.0.1.
    RemoteConfig config("https://localhost:" + std::to_string(server->Port()) + "/config",
                        cert.certificateFile.string());
    FetchTask task = Fetch(config);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(task.Error().starts_with("the certificate of https://localhost:")) << task.Error();
}
}  // namespace
