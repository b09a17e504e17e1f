/*
 * Checks that a built scene can be written as text and read back without loss. The fixture's
 * helpers form a loop: text is read into a plan, built into a scene, paired with its origins, and
 * written again. Many tests change the objects between building and writing, then compare the
 * second written text with the first, byte for byte. Others check the exact layout, the errors for
 * scenes the format cannot express, and the text form of floats.
 */
#include "engine/scene/SceneWriter.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"
#include "support/HookRecorder.h"
#include "support/TestSettings.h"

using engine::ContentError;
using engine::SceneObject;
using engine::SceneWriter;
using testsupport::Recorder;

namespace {

// A scene read from text and built, not live (no hooks run), as the authoring pass holds it.
struct Built {
    engine::SceneSpec plan;
    std::unique_ptr<engine::Scene> scene;
    engine::SceneOrigins origins;
};

class SceneWriterTest : public ::testing::Test {
protected:
    // Failures are reported with EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    Built Build(const std::string& text) {
        Built b;
        ContentError error;
        EXPECT_TRUE(engine::ContentReader::ReadScene(text, "test.json", b.plan, error))
            << error.ToText();
        // The plan is passed without a move, as the origins below are still worked out from it.
        engine::SceneBuilder builder(b.plan, "Test");
        EXPECT_TRUE(builder.BuildAll()) << builder.Error().ToText();
        b.scene = builder.TakeScene();
        // Origins are taken straight after the build, so edits a test makes later are not part of
        // them and the writer has to find those edits itself.
        b.origins = SceneWriter::OriginsFromSpec(b.plan, *b.scene, builder.PersistentObjects());
        return b;
    }

    std::string Write(const Built& b) {
        std::string out;
        ContentError error;
        EXPECT_TRUE(SceneWriter::Write(*b.scene, b.origins, out, error)) << error.ToText();
        return out;
    }

    // The counterpart of Write for scenes that must be refused; if writing succeeds after all, the
    // text it produced is shown in the failure.
    ContentError WriteFails(const Built& b) {
        std::string out;
        ContentError error;
        EXPECT_FALSE(SceneWriter::Write(*b.scene, b.origins, out, error)) << out;
        return error;
    }

    static std::string Fixture(const std::string& name) {
        std::string text, why;
        engine::FileReader::Read(engine::ContentPaths::Scene(name),
                                 engine::FileReader::Kind::Content, text, why);
        return text;
    }

    testsupport::FixtureContent content;
    engine::World world;
};

// The comparison is between two written texts, not with the fixture file, whose own layout may
// differ. Equal bytes alone would not notice a field dropped by the first write, so the values in
// the rebuilt scene are checked as well.
TEST_F(SceneWriterTest, WrittenSceneReadsBackTheSameAndWritesTheSameBytes) {
    Built first = Build(Fixture("Farm"));
    const std::string once = Write(first);
    Built second = Build(once);
    EXPECT_EQ(Write(second), once);

    engine::Scene& s = *second.scene;
    SceneObject* hub = s.Root().FindChild("GameController");
    auto* r = hub->GetComponent<Recorder>();
    EXPECT_EQ(r->text, "Harvest the wheat");
    EXPECT_EQ(r->crop, testsupport::Crop::Cotton);
    EXPECT_EQ(r->offset, (engine::Vector3{1, 2, 3}));
    // Compared with the first build instead of a constant, so the colour channel must survive as
    // exactly the same float.
    EXPECT_EQ(r->tint.g,
              first.scene->Root().FindChild("GameController")->GetComponent<Recorder>()->tint.g);
    // The marker is inactive but must still be found by path and work as the target of references.
    SceneObject* marker = s.Root().FindChild("Field/Marker");
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(r->other.Get(), marker);
    // Stops the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(r->spots.size(), 2u);
    EXPECT_EQ(r->spots[0].marker.Get(), marker);
    EXPECT_EQ(r->spots[1].count, 2);
    EXPECT_EQ(r->peer.Get(), s.Root().FindChild("Cart 1")->GetComponent<Recorder>());
    ASSERT_EQ(r->clicked.PersistentCalls().size(), 1u);
    EXPECT_EQ(r->clicked.PersistentCalls()[0].target.Get(), s.Root().FindChild("Field"));
    EXPECT_EQ(*r->clicked.PersistentCalls()[0].argument.As<std::int32_t>(), 5);
    EXPECT_EQ(s.Root().FindChild("Field")->Tag(), "Crop");
    EXPECT_NEAR(s.Root().FindChild("Field")->GetTransform().Forward().x, 1.0f, 1e-5);

    // The copy stays a copy: its template, its override and its own inner references.
    EXPECT_NE(once.find("\"template\": \"Cart\""), std::string::npos);
    // The wheel's label must not be spelled out in the scene: a copy names its template and leaves
    // unchanged values to it.
    EXPECT_EQ(once.find("\"label\": \"wheel\""), std::string::npos);
    SceneObject* cart = s.Root().FindChild("Cart 1");
    SceneObject* wheel = cart->FindChild("Wheel");
    EXPECT_EQ(wheel->GetComponent<Recorder>()->counter, 7);
    // Compared by address: references inside the copy must lead to this copy's own cart and wheel.
    EXPECT_EQ(wheel->GetComponent<Recorder>()->other.Get(), cart);
    EXPECT_EQ(cart->GetComponent<Recorder>()->other.Get(), wheel);
    EXPECT_EQ(second.origins.persistent.count(s.Root().FindChild("Keeper")), 1u);
}

// The label "r" and the counter 0 are given in the input but missing from the output, since they
// equal what a new Recorder holds; only total remains. The expected text also fixes the indent of
// two spaces and the closing line break.
TEST_F(SceneWriterTest, OnlyValuesThatDifferFromANewComponentAreWritten) {
    Built b = Build(R"({"objects": [{"name": "A", "components": [
        {"type": "Recorder", "fields": {"label": "r", "counter": 0, "total": 0.25}}]}]})");
    const std::string text = Write(b);
    EXPECT_EQ(text,
              "{\n"
              "  \"objects\": [\n"
              "    {\n"
              "      \"name\": \"A\",\n"
              "      \"components\": [\n"
              "        {\n"
              "          \"type\": \"Recorder\",\n"
              "          \"fields\": {\n"
              "            \"total\": 0.25\n"
              "          }\n"
              "        }\n"
              "      ]\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

// Keys that begin with an underscore are notes, whatever follows it, as "_why" shows. They come
// back right after the name or type, with inner quotes escaped again.
TEST_F(SceneWriterTest, DesignersNotesOnObjectsComponentsAndCopiesAreKept) {
    Built b = Build(R"({"objects": [
        {"name": "A", "_note": "the hub", "components": [
            {"type": "Recorder", "_why": "counts \"hooks\"", "fields": {"label": "r"}}]},
        {"name": "C", "template": "Cart", "_note": "a copy"}]})");
    const std::string once = Write(b);
    EXPECT_NE(once.find("\"name\": \"A\",\n      \"_note\": \"the hub\""), std::string::npos)
        << once;
    EXPECT_NE(once.find("\"type\": \"Recorder\",\n          \"_why\": \"counts \\\"hooks\\\"\""),
              std::string::npos)
        << once;
    EXPECT_NE(once.find("\"_note\": \"a copy\""), std::string::npos) << once;
    EXPECT_EQ(Write(Build(once)), once);
}

// Makes four kinds of change to a copy: a field on an inner object, a component switched off, a
// component added to the copy's root, and a new child. The second build must show them all.
TEST_F(SceneWriterTest, ChangesToATemplateCopyBecomeOverridesOrAdditions) {
    Built b = Build(R"({"objects": [{"name": "C", "template": "Cart"}]})");
    SceneObject* copy = b.scene->Root().FindChild("C");
    copy->FindChild("Wheel")->GetComponent<Recorder>()->text = "muddy";
    copy->GetComponent<Recorder>()->SetEnabled(false);
    copy->AddComponent<testsupport::SettingsUser>();
    b.scene->CreateObject("Spare", copy);
    const std::string once = Write(b);
    // The override path is relative to the copy's root, so it is "Wheel" and not "/C/Wheel".
    EXPECT_NE(once.find("\"path\": \"Wheel\""), std::string::npos) << once;
    EXPECT_NE(once.find("\"enabled\": false"), std::string::npos) << once;

    Built again = Build(once);
    EXPECT_EQ(Write(again), once);
    SceneObject* c = again.scene->Root().FindChild("C");
    EXPECT_EQ(c->FindChild("Wheel")->GetComponent<Recorder>()->text, "muddy");
    EXPECT_FALSE(c->GetComponent<Recorder>()->Enabled());
    EXPECT_NE(c->GetComponent<testsupport::SettingsUser>(), nullptr);
    EXPECT_NE(c->FindChild("Spare"), nullptr);
}

TEST_F(SceneWriterTest, RefusesWhatTheFormatCannotSay) {
    {
        Built b = Build(R"({"objects": [{"name": "C", "template": "Cart"}]})");
        // Adding a component to an object inside the copy is refused, whereas the test above adds
        // one to the copy's root and succeeds.
        b.scene->Root().FindChild("C/Wheel")->AddComponent<Recorder>();
        ContentError e = WriteFails(b);
        EXPECT_EQ(e.where, "/C/Wheel");
        EXPECT_NE(e.message.find("change the template"), std::string::npos);
    }
    {
        // Two siblings may share a name as long as nothing refers to the second. Child(1) is that
        // second Twin, and the path "/Twin" could not tell it from the first.
        Built b = Build(R"({"objects": [{"name": "Twin"}, {"name": "Twin"},
            {"name": "P", "components": [{"type": "Recorder"}]}]})");
        b.scene->Root().FindChild("P")->GetComponent<Recorder>()->other =
            b.scene->Root().Child(1)->Handle();
        ContentError e = WriteFails(b);
        EXPECT_EQ(e.where, "/P Recorder field other");
        EXPECT_NE(e.message.find("another object of that name"), std::string::npos);
    }
    {
        Built b = Build(R"({"objects": [{"name": "P", "components": [{"type": "Recorder"}]}]})");
        // JSON has no way to write NaN, so the writer has to report the field instead of producing
        // text that cannot be read back.
        b.scene->Root().FindChild("P")->GetComponent<Recorder>()->total = NAN;
        EXPECT_EQ(WriteFails(b).where, "/P Recorder field total");
    }
}

// Two components of one type on an object: a reference to the second says which it is.
TEST_F(SceneWriterTest, ASecondComponentOfATypeIsReferredToByItsIndex) {
    Built b = Build(R"({"objects": [{"name": "P", "components": [
        {"type": "Recorder", "fields": {"label": "first"}},
        {"type": "Recorder", "fields": {"label": "second"}}]}]})");
    SceneObject* p = b.scene->Root().FindChild("P");
    // The two components point at each other, so swapped or merged references would show up in the
    // labels read below.
    p->GetComponents<Recorder>()[0]->peer = p->GetComponents<Recorder>()[1];
    p->GetComponents<Recorder>()[1]->peer = p->GetComponents<Recorder>()[0];
    const std::string once = Write(b);
    // The index counts from 0 among components of the same type, so 1 means the second.
    EXPECT_NE(once.find("\"index\": 1"), std::string::npos) << once;
    Built again = Build(once);
    EXPECT_EQ(Write(again), once);
    SceneObject* q = again.scene->Root().FindChild("P");
    EXPECT_EQ(q->GetComponents<Recorder>()[0]->peer->label, "second");
    EXPECT_EQ(q->GetComponents<Recorder>()[1]->peer->label, "first");

    engine::SceneSpec plan;
    ContentError e;
    // Reading succeeds because the reference is well formed. Only the build can find that P has a
    // single Recorder, for which index 0 is the only valid one.
    EXPECT_TRUE(engine::ContentReader::ReadScene(
        R"({"objects": [{"name": "P", "components": [{"type": "Recorder",
            "fields": {"peer": {"object": "/P", "component": "Recorder", "index": 2}}}]}]})",
        "test.json", plan, e));
    engine::SceneBuilder builder(plan, "Test");
    EXPECT_FALSE(builder.BuildAll());
    EXPECT_NE(builder.Error().message.find("has no Recorder component number 2"), std::string::npos)
        << builder.Error().ToText();
}

TEST_F(SceneWriterTest, NumbersAndRotationsSettleAfterOneWrite) {
    // Parsing the text must give back the same float, with no tolerance, for fractions, large and
    // tiny magnitudes and negative values.
    for (float v : {0.1f, 50.0f / 255.0f, 1e-6f, -3.0f, 123456.789f, 1e20f, 0.3f, -0.0f}) {
        const std::string t = SceneWriter::FormatFloat(v);
        EXPECT_EQ(std::strtof(t.c_str(), nullptr), v) << t;
    }
    // The text should also be short: nine significant digits would give 0.100000001, but "0.1"
    // already parses to the same float.
    EXPECT_EQ(SceneWriter::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(SceneWriter::FormatFloat(2.0f), "2");

    // Awkward angles for the trip through a quaternion and back: a mixed rotation, a plain quarter
    // turn, one just short of a full turn, and a pitch of 90, where yaw and roll turn about the
    // same axis.
    Built b = Build(R"({"objects": [{"name": "A", "rotation": [12.3456, 271.5, -33.25]},
        {"name": "B", "rotation": [0, 90, 0]}, {"name": "C", "rotation": [0, 0, 359.9999]},
        {"name": "D", "rotation": [90, 45, 0]}]})");
    const std::string once = Write(b);
    Built again = Build(once);
    EXPECT_EQ(Write(again), once);
    for (const char* name : {"A", "B", "C", "D"}) {
        // Measures the turn between the two rotations instead of comparing components, because a
        // quaternion and its negation describe the same rotation.
        EXPECT_LT(engine::Quaternion::Angle(
                      b.scene->Root().FindChild(name)->GetTransform().LocalRotation(),
                      again.scene->Root().FindChild(name)->GetTransform().LocalRotation()),
                  0.01f)
            << name;
    }
}

}  // namespace
