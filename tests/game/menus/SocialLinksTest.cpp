/*
 * Passes a web address and then a file address to the component, and takes an unchanged
 * last-opened address as proof that the second was not opened.
 */
#include "game/menus/SocialLinks.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

TEST_F(FrameworkTest, SocialLinksOpensWebAddressesAndNothingElse) {
    SocialLinks* links = Create("Links")->AddComponent<SocialLinks>();
    links->Links("https://www.youtube.com/@cropline");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://www.youtube.com/@cropline");
    links->Links("file:///etc/passwd");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://www.youtube.com/@cropline");
}

}  // namespace
}  // namespace game
