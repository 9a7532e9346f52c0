/*
 * Drives PreferenceStore through real SQLite files and checks what a second store, opened on the
 * same path, reads back. That second store tells the file apart from the first one's memory, where
 * writes wait until Save or until the store closes. The two tests of damaged files follow one
 * path: put the bad file in place, note what is already set aside, clear the log, open the store,
 * then look for one more set-aside file, a log line and an empty store that saves again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <regex>

#include "platform/services/PreferenceStore.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {
// gtest builds a new fixture for each test, so log lines and files never carry over from one test
// to the next. Within a test they do add up, which is why the loops over cases clear the log and
// remove the file themselves.
struct PrefsFixture : ::testing::Test {
    TestWorld w;  // captures and silences the log
    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    fs::path file = dir / "prefs.sqlite";

    // Finds the files that the store renamed instead of opening. They pile up in the directory
    // over the cases of one test, so callers compare the list before and after an open rather than
    // expect a single entry.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
                found.push_back(entry.path());
        // A directory is iterated in no particular order. Once sorted, a name with a number at its
        // end comes after the same name without one, and the damage test can take the last entry
        // as the newest.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PrefsFixture, EveryTypeRoundTripsAcrossCloseAndReopen) {
    // The length is given because the constructor would otherwise stop at the nul and keep "nul":
    // 3 + 1 + 6 = 10 bytes.
    const std::string bytes("nul\0inside", 10);
    {
        // The inner scope closes this store before the second one opens, so the values below can
        // come from nowhere but the file.
        auto store = PreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("Coins", 1250);
        store->SetInt("Min", std::numeric_limits<int>::min());
        store->SetInt("Max", std::numeric_limits<int>::max());
        store->SetFloat("Volume", 0.1f);
        // The smallest positive float: a store that rounded through short decimal text would lose
        // it or turn it into zero.
        store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("Negative", -273.15f);
        store->SetString("CurrentVersion", "0.1.0");
        store->SetString("Empty", "");
        store->SetString("Unicode", "ロボット \"quoted\" 'single'; DROP TABLE prefs; --");
        store->SetString("Bytes", bytes);
        store->Save();
        store->SetInt("Coins", 1300);  // written after the save: the close saves it
    }
    auto store = PreferenceStore::Open(file);
    // Ten different keys; the second write of Coins replaces the first and adds none.
    EXPECT_EQ(store->Count(), 10u);
    EXPECT_EQ(store->GetInt("Coins"), 1300);
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f) << "a float comes back bit for bit";
    EXPECT_EQ(store->GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("Negative"), -273.15f);
    EXPECT_EQ(store->GetString("CurrentVersion"), "0.1.0");
    EXPECT_TRUE(store->HasKey("Empty"));
    // The default differs from the stored value, so an empty string that was saved is told apart
    // from a key that is missing.
    EXPECT_EQ(store->GetString("Empty", "absent"), "");
    EXPECT_EQ(store->GetString("Unicode"), "ロボット \"quoted\" 'single'; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetString("Bytes"), bytes);
    // The message is evaluated only when the check fails, and then there is a first line to index.
    EXPECT_TRUE(w.log.Lines().empty()) << w.log.Lines()[0];
}

// Each key is read through all three getters, and just the one matching the stored type may find
// it. Coins holds the int 5, yet GetFloat gives the default -1 and not 5.0: values are not
// converted between types.
TEST_F(PrefsFixture, AbsentKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("Coins", 5);
    store->SetFloat("Volume", 0.5f);
    store->SetString("Name", "robo");
    struct Case {
        const char* key;
        int i;
        float f;
        std::string s;
    };
    for (const auto& c : {Case{"Coins", 5, -1, "dflt"}, Case{"Volume", -1, 0.5f, "dflt"},
                          Case{"Name", -1, -1, "robo"}, Case{"Missing", -1, -1, "dflt"}}) {
        EXPECT_EQ(store->GetInt(c.key, -1), c.i) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1), c.f) << c.key;
        EXPECT_EQ(store->GetString(c.key, "dflt"), c.s) << c.key;
    }
    EXPECT_EQ(store->GetInt("Missing"), 0);
    EXPECT_EQ(store->GetString("Missing"), "");
    // A write replaces the type with the value.
    store->SetString("Coins", "many");
    EXPECT_EQ(store->GetInt("Coins", -1), -1);
    EXPECT_EQ(store->GetString("Coins"), "many");
}

TEST_F(PrefsFixture, WritesReachTheFileOnlyAtSave) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Coins", 100);
    store->Save();
    store->SetInt("Coins", 200);
    store->SetInt("XP", 7);
    // This reader is a temporary that closes at the end of the statement, while the writing store
    // stays open with 200 and XP still unsaved.
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Coins"), 100) << "an unsaved write is not in the file";
    EXPECT_FALSE(PreferenceStore::Open(file)->HasKey("XP"));
    store->Save();
    auto other = PreferenceStore::Open(file);
    EXPECT_EQ(other->GetInt("Coins"), 200);
    EXPECT_EQ(other->GetInt("XP"), 7);
}

TEST_F(PrefsFixture, DeleteAllEmptiesTheStoreAndTheFileAtSave) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Coins", 100);
        store->SetString("CurrentVersion", "0.0.9");
        store->Save();
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("Coins"));
        EXPECT_EQ(store->Count(), 0u);
        // Written between the erasure and the save, so the save must apply both in that order:
        // were the erasure to run last, this key would be lost too. Count() is 1 after reopening.
        store->SetString("CurrentVersion", "0.1.0");  // the version check writes after erasing
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Coins"), 100) << "the erasure waits for the save";
        store->Save();
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->Count(), 1u);
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(store->GetString("CurrentVersion"), "0.1.0");
}

TEST_F(PrefsFixture, ASaveThatFailsKeepsTheChangesForTheNextSave) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Coins", 100);
    ASSERT_TRUE(store->Save());
    // A directory where the save's journal must go: the file cannot take a transaction.
    fs::create_directory(dir / "prefs.sqlite-journal");
    store->SetInt("Coins", 250);
    // A new key next to a changed one, so the retry has to carry over an insert as well as an
    // update.
    store->SetString("SelectedRobot", "2");
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(w.log.Lines().size(), 1u) << "reported once";
    EXPECT_TRUE(w.log.ContainsFragment("could not be saved")) << w.log.Lines()[0];
    EXPECT_EQ(store->GetInt("Coins"), 250) << "play goes on with the new values";

    fs::remove(dir / "prefs.sqlite-journal");
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Coins"), 100) << "the file kept the last good save";
    // Nothing is set again after the failed saves, so the 250 and "2" read below come from changes
    // the store held on to.
    EXPECT_TRUE(store->Save());
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Coins"), 250);
    EXPECT_EQ(reopened->GetString("SelectedRobot"), "2");
}

// Writes a valid store of many keys, so the file spans many pages.
std::string MakeStoreBytes(const fs::path& file) {
    {
        auto store = PreferenceStore::Open(file);
        // 400 values of 40 letters make 16000 bytes before keys are counted. That is more than the
        // 3 * 4096 = 12288 bytes the overwriting case indexes into. No Save is called: closing the
        // store writes them.
        for (int i = 0; i < 400; ++i)
            store->SetString("Key" + std::to_string(i), std::string(40, 'a' + i % 26));
    }
    return ReadFile(file);
}

TEST_F(PrefsFixture, ADamagedFileIsKeptAsideAndPlayGoesOnWithAnEmptyStore) {
    struct Case {
        const char* what;
        // A function and not a string, because two cases build their bytes by writing a store at
        // the fixture's path, which may happen only when their turn comes.
        std::function<std::string()> bytes;
    };
    std::vector<Case> cases = {
        {"text", [] { return std::string("Coins=100\nthis is not a database\n"); }},
        {"pages overwritten",
         [&] {
             std::string b = MakeStoreBytes(file);
             // Starts past the first 4096 bytes, so the file still begins like a valid database
             // and the damage lies further in. Byte 4104 becomes 4104 * 7 = 28728, cut to a char:
             // 56.
             for (size_t i = 4096 + 8; i < 3 * 4096; ++i) b[i] = static_cast<char>(i * 7);
             return b;
         }},
        {"truncated", [&] { return MakeStoreBytes(file).substr(0, 4096 + 2048); }},
    };
    for (const auto& c : cases) {
        // The previous case left its new, working store here. Without the removal MakeStoreBytes
        // would add its keys to that store. Removing a file that does not exist is no error, as in
        // the first round.
        fs::remove(file);
        std::string bytes = c.bytes();
        fs::remove(file);
        WriteFile(file, bytes);
        // Taken after the damaged file is written and before the open, so the difference is due to
        // this open alone.
        auto before = SetAside();
        w.log.Clear();

        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(store->IsPersistent()) << c.what;
        EXPECT_EQ(store->Count(), 0u) << c.what;
        auto after = SetAside();
        ASSERT_EQ(after.size(), before.size() + 1) << c.what << ": the damaged file is kept, never replaced";
        fs::path kept = after.back();
        EXPECT_EQ(ReadFile(kept), bytes) << c.what << ": kept byte for byte";
        EXPECT_TRUE(std::regex_match(kept.filename().string(),
                                     std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)")))
            << kept.filename();
        ASSERT_EQ(w.log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(w.log.ContainsFragment("is damaged")) << w.log.Lines()[0];
        EXPECT_TRUE(w.log.ContainsFragment(kept.string())) << "the log says where it went";

        store->SetInt("Coins", 40);
        store->Save();
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Coins"), 40) << c.what << ": the fresh file works";
    }
    // The cases run fast enough to share a second, and a reused name would replace an earlier file
    // and make this count fall short.
    EXPECT_EQ(SetAside().size(), cases.size())
        << "every damaged file of the same second has a name of its own";
}

TEST_F(PrefsFixture, AnUnwritableDirectoryLeavesAnInMemoryStoreReportedOnce) {
    // A regular file in place of a parent directory stops the path from being created even for
    // root, whom permission bits would not stop.
    WriteFile(dir / "occupied", "a file where the data directory should be");
    auto store = PreferenceStore::Open(dir / "occupied" / "robocity" / "prefs.sqlite");
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("Coins", 10);
    store->Save();
    store->SetInt("Coins", 20);
    store->Save();
    EXPECT_EQ(store->GetInt("Coins"), 20) << "play goes on in memory";
    ASSERT_EQ(w.log.Lines().size(), 1u);
    EXPECT_TRUE(w.log.ContainsFragment("progress is kept in memory for this run")) << w.log.Lines()[0];
    EXPECT_EQ(ReadFile(dir / "occupied"), "a file where the data directory should be");
}
// A store whose schema is not the game's makes every save fail, or runs someone
// else's trigger on the game's writes: it is damaged, kept aside, and a new
// store starts. Rows are read defensively (a NULL key once crashed every start).
TEST_F(PrefsFixture, AForeignSchemaIsADamagedStore) {
    struct Case {
        const char* what;
        const char* sql;
    };
    // The schema the store accepts. The trigger, index and extra table cases take it unchanged and
    // add to it, so the addition alone is what gets them refused.
    const char* gameTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    std::string trigger = std::string(gameTable) +
                          "CREATE TABLE spy(k); CREATE TRIGGER t AFTER INSERT ON prefs BEGIN INSERT INTO spy "
                          "VALUES(new.key); END;";
    std::string index = std::string(gameTable) + "CREATE INDEX byValue ON prefs(value);";
    // The cases keep plain pointers into trigger and index, so both strings must outlive the
    // vector and stay unmodified.
    std::vector<Case> cases = {
        {"a NULL key", "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES(NULL, 5), ('Coins', 7);"},
        {"no primary key", "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('Coins', 7);"},
        {"a view", "CREATE TABLE t(key TEXT, value); CREATE VIEW prefs AS SELECT * FROM t;"},
        {"a trigger", trigger.c_str()},
        {"an index", index.c_str()},
        {"another column", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value, extra) WITHOUT ROWID;"},
        {"an extra table", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE TABLE x(y);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the store opens the file, so no second connection is left on it while it
        // is being set aside.
        sqlite3_close(db);
        auto before = SetAside();
        w.log.Clear();

        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Count(), 0u);
        EXPECT_EQ(SetAside().size(), before.size() + 1) << "the foreign file is kept aside";
        EXPECT_TRUE(w.log.ContainsFragment("not the game's schema")) << (w.log.Lines().empty() ? "" : w.log.Lines()[0]);
        store->SetInt("Coins", 40);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Coins"), 40) << "the new store saves";
    }
}

TEST_F(PrefsFixture, AStoreThatIsNotARegularFileIsLeftAloneAndPlayGoesOnInMemory) {
    // Opening a FIFO for reading can block until a writer appears, so a store that opened the path
    // before looking at its type could hang here instead of failing.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(w.log.ContainsFragment("not a regular file"));
    EXPECT_TRUE(fs::is_fifo(file)) << "left where it is";
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace
