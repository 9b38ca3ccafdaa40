/*
 * Times saving a settings store to a file on disk, once for a batch of a thousand changed keys and
 * once for a single key per simulated frame. Each benchmark opens a store inside its own temporary
 * folder and changes the values on every iteration, so there is new data to write.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary directory, removed afterwards.
class BenchFolder {
  public:
    // The process id keeps two runs at the same time out of each other's folder.
    explicit BenchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("drillmoor-bench-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
    }
    ~BenchFolder() { fs::remove_all(path_); }
    fs::path File() const { return path_ / "settings.db"; }

  private:
    fs::path path_;
};

void BM_SaveOfThousandChangedKeys(benchmark::State& state) {
    // Declared before the store, so the store is destroyed first and the folder is deleted after
    // it.
    BenchFolder folder("save");
    engine::SettingsStore store;
    store.Open(folder.File());
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("Item " + std::to_string(i) + " Unlocked");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Round 1 writes 1 to every key, round 2 writes 2, so no key keeps its last saved value.
        ++round;
        for (const std::string& key : keys) store.SetInt(key, round);
        state.ResumeTiming();
        store.Save();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_SaveOfThousandChangedKeys)->Unit(benchmark::kMillisecond);

// One changed key per frame, with a second of play between frames so that every frame's end commits.
void BM_AutoSaveOfOneChangedKey(benchmark::State& state) {
    BenchFolder folder("autosave");
    engine::SettingsStore store;
    store.Open(folder.File());
    int coins = 0;
    int64_t now = 0;
    for (auto _ : state) {
        store.SetInt("Coin Count", ++coins);
        now += 1'000'000;
        store.AutoSave(now);
    }
}
BENCHMARK(BM_AutoSaveOfOneChangedKey)->Unit(benchmark::kMicrosecond);

}  // namespace
