#include "engine/render/RenderRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {

class RenderRegistryTest : public ::testing::Test {
protected:
    engine::MeshRenderer* Add(const char* name) {
        return world.ActiveScene().CreateObject(name)->AddComponent<engine::MeshRenderer>();
    }
    engine::World world;
};

// A game that never draws never reads the list: renderers that come and go (one level's
// scene after another) must not leave a slot each behind.
TEST_F(RenderRegistryTest, RenderersThatComeAndGoLeaveNoSlotsBehindWithoutAReader) {
    engine::MeshRenderer* keep = Add("Keep");
    world.Frame(0.02f);
    const std::size_t base = engine::RenderRegistry::RendererSlots();
    for (int round = 0; round < 50; ++round) {
        std::vector<engine::SceneObject*> made;
        for (int i = 0; i < 40; ++i) {
            made.push_back(&Add("Passing")->Owner());
        }
        world.Frame(0.02f);
        for (engine::SceneObject* o : made) {
            world.Destroy(*o);
        }
        world.Frame(0.02f);
    }
    EXPECT_LE(engine::RenderRegistry::RendererSlots(), 2 * base + 1);

    // Removal keeps the order of the renderers that stay.
    engine::MeshRenderer* a = Add("A");
    engine::MeshRenderer* b = Add("B");
    engine::MeshRenderer* c = Add("C");
    world.Frame(0.02f);
    b->Owner().SetActive(false);
    const std::vector<engine::Renderer*>& live = engine::RenderRegistry::Renderers();
    const std::vector<engine::Renderer*> tail(live.end() - 3, live.end());
    EXPECT_EQ(tail, (std::vector<engine::Renderer*>{keep, a, c}));
}

}  // namespace
