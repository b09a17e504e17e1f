/*
 * Runs LevelList::Parse over two tables, one of lists that must give exact level numbers and one
 * of lists that must be refused with a telling message. A new input needs just a new row, and each
 * check prints the row's text on failure.
 */
#include "game/autoplay/LevelList.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

TEST(LevelListTest, ParsesIndicesRangesAndMixes) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    } cases[] = {
        {"0", {0}},   {"0-4", {0, 1, 2, 3, 4}}, {"3,8,15", {3, 8, 15}}, {" 7 , 2-3 ", {7, 2, 3}},
        {"5-5", {5}}, {"2,0-3", {2, 0, 1, 3}},  // each level once, in the order first written
    };
    for (const Case& c : cases) {
        std::vector<int> out;
        std::string error;
        ASSERT_TRUE(LevelList::Parse(c.text, out, error)) << c.text << ": " << error;
        EXPECT_EQ(out, c.levels) << c.text;
    }
}

TEST(LevelListTest, RejectsBadListsAndNamesTheItem) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"", "empty"},         {"3,,4", "empty item"}, {"a", "\"a\""},
        {"-1", "\"-1\""},      {"9-3", "backwards"},   {"1-", "\"1-\""},
        {"1000", "above 999"}, {"2.5", "\"2.5\""},     {"3,", "empty item"},
    };
    for (const Case& c : cases) {
        // The 42 makes the empty check below mean something: a refused list must clear what the
        // caller passed in, and also drop items read before the bad one, such as the 3 in "3,".
        std::vector<int> out{42};
        std::string error;
        EXPECT_FALSE(LevelList::Parse(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << ": " << error;
        EXPECT_TRUE(out.empty()) << c.text;
    }
}

}  // namespace
}  // namespace game::autoplay
