#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <regex>
#include <thread>

#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/RemoteConfig.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
TEST(Application, TheVersionIsTheProjectsVersion) {
    EXPECT_EQ(Application::version(), ROBOCITY_EXPECTED_VERSION);
    EXPECT_TRUE(std::regex_match(Application::version(), std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST(Application, QuitIsRequestedAndSavesTheStore) {
    TestWorld w;
    TempDir dir;
    auto before = PlayerPrefs::Install(PreferenceStore::Open(dir / "prefs.sqlite"));
    PlayerPrefs::SetInt("Coins", 300);
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(PreferenceStore::Open(dir / "prefs.sqlite")->GetInt("Coins"), 300);
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::QuitRequested());
    PlayerPrefs::Install(std::move(before));
}

// Puts a stand-in xdg-open first on PATH that writes its arguments, one a line.
struct OpenUrlFixture : ::testing::Test {
    TestWorld w;
    TempDir dir;
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    std::filesystem::path record = dir / "opened.txt";

    void SetUp() override {
        WriteFile(dir / "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                                        record.string() +
                                        ".part\n"
                                        "mv " +
                                        record.string() + ".part " + record.string() + "\n");
        chmod((dir / "xdg-open").c_str(), 0755);
        setenv("PATH", (dir.path.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    std::string WaitForRecord() {
        for (int i = 0; i < 10000 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ReadFile(record);
    }
};

TEST_F(OpenUrlFixture, AnHttpOrHttpsLinkGoesToXdgOpenAsOneArgument) {
    const std::string link = "https://example.com/store?item=robot&x=$(touch${IFS}pwned);echo`id`'\"";
    EXPECT_TRUE(Application::OpenURL(link)) << (w.log.Lines().empty() ? "" : w.log.Lines()[0]);
    EXPECT_EQ(WaitForRecord(), link + "\n") << "one argument, word for word: no shell saw it";
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove(record);
    EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));
    EXPECT_EQ(WaitForRecord(), "HTTP://example.com\n");
    EXPECT_TRUE(w.log.Lines().empty());
}

TEST_F(OpenUrlFixture, AnythingElseIsRefusedWithALogLine) {
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/",
                            "mailto:a@b.c", "--help", "https://", "https://exa mple.com",
                            "http://example.com/\nrm -rf /", "https://user:secret@example.com/"}) {
        w.log.Clear();
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_EQ(w.log.Count("Application.OpenURL refused \"" + std::string(url) +
                              "\": only http and https links open"),
                  1)
            << url;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(record)) << "nothing was started";
}

TEST(Application, TheNetworkIsReachableWhenTheConfigHostResolves) {
    struct Case {
        const char* url;
        NetworkReachability expected;
    };
    for (auto [url, expected] :
         {Case{"", NetworkReachability::NotReachable}, Case{"not a url", NetworkReachability::NotReachable},
          Case{"http://127.0.0.1:9/config", NetworkReachability::ReachableViaLocalAreaNetwork},
          Case{"https://localhost/config", NetworkReachability::ReachableViaLocalAreaNetwork}}) {
        auto before = RemoteConfig::Install(std::make_unique<RemoteConfig>(url));
        EXPECT_EQ(Application::internetReachability(), expected) << url;
        RemoteConfig::Install(std::move(before));
    }
}
}  // namespace
