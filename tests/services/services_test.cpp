#include <gtest/gtest.h>

#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {
// Sets an environment variable for the length of a test, then puts it back.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        if (const char* v = getenv(name.c_str())) old = v;
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }
    ~ScopedEnv() { old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str()); }
};

TEST(Services, TheDataDirectoryFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    for (auto [xdg, home, expected] :
         {Case{"/data/xdg", "/home/player", "/data/xdg/robocity"},
          Case{nullptr, "/home/player", "/home/player/.local/share/robocity"},
          Case{"relative/xdg", "/home/player", "/home/player/.local/share/robocity"},
          Case{"", "/home/player", "/home/player/.local/share/robocity"}, Case{nullptr, nullptr, ""}}) {
        ScopedEnv x("XDG_DATA_HOME", xdg), h("HOME", home);
        EXPECT_EQ(Services::DefaultDataDirectory(), fs::path(expected)) << (xdg ? xdg : "(unset)");
    }
}

TEST(Services, TheCommandLineUrlComesBeforeTheEnvironment) {
    {
        ScopedEnv e(Services::RemoteConfigUrlVariable, "http://env.example/config");
        EXPECT_EQ(Services::RemoteConfigUrl("http://cli.example/config"), "http://cli.example/config");
        EXPECT_EQ(Services::RemoteConfigUrl(""), "http://env.example/config");
    }
    ScopedEnv e(Services::RemoteConfigUrlVariable, nullptr);
    EXPECT_EQ(Services::RemoteConfigUrl(""), "");
}

TEST(Services, AScopeSetsUpTheDataDirectoryAndPutsBackWhatWasThere) {
    TestWorld w;
    TempDir dir;
    PlayerPrefs::SetInt("Outside", 1);  // the test world's own store, before the inner scope
    {
        ServiceScope scope({.dataDirectory = dir / "run",
                            .remoteConfigUrl = "http://127.0.0.1:9/config",
                            .remoteConfigCaFile = ""});
        EXPECT_EQ(Services::DataDirectory(), dir / "run");
        EXPECT_FALSE(PlayerPrefs::HasKey("Outside"));
        EXPECT_TRUE(PlayerPrefs::Store().IsPersistent());
        EXPECT_EQ(PlayerPrefs::Store().Path(), dir / "run" / "prefs.sqlite");
        EXPECT_EQ(RemoteConfig::DefaultInstance().ServerUrl(), "http://127.0.0.1:9/config");
        PlayerPrefs::SetInt("Coins", 100);  // never saved by hand: the scope's end saves it
        Analytics::LogEvent("SplashScreen");
    }
    // The test world's scope is back in place.
    EXPECT_EQ(Services::DataDirectory(), w.services->DataDirectory());
    EXPECT_EQ(PlayerPrefs::GetInt("Outside"), 1);
    EXPECT_EQ(RemoteConfig::DefaultInstance().ServerUrl(), "");
    EXPECT_EQ(Analytics::OutputFile(), w.services->DataDirectory() / "analytics.jsonl");
    EXPECT_EQ(PreferenceStore::Open(dir / "run" / "prefs.sqlite")->GetInt("Coins"), 100);
    EXPECT_NE(ReadFile(dir / "run" / "analytics.jsonl").find("\"name\":\"SplashScreen\""), std::string::npos);
    EXPECT_TRUE(w.log.Lines().empty());
    PlayerPrefs::DeleteAll();
}

TEST(Services, ATemporaryScopeRemovesItsDirectory) {
    fs::path made;
    {
        auto scope = ServiceScope::InTemporaryDirectory();
        made = scope->DataDirectory();
        ASSERT_FALSE(made.empty());
        PlayerPrefs::SetInt("Coins", 5);
        PlayerPrefs::Save();
        EXPECT_TRUE(fs::exists(made / "prefs.sqlite"));
    }
    EXPECT_FALSE(fs::exists(made));
}
}  // namespace
