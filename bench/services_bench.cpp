// The preference store: 10,000 writes to memory and the one save that puts them
// in the file, on a fresh file each time and on one that already holds them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/services/PreferenceStore.h"

namespace {
// Both the number of keys and the bound of every write loop. WriteAll indexes keys[i] up to this
// count without a check, so the vector it gets must hold at least this many.
constexpr int kWrites = 10000;

// Makes its own directory when constructed and removes it with everything inside when destroyed.
// Declare it before the store that uses File(), so that the store is destroyed first.
struct TempFile {
    std::filesystem::path dir;
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "robocity-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer; the
        // string is therefore neither const nor a temporary.
        dir = mkdtemp(pattern.data());
    }
    ~TempFile() { std::filesystem::remove_all(dir); }
    std::filesystem::path File() const { return dir / "prefs.sqlite"; }
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) keys.push_back("Key" + std::to_string(i));
    return keys;
}

// The index picks the type, so a key keeps its type in every round: 3334 ints, 3333 floats and
// 3333 strings. The round shifts each value, so a later round writes different data: key 4 gets
// 2.0 in round 0 and 3.0 in round 1.
void WriteAll(PreferenceStore& store, const std::vector<std::string>& keys, int round) {
    for (int i = 0; i < kWrites; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], i + round);
                break;
            case 1:
                store.SetFloat(keys[i], i * 0.5f + round);
                break;
            default:
                store.SetString(keys[i], "value " + std::to_string(i + round));
        }
    }
}

void BM_TenThousandWritesAndASave_NewFile(benchmark::State& state) {
    auto keys = Keys();
    for (auto _ : state) {
        // Creating the directory and opening the store stay outside the measured time; the writes
        // and the save are inside it.
        state.PauseTiming();
        TempFile temp;
        auto store = PreferenceStore::Open(temp.File());
        state.ResumeTiming();
        WriteAll(*store, keys, 0);
        benchmark::DoNotOptimize(store->Save());
        state.PauseTiming();
        // Closes the store while timing is paused, and before temp deletes the directory under it.
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_TenThousandWritesAndASave_NewFile)->Unit(benchmark::kMillisecond);

void BM_TenThousandWritesAndASave_Overwrite(benchmark::State& state) {
    auto keys = Keys();
    TempFile temp;
    auto store = PreferenceStore::Open(temp.File());
    // This untimed fill and save put every key in the file, so each timed pass replaces existing
    // values. It used round 0, which is why the loop starts at 1.
    WriteAll(*store, keys, 0);
    store->Save();
    int round = 1;
    for (auto _ : state) {
        WriteAll(*store, keys, round++);
        benchmark::DoNotOptimize(store->Save());
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_TenThousandWritesAndASave_Overwrite)->Unit(benchmark::kMillisecond);

// Never saves, so comparing it with the other two shows what the save costs.
void BM_TenThousandWritesInMemory(benchmark::State& state) {
    auto keys = Keys();
    auto store = PreferenceStore::InMemory();
    int round = 0;
    for (auto _ : state) WriteAll(*store, keys, round++);
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_TenThousandWritesInMemory)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    Console::SetEcho(false);
    // Takes the library's own flags out of argv, so it has to come before the run that obeys them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
