#include "engine/render/StaticBatcher.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The batcher without GL: it still sorts renderers into cells and says what it rebuilt.
class StaticBatcherTest : public ::testing::Test {
protected:
    engine::MeshRenderer* Prop(float x, float z) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Prop");
        o->GetTransform().SetPosition({x, 0, z});
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->isStatic = true;
        r->SetSharedMaterial(material);
        props.push_back(r);
        return r;
    }
    void Frame() {
        ++frame;
        for (auto* p : props) {
            if (p->IsActiveAndEnabled()) {
                batcher.Visit(*p, frame);
            }
        }
        batcher.Finish(frame, false);
    }
    engine::World world;
    engine::StaticBatcher batcher;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    std::vector<engine::MeshRenderer*> props;
    std::uint64_t frame = 0;
};

TEST_F(StaticBatcherTest, MergesByCellAndRebuildsOnlyWhatChanged) {
    const float cell = engine::StaticBatcher::kCellSize;
    for (int i = 0; i < 10; ++i) {
        Prop(1.0f + static_cast<float>(i), 1);         // cell (0, 0)
        Prop(cell + 1.0f + static_cast<float>(i), 1);  // cell (1, 0)
    }
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 2u);
    EXPECT_EQ(batcher.RebuildsLastFrame(), 2);
    EXPECT_EQ(batcher.Batches()[0]->members.size(), 10u);
    EXPECT_EQ(batcher.Batches()[0]->indexCount, 10 * 36);
    Frame();
    EXPECT_EQ(batcher.RebuildsLastFrame(), 0);

    props[0]->GetTransform().SetPosition({2, 5, 1});  // moves within its cell
    Frame();
    EXPECT_EQ(batcher.RebuildsLastFrame(), 1);

    props[0]->GetTransform().SetPosition({cell * 3, 0, 1});  // to a new cell
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.RebuildsLastFrame(), 2);

    props[0]->Owner().SetActive(false);  // gone: its cell empties and goes
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 2u);

    props[2]->SetSharedMaterial(std::make_shared<engine::Material>());  // a material of its own
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.RendererCount(), 19u);
}

}  // namespace
