#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::autoplay {

// The outcome of one level played by the pilot.
struct LevelResult {
    int index = 0;
    std::string mission;
    bool completed = false;
    double gameSeconds = 0.0;
    std::int32_t coinsBefore = 0;
    std::int32_t coinsAfter = 0;
    std::string why;  // failed: what went wrong, and at which step
    // Why the saved game did not take the level's progress (saving is off, a failed write);
    // empty when it did.
    std::string unsaved;
};

// The lines an autoplay run prints: one per level as it ends, then a summary.
class LevelReport {
public:
    void Add(const LevelResult& result) { results_.push_back(result); }
    const std::vector<LevelResult>& Results() const { return results_; }

    // "level  3  sow            yes    84.20 s  coins 600 -> 900"; a failed level ends
    // with its reason. Coins the saved game did not take are not printed as if they were
    // stored: "coins 600 -> not saved (saving is off: the disk is read-only)".
    static std::string Line(const LevelResult& r);
    // For a level whose progress was not saved: "autoplay: error: level 3: its coins were
    // not saved (...)".
    static std::string ErrorLine(const LevelResult& r);
    // "autoplay: 29 of 30 levels completed (failed: 12); 1234.5 game s in 20.1 wall s, 61x
    // real time".
    std::string Summary(double wallSeconds) const;
    double GameSeconds() const;
    bool AllCompleted() const;
    bool AllSaved() const;
    // 0 when every level was completed and saved (and at least one was played), else 1.
    int ExitCode() const { return AllCompleted() && AllSaved() ? 0 : 1; }

private:
    std::vector<LevelResult> results_;
};

}  // namespace game::autoplay
