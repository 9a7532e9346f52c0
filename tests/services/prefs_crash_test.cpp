#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/services/PreferenceStore.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {
constexpr int BurstKeys = 40;

std::string BurstValue(int round, int key) {
    return "save " + std::to_string(round) + " key " + std::to_string(key);
}

// The child: a burst of writes and a save, again and again, telling the parent
// through the pipe each save that has returned.
[[noreturn]] void WriteAndSaveForever(const fs::path& file, int reportFd) {
    auto store = PreferenceStore::Open(file);
    int n = store->GetInt("Counter");
    for (;;) {
        ++n;
        store->SetInt("Counter", n);
        store->SetFloat("Half", n * 0.5f);
        for (int k = 0; k < BurstKeys; ++k) store->SetString("Key" + std::to_string(k), BurstValue(n, k));
        if (!store->Save()) _exit(3);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Reads one report, waiting at most 10 s; false on a silent or closed pipe.
bool ReadReport(int fd, int& n, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) != 1) return false;
    return read(fd, &n, sizeof n) == sizeof n;
}

TEST(PreferenceStoreCrash, KilledInTheMiddleOfSavesTheFileHoldsTheLastSave) {
    TestWorld w;
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    std::mt19937 rng(20240611);
    int inFile = 0;  // the counter the file held before this round
    for (int round = 0; round < 50; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteAndSaveForever(file, fds[1]);
        }
        close(fds[1]);

        // Let a few saves land, then kill at a moment that falls anywhere in a save.
        int confirmed = inFile, n = 0;
        int saves = std::uniform_int_distribution<int>(1, 6)(rng);
        for (int i = 0; i < saves && ReadReport(fds[0], n, 10000); ++i) confirmed = n;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child stopped by itself (status " << status << ")";
        while (ReadReport(fds[0], n, 0)) confirmed = n;
        close(fds[0]);

        w.log.Clear();
        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(w.log.Lines().empty()) << "round " << round << ": " << w.log.Lines()[0];
        ASSERT_TRUE(store->IsPersistent());
        int counter = store->GetInt("Counter");
        // The save under way at the kill either landed whole or not at all.
        EXPECT_TRUE(counter == confirmed || counter == confirmed + 1)
            << "round " << round << ": file holds " << counter << ", last confirmed save " << confirmed;
        EXPECT_EQ(store->GetFloat("Half"), counter * 0.5f) << "round " << round;
        for (int k = 0; k < BurstKeys && counter > 0; ++k)
            ASSERT_EQ(store->GetString("Key" + std::to_string(k)), BurstValue(counter, k))
                << "round " << round << ": every key of one save comes from that save";
        inFile = counter;
    }
    for (const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_FALSE(entry.path().filename().string().find("corrupt") != std::string::npos) << entry.path();
}
}  // namespace
