/*
 * Picks the next index for a cycling display, either in order or at random in rounds.
 */
#include "game/ui/DisplayCycle.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

void DisplayCycle::Reset(DisplayType type, int count) {
    type_ = type;
    count_ = std::max(0, count);
    current_ = -1;
    freeBit_ = false;
    used_.assign(static_cast<std::size_t>(count_), false);
}

int DisplayCycle::Next() {
    if (count_ == 0) {
        return -1;
    }
    if (type_ == DisplayType::Sequential) {
        // With 3 entries the index runs 0, 1, 2, 0; the first call steps from -1 to 0.
        current_ = current_ + 1 >= count_ ? 0 : current_ + 1;
        return current_;
    }
    if (count_ == 1) {
        // No other entry to change to.
        current_ = 0;
        used_[0] = !freeBit_;
        return current_;
    }
    const bool allUsed =
        std::all_of(used_.begin(), used_.end(), [&](bool u) { return u != freeBit_; });
    if (allUsed) {
        // Flipping the bit frees all entries at once without rewriting their flags.
        freeBit_ = !freeBit_;
    }
    int pick = engine::Random::Range(0, count_);
    // A valid pick exists whenever this loop runs: the current entry is already marked used, or,
    // right after a flip, the others are all free, and there are at least two entries.
    while (used_[static_cast<std::size_t>(pick)] != freeBit_ || pick == current_) {
        pick = engine::Random::Range(0, count_);
    }
    current_ = pick;
    used_[static_cast<std::size_t>(pick)] = !freeBit_;
    return current_;
}

}  // namespace game
