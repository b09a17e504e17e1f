// Preference store costs on a real file: a set is one committed SQLite write, a get is an
// in-memory lookup, a commit of progress a checkpoint of the log into the file with its
// syncs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// A store file in a fresh temporary folder, with the game's typical number of keys.
class StoreFile {
public:
    StoreFile() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array, and dir_ then takes the finished path from it.
        char pattern[] = "/tmp/cropline-bench-XXXXXX";
        dir_ = mkdtemp(pattern) != nullptr ? pattern : "/tmp/cropline-bench";
        PreferenceStore::Open(dir_ / "prefs.sqlite");
        // Each key is stored once before any timing starts, so the timed gets find a value and the
        // timed sets hit keys that exist.
        for (int i = 0; i < kKeys; ++i) {
            keys_.push_back("Product" + std::to_string(i));
            PreferenceStore::SetInt(keys_.back(), i);
        }
    }
    // The store is closed before its folder goes, and the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ~StoreFile() {
        PreferenceStore::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Wraps round the 200 keys, so callers can pass an ever-growing counter: 450 gives
    // "Product50".
    const std::string& Key(std::size_t i) const { return keys_[i % keys_.size()]; }

    static constexpr int kKeys = 200;

private:
    fs::path dir_;
    std::vector<std::string> keys_;
};

void BM_SetInt(benchmark::State& state) {
    StoreFile store;
    std::size_t i = 0;
    for (auto _ : state) {
        // From iteration 200 on, the value differs from the stored one: "Product0" takes 0, then
        // 200, then 400.
        PreferenceStore::SetInt(store.Key(i), static_cast<std::int32_t>(i));
        ++i;
    }
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    StoreFile store;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PreferenceStore::GetInt(store.Key(i++)));
    }
}
BENCHMARK(BM_GetInt);

void BM_SetString(benchmark::State& state) {
    StoreFile store;
    const std::string value = "12/23/2026 3:13:42 PM";
    std::size_t i = 0;
    for (auto _ : state) {
        PreferenceStore::SetString(store.Key(i++), value);
    }
}
BENCHMARK(BM_SetString);

// The store's writes at a level end as the game makes them: the coins, then a second later
// the unlock, each committed as progress (the log checkpointed into the file, both synced).
void BM_LevelEnd(benchmark::State& state) {
    StoreFile store;
    std::int32_t coins = 0;
    for (auto _ : state) {
        PreferenceStore::SetInt("TotalCoins", coins += 300);
        PreferenceStore::CommitProgress();
        PreferenceStore::SetInt("lockFrom", coins / 300);
        PreferenceStore::CommitProgress();
    }
}
BENCHMARK(BM_LevelEnd);

// The same two sets without the commits: what a level end cost before.
void BM_LevelEndSetsOnly(benchmark::State& state) {
    StoreFile store;
    std::int32_t coins = 0;
    for (auto _ : state) {
        PreferenceStore::SetInt("TotalCoins", coins += 300);
        PreferenceStore::SetInt("lockFrom", coins / 300);
    }
}
BENCHMARK(BM_LevelEndSetsOnly);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
