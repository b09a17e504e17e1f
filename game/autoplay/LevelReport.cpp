/*
 * Turns the outcomes of played levels into text and verdicts. Line and ErrorLine are static and
 * format a single result, while Summary, GameSeconds and the two checks walk the stored list. An
 * empty `unsaved` means the coins were stored, and that test decides both the wording and the
 * verdict.
 */
#include "game/autoplay/LevelReport.h"

#include <cstdio>

namespace game::autoplay {

std::string LevelReport::Line(const LevelResult& r) {
    char buf[256];
    // A long mission name is cut to fit the buffer; the reasons are appended to a string
    // afterwards and keep their full length.
    std::snprintf(buf, sizeof buf, "level %2d  %-14s %-3s %8.2f s  coins %d -> ", r.index,
                  r.mission.c_str(), r.completed ? "yes" : "no", r.gameSeconds, r.coinsBefore);
    std::string line = buf;
    line += r.unsaved.empty() ? std::to_string(r.coinsAfter) : "not saved";
    if (!r.completed && !r.why.empty()) {
        line += "  (" + r.why + ")";
    }
    if (!r.unsaved.empty()) {
        line += "  (" + r.unsaved + ")";
    }
    return line;
}

std::string LevelReport::ErrorLine(const LevelResult& r) {
    return "autoplay: error: level " + std::to_string(r.index) + ": its coins were not saved (" +
           r.unsaved + ")";
}

bool LevelReport::AllSaved() const {
    for (const LevelResult& r : results_) {
        if (!r.unsaved.empty()) {
            return false;
        }
    }
    return true;
}

double LevelReport::GameSeconds() const {
    double sum = 0.0;
    for (const LevelResult& r : results_) {
        sum += r.gameSeconds;
    }
    return sum;
}

bool LevelReport::AllCompleted() const {
    // A run that played nothing counts as not completed, which makes ExitCode return 1 although
    // AllSaved is true for an empty list.
    if (results_.empty()) {
        return false;
    }
    for (const LevelResult& r : results_) {
        if (!r.completed) {
            return false;
        }
    }
    return true;
}

std::string LevelReport::Summary(double wallSeconds) const {
    int done = 0;
    std::string failed;
    std::string unsaved;
    for (const LevelResult& r : results_) {
        if (r.completed) {
            ++done;
        } else {
            failed += (failed.empty() ? "" : ",") + std::to_string(r.index);
        }
        if (!r.unsaved.empty()) {
            unsaved += (unsaved.empty() ? "" : ",") + std::to_string(r.index);
        }
    }
    // Failed levels' time counts too: 1200 game s in 20 wall s prints 60x, and a wall time of 0
    // prints 0x.
    const double game = GameSeconds();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "autoplay: %d of %zu levels completed; %.1f game s in %.2f wall s, %.0fx real "
                  "time",
                  done, results_.size(), game, wallSeconds,
                  wallSeconds > 0 ? game / wallSeconds : 0.0);
    std::string s = buf;
    if (!failed.empty()) {
        s += "; failed: " + failed;
    }
    if (!unsaved.empty()) {
        s += "; not saved: " + unsaved;
    }
    return s;
}

}  // namespace game::autoplay
