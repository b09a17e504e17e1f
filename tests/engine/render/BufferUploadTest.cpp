#include "engine/render/BufferUpload.h"

#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;

namespace {

// Buffers larger than one upload piece arrive whole: the UI's vertices and indices go
// through UploadBuffer every frame, so a grid of quads whose data spans several pieces
// shows every quad in its own colour, also the ones whose bytes lie in the last piece, and
// a change to the last quad shows on the next frame (no stale storage is drawn).
class BufferUploadTest : public rendertest::RenderFixture {
protected:
    static constexpr int kCell = 8;
    static constexpr int kColumns = kWidth / kCell, kRows = kHeight / kCell;

    static Color ColourOf(int i) {
        return {i % 3 == 0 ? 1.0f : 0.0f, i % 3 == 1 ? 1.0f : 0.0f, i % 3 == 2 ? 1.0f : 0.0f, 1};
    }

    void Grid() {
        engine::UIDrawList& ui = engine::MutableUIDrawList();
        ui.Clear();
        engine::UIDrawBatch batch;
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto x = static_cast<float>(i % kColumns * kCell);
            auto y = static_cast<float>(i / kColumns * kCell);
            auto base = static_cast<std::uint32_t>(ui.vertices.size());
            const Color c = ColourOf(i);
            ui.vertices.push_back({{x, y}, {0, 1}, c});
            ui.vertices.push_back({{x + kCell, y}, {1, 1}, c});
            ui.vertices.push_back({{x + kCell, y + kCell}, {1, 0}, c});
            ui.vertices.push_back({{x, y + kCell}, {0, 0}, c});
            ui.indices.insert(ui.indices.end(),
                              {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        batch.indexCount = static_cast<std::uint32_t>(ui.indices.size());
        ui.batches.push_back(batch);
    }
};

TEST_F(BufferUploadTest, DataOfManyPiecesArrivesWholeAndNewEachFrame) {
    engine::QualitySettings::SetQualityLevel(0);  // the UI drawn from its list every frame
    AddCamera({0, 0, -5}, {0, 0, 0});
    Grid();
    const engine::UIDrawList& ui = engine::MutableUIDrawList();
    ASSERT_GT(ui.vertices.size() * sizeof(engine::UIVertex), 4 * engine::kBufferUploadPiece);
    ASSERT_GT(ui.indices.size() * sizeof(std::uint32_t), engine::kBufferUploadPiece);

    engine::ImageData img = Draw();
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int x = i % kColumns * kCell + kCell / 2, y = i / kColumns * kCell + kCell / 2;
        EXPECT_PIXEL(img, x, y, ColourOf(i)) << " quad " << i;
    }

    const int last = kColumns * kRows - 1;
    for (std::size_t v = ui.vertices.size() - 4; v < ui.vertices.size(); ++v) {
        engine::MutableUIDrawList().vertices[v].color = {1, 1, 1, 1};
    }
    img = Draw();
    const int x = last % kColumns * kCell + kCell / 2, y = last / kColumns * kCell + kCell / 2;
    EXPECT_PIXEL(img, x, y, Color(1, 1, 1));
    EXPECT_PIXEL(img, kCell / 2, kCell / 2, ColourOf(0));
}

}  // namespace
