/*
 * Covers turning a player record into XML and back. ToXml is held to a stored fixture, and FromXml
 * must either return the same values or return nothing and give the reason in its error string.
 */
#include "game/savefile/UserData.h"

#include <cstring>

#include "tests/game/menus/FileFixture.h"

namespace game {
namespace {

TEST(UserData, TheSaveFileIsByteForByteTheKnownFormat) {
    UserData data;
    data._iUser = {12.5f, 0.1f, -3075.25f, "Farmer Jo & Sam"};
    EXPECT_EQ(data.ToXml(), menustest::Fixture("SaveData.xml"));
}

TEST(UserData, ReadsBackTheSameFloatsAndName) {
    UserData data;
    // One third needs nine significant digits to survive as text, and negative zero needs its
    // sign. 16777217 is 2^24 + 1, which a float cannot hold, so the field already contains
    // 16777216. The name mixes markup characters with UTF-8 bytes.
    data._iUser = {1.0f / 3.0f, -0.0f, 16777217.0f, "Anna <\"Field\"> \xc3\xa9t\xc3\xa9"};
    std::string error;
    const std::optional<UserData> back = UserData::FromXml(data.ToXml(), error);
    ASSERT_TRUE(back) << error;
    // Bytes are compared because -0.0f == 0.0f is true, so a lost sign in y would pass an ordinary
    // comparison.
    EXPECT_EQ(std::memcmp(&back->_iUser.x, &data._iUser.x, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&back->_iUser.y, &data._iUser.y, sizeof(float)), 0);
    EXPECT_EQ(back->_iUser.z, data._iUser.z);
    EXPECT_EQ(back->_iUser.name, data._iUser.name);

    const std::optional<UserData> golden =
        UserData::FromXml(menustest::Fixture("SaveData.xml"), error);
    ASSERT_TRUE(golden) << error;
    EXPECT_EQ(golden->_iUser.x, 12.5f);
    EXPECT_EQ(golden->_iUser.y, 0.1f);
    EXPECT_EQ(golden->_iUser.z, -3075.25f);
    EXPECT_EQ(golden->_iUser.name, "Farmer Jo & Sam");
}

TEST(UserData, TextsThatAreNotASaveRecordSayWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // In the last case a decimal comma must be refused, with the element's path in the error, and
    // not read as 1.
    const Case cases[] = {
        {"<UserData><_iUser><x>1</x>", "at byte"},
        {"<Other/>", "not <UserData>"},
        {"<UserData/>", "no <_iUser>"},
        {"<UserData><_iUser><x>1</x><z>2</z></_iUser></UserData>", "no <y>"},
        {"<UserData><_iUser><x>1,5</x><y>0</y><z>0</z></_iUser></UserData>", "_iUser/x"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(UserData::FromXml(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game
