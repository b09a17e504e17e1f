#pragma once

#include <string>
#include <vector>

namespace game::autoplay {

// The levels an autoplay run plays, as the command line writes them: single indices and
// inclusive ranges separated by commas ("0", "0-29", "3,8,15", "0-4,9"). Indices are level
// numbers from 0; each is played once, in the order first written.
struct LevelList {
    // Largest index accepted; a farm holds far fewer levels, so a bigger one is a typo.
    static constexpr int MaxIndex = 999;

    // Fills `out`; false with `error` naming the bad item on an empty list, an empty item,
    // a non-number, a negative or too large index, or a range that runs backwards.
    static bool Parse(const std::string& text, std::vector<int>& out, std::string& error);
};

}  // namespace game::autoplay
