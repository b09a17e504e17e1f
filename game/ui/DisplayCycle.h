#pragma once

#include <vector>

#include "game/ui/DisplayType.h"

namespace game {

// Which entry a cycling display shows next. Sequential goes round in order. Random shows
// every entry once, in random order, before any repeats, and never the same entry twice in
// a row: each entry has a used flag, and an entry is free while its flag equals the free
// bit, which flips when every entry has been used.
class DisplayCycle {
public:
    // Starts over with `count` entries and no entry shown.
    void Reset(DisplayType type, int count);
    // Chooses, records and returns the next entry; -1 without entries. With a single entry
    // that entry stays the one shown.
    int Next();
    int Current() const { return current_; }
    int Count() const { return count_; }

private:
    DisplayType type_ = DisplayType::Sequential;
    int count_ = 0;
    int current_ = -1;
    std::vector<bool> used_;
    bool freeBit_ = false;
};

}  // namespace game
