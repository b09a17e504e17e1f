/*
 * Checks that a product group selects its stored choice, or its default when nothing is stored,
 * and that a cell's select button changes both the stored choice and the visible mark.
 */
#include "game/economy/ProductGroup.h"

#include "tests/game/menus/StoreFixture.h"

namespace game {
namespace {

using menustest::StoreTest;

class ProductGroupTest : public StoreTest {
protected:
    // The save key and default are set before the object is activated, and the frame after that
    // lets the group apply its selection.
    ProductGroup* Group(int defaultId) {
        engine::SceneObject* o = StoreObject({{0, ""}, {1, ""}, {2, ""}});
        auto* group = o->AddComponent<ProductGroup>();
        group->GroupSaveKey = "ChosenPaint";
        group->DefaultSelectID = defaultId;
        o->SetActive(true);
        Frames(1);
        return group;
    }
    bool Marked(std::size_t i) const { return CellUI(i)->Selected.Get()->ActiveSelf(); }
};

TEST_F(ProductGroupTest, WithNoStoredChoiceTheDefaultIsSelectedAndStored) {
    Group(1);
    // The fallback of -5 is no product's ID, so a missing entry cannot pass for the default.
    EXPECT_EQ(engine::PreferenceStore::GetInt("ChosenPaint", -5), 1);
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_TRUE(Logged(" Select Product With ID 1"));
}

TEST_F(ProductGroupTest, TheStoredChoiceWinsAndASelectButtonChangesIt) {
    engine::PreferenceStore::SetInt("ChosenPaint", 2);
    Group(1);
    EXPECT_TRUE(Marked(2));
    // Choosing needs no ownership: product 1 costs diamonds the player does not have.
    CellUI(1)->SelectButton->Press();
    EXPECT_EQ(engine::PreferenceStore::GetInt("ChosenPaint"), 1);
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
}

}  // namespace
}  // namespace game
