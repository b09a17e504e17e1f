#include "engine/render/StaticBatcher.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace {

// The batcher without GL: it still sorts renderers into cells and says what it rebuilt.
class StaticBatcherTest : public ::testing::Test {
protected:
    // Props share one material, so until a test gives a prop another one, its position alone
    // decides which batch it joins.
    engine::MeshRenderer* Prop(float x, float z) {
        engine::SceneObject* o = world.ActiveScene().CreateObject("Prop");
        o->GetTransform().SetPosition({x, 0, z});
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->isStatic = true;
        r->SetSharedMaterial(material);
        props.push_back(r);
        return r;
    }
    // A hidden prop is simply not visited. The batcher has to notice the gap from the frame
    // number, which must go up before the visits and be the same in Visit and Finish.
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

    props[0]->GetTransform().SetPosition({2, 5, 1});  // moves within its cell: its own part
    Frame();
    EXPECT_EQ(batcher.RebuildsLastFrame(), 0);
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 1);
    EXPECT_GT(batcher.Batches()[0]->bounds.max.y, 5.0f);

    props[0]->GetTransform().SetPosition({cell * 3, 0, 1});  // to a new cell
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.RebuildsLastFrame(), 1);  // the new cell; the old one only hides it
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 1);

    props[0]->Owner().SetActive(false);  // gone: its cell empties and goes
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 2u);

    props[2]->SetSharedMaterial(std::make_shared<engine::Material>());  // a material of its own
    Frame();
    EXPECT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.RendererCount(), 19u);
}

TEST_F(StaticBatcherTest, APropIsRewrittenWhenAnythingAboveItMovesAndNotOtherwise) {
    // Poses are re-read only when a transform stamp moved: a parent moving, or the prop
    // getting a new parent, must still reach its batch.
    engine::SceneObject* field = world.ActiveScene().CreateObject("Field");
    engine::SceneObject* hedge = world.ActiveScene().CreateObject("Hedge");
    hedge->GetTransform().SetPosition({0, 0, 0.5f});
    std::vector<engine::MeshRenderer*> crops;
    for (int i = 0; i < 6; ++i) {
        engine::MeshRenderer* r = Prop(1.0f + static_cast<float>(i), 1);
        r->Owner().SetParent(field);
        crops.push_back(r);
    }
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 1u);
    auto firstVertex = [&] { return batcher.Batches()[0]->bounds.min; };
    const engine::Vector3 start = firstVertex();

    field->GetTransform().SetPosition({0, 3, 0});  // the field rises: all its crops move
    Frame();
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 6);
    EXPECT_NEAR(batcher.Batches()[0]->bounds.max.y, start.y + 4, 1e-4);

    crops[0]->Owner().SetParent(hedge, false);  // same local place, under another parent
    Frame();
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 1);

    hedge->GetTransform().SetPosition({0, 0, 0.5f});  // the same pose again: nothing changes
    Frame();
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 0);
    Frame();
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 0);
    EXPECT_EQ(batcher.RebuildsLastFrame(), 0);

    // Renderers that go (one from the middle, then the newest) leave the others in place.
    // they keep their places (collapsed) and take them again when shown.
    crops[2]->Owner().SetActive(false);
    Frame();
    crops[5]->Owner().SetActive(false);
    Frame();
    EXPECT_EQ(batcher.RendererCount(), 4u);
    EXPECT_EQ(batcher.Batches()[0]->members.size(), 4u);
    EXPECT_EQ(batcher.Batches()[0]->indexCount, 6 * 36);
    crops[2]->Owner().SetActive(true);
    crops[1]->GetTransform().SetLocalPosition({1.5f, 0, 1});
    Frame();
    EXPECT_EQ(batcher.RendererCount(), 5u);
    EXPECT_EQ(batcher.RebuildsLastFrame(), 0);
    EXPECT_EQ(batcher.SlotWritesLastFrame(), 2);
    // A renderer new to the cell has no place yet: the cell is merged anew.
    Prop(7, 1)->Owner().SetParent(field);
    Frame();
    EXPECT_EQ(batcher.RebuildsLastFrame(), 1);
    EXPECT_EQ(batcher.Batches()[0]->indexCount, 6 * 36);
}

TEST_F(StaticBatcherTest, FarVersionCoarsensRoundShapesOnly) {
    struct Case {
        engine::MeshShape shape;
        int segments;
        bool coarser;
    };
    const Case cases[] = {
        {engine::MeshShape::Sphere, 24, true},   {engine::MeshShape::Cylinder, 12, true},
        {engine::MeshShape::Cone, 16, true},     {engine::MeshShape::Terrain, 32, true},
        {engine::MeshShape::Sphere, 8, false},   {engine::MeshShape::Box, 24, false},
        {engine::MeshShape::Cross, 24, false},   {engine::MeshShape::Plane, 10, false},
        {engine::MeshShape::Terrain, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        SCOPED_TRACE(c.segments);
        // Props from earlier cases are hidden first, or the new one would share the cell with them
        // and the counts below would not be its own.
        for (auto* p : props) {
            p->Owner().SetActive(false);
        }
        engine::MeshRenderer* r = Prop(1, 1);
        r->shape = c.shape;
        r->segments = c.segments;
        r->size = {2, 3, 2};
        Frame();
        ASSERT_EQ(batcher.Batches().size(), 1u);
        const auto& b = *batcher.Batches()[0];
        EXPECT_EQ(b.indexCount, static_cast<GLsizei>(r->GetMesh()->indices.size()));
        if (c.coarser) {
            EXPECT_LT(b.farIndexCount, b.indexCount);
            // Same place and size: the far mesh fills the same box.
            auto near = r->GetMesh()->GetBounds(), far = r->GetFarMesh()->GetBounds();
            // With fewer segments a round shape can fall slightly short of its full extent, hence
            // the wide tolerance.
            EXPECT_NEAR((near.Size() - far.Size()).Length(), 0.0f, 0.35f);
        } else {
            EXPECT_EQ(b.farIndexCount, b.indexCount);
            // The very same mesh object is expected, not an equal copy.
            EXPECT_EQ(r->GetFarMesh(), r->GetMesh());
        }
    }

    // A mesh set in code is drawn as it is at any distance.
    engine::MeshRenderer* custom = Prop(2, 2);
    custom->shape = engine::MeshShape::Sphere;
    // The first case shows a sphere of 24 segments being coarsened when the component makes it
    // from its own fields; handed over as a mesh, it is left alone.
    custom->SetMesh(engine::Primitives::Get({engine::MeshShape::Sphere, {1, 1, 1}, 24}));
    EXPECT_EQ(custom->GetFarMesh(), custom->GetMesh());
}

}  // namespace
