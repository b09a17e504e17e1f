// Records embedded in other records, in lists and in components' fields, read from content
// and written back, for every component and data asset type the game registers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneWriter.h"
#include "game/ui/UIButtonAnimationEvents.h"
#include "support/TestSettings.h"

namespace {

using engine::FieldKind;
using engine::TypeInfo;
using engine::Value;
using engine::ValueList;
using engine::ValueRecord;

// A new object of a registered type: a component (never live) or a data asset.
struct Fresh {
    // Make fills at most one of the two pointers; both stay empty for a type it cannot create, and
    // get() then returns null.
    std::unique_ptr<engine::Component> component;
    std::shared_ptr<void> asset;
    void* get() const { return component ? static_cast<void*>(component.get()) : asset.get(); }
};

// The creation function is tested along with the kind, so a registered type without one gives an
// empty Fresh instead of a call through an empty function. TypesWithEmbeddedRecords relies on that
// to pass over such types.
Fresh Make(const TypeInfo& type) {
    Fresh f;
    if (type.kind == engine::TypeKind::Component && type.createComponent) {
        f.component = type.createComponent();
    } else if (type.kind == engine::TypeKind::Asset && type.createObject) {
        f.asset = type.createObject();
    }
    return f;
}

// Gives the record type's own defaults as a value: what a newly created object holds when no owner
// has changed it. The local pointer keeps that object alive while its fields are read.
ValueRecord RecordOf(const TypeInfo& record) {
    std::shared_ptr<void> r = record.createObject();
    return engine::ReadRecord(record, r.get());
}

// Looks through one level of list only: a record and a list of records count, a list of lists of
// records does not. TypeDefaultsThroughout has to be given a type that passes this test.
bool HoldsRecords(const engine::TypeDesc& t) {
    return t.kind == FieldKind::Record ||
           (t.kind == FieldKind::List && t.element->kind == FieldKind::Record);
}

// Content that gives, at the end of `path` below a field, an empty record: what a file
// that leaves every field of that record out reads as.
Value EmptyAt(const std::vector<std::string>& path, std::size_t from) {
    // Each call wraps the rest of the path in one more record. The path {"Sound",
    // "eventSoundSource"} gives {"Sound": {"eventSoundSource": {}}}, and an empty path gives {} at
    // once.
    ValueRecord r;
    if (from < path.size()) {
        r.fields.emplace_back(path[from], EmptyAt(path, from + 1));
    }
    return Value(std::move(r));
}

// Every record field below `record`, as paths of field names; records only (a list inside
// a record is a new start whose elements are the record type's default, checked with its
// own owner).
void RecordPaths(const TypeInfo& record, std::vector<std::string> prefix,
                 std::vector<std::vector<std::string>>& out) {
    // The prefix goes in before the fields are looked at, so the record itself is the first path.
    // A record with one record field A, which holds a record field B, gives {}, {A} and {A, B}.
    out.push_back(prefix);
    for (const engine::FieldInfo& f : record.fields) {
        if (f.type->kind == FieldKind::Record) {
            // Each field extends its own copy of the prefix, so sibling fields do not end up in
            // one another's paths.
            std::vector<std::string> p = prefix;
            p.push_back(f.name);
            RecordPaths(*f.type->Target(), p, out);
        }
    }
}

// The value a member holds when every record in it, at any depth, is the record type's
// own default: what a writer that leaves out fields equal to the type's defaults loses.
Value TypeDefaultsThroughout(const engine::TypeDesc& t) {
    // A list gets one element, because an empty one would hold no record to write and read back.
    if (t.kind == FieldKind::List) {
        ValueList list;
        list.items.push_back(TypeDefaultsThroughout(*t.element));
        return Value(std::move(list));
    }
    const TypeInfo& record = *t.Target();
    // RecordOf alone is not enough: the object it reads may give a nested record other values than
    // that record's type does. The loop therefore replaces each nested record, or list of records,
    // with one built the same way from its own type.
    ValueRecord r = RecordOf(record);
    for (auto& [name, v] : r.fields) {
        const engine::FieldInfo* f = record.FindField(name);
        if (HoldsRecords(*f->type)) {
            v = TypeDefaultsThroughout(*f->type);
        }
    }
    return Value(std::move(r));
}

// Collects the types both round-trip tests run over. It goes through the registry, so a newly
// registered type with an embedded record is covered without a change here.
std::vector<const TypeInfo*> TypesWithEmbeddedRecords() {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : engine::TypeRegistry::All()) {
        if (!Make(*t).get()) {
            continue;
        }
        for (const engine::FieldInfo& f : t->fields) {
            if (HoldsRecords(*f.type)) {
                out.push_back(t);
                // One matching field is enough; going on would list the type once per such field.
                break;
            }
        }
    }
    return out;
}

// gtest builds a new fixture for each test, so each one has its own world, alive until the test
// body has returned.
class EmbeddedRecordReadBackTest : public ::testing::Test {
protected:
    engine::World world;
};

// Reading `{}` (or `[{}]`) at any depth gives back what a new object holds there.
TEST_F(EmbeddedRecordReadBackTest, ContentThatLeavesARecordOutKeepsTheMembersDefault) {
    // Counts the comparisons made, so that the test cannot pass merely because the loops found
    // nothing to compare.
    int checked = 0;
    for (const TypeInfo* type : TypesWithEmbeddedRecords()) {
        const Fresh reference = Make(*type);
        for (const engine::FieldInfo& f : type->fields) {
            if (!HoldsRecords(*f.type)) {
                continue;
            }
            const bool list = f.type->kind == FieldKind::List;
            const TypeInfo& record = *(list ? f.type->element : f.type)->Target();
            std::vector<std::vector<std::string>> paths;
            RecordPaths(record, {}, paths);
            // The expected value depends on where the record sits. A record held directly must
            // match what a new owner holds in that field, while a list element has no member to
            // take defaults from and must match the record type's own.
            const std::string expected =
                list ? Value(RecordOf(record)).ToText() : f.get(reference.get()).ToText();
            for (const auto& path : paths) {
                // A new object for each path keeps values set through an earlier path from hiding
                // a wrong default in this one.
                Fresh read = Make(*type);
                Value content = EmptyAt(path, 0);
                // For a list the content becomes a list of one element, [{...}], and the result is
                // taken out of the list again below.
                if (list) {
                    ValueList l;
                    l.items.push_back(std::move(content));
                    content = Value(std::move(l));
                }
                std::string error;
                ASSERT_TRUE(f.set(read.get(), content, error)) << type->name << error;
                Value got = f.get(read.get());
                // The whole member is compared, not just the record at the end of the path, so a
                // change to a neighbouring field fails as well. at() throws if the set left the
                // list empty.
                const std::string text = list ? got.AsList()->items.at(0).ToText() : got.ToText();
                std::string where = type->name + "." + f.name + (list ? "[0]" : "");
                for (const std::string& p : path) {
                    where += "." + p;
                }
                EXPECT_EQ(text, expected) << where;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// Values the record types' own defaults give, at every depth, are written and read back
// unchanged: the writer leaves out only what the reader starts from.
TEST_F(EmbeddedRecordReadBackTest, WrittenRecordsReadBackTheSame) {
    for (const TypeInfo* type : TypesWithEmbeddedRecords()) {
        SCOPED_TRACE(type->name);
        // Assets are written and read on their own; components can only make the trip inside a
        // scene, which is what the second half of the loop builds.
        if (type->kind == engine::TypeKind::Asset) {
            Fresh written = Make(*type);
            for (const engine::FieldInfo& f : type->fields) {
                std::string error;
                if (HoldsRecords(*f.type)) {
                    // Where a member's default differs from its record type's, this puts the
                    // type's value in. A writer that compared with the type's defaults would leave
                    // the field out, and the reader would then bring back the member's default
                    // instead.
                    ASSERT_TRUE(f.set(written.get(), TypeDefaultsThroughout(*f.type), error));
                }
            }
            std::string text;
            engine::ContentError e;
            ASSERT_TRUE(engine::SceneWriter::WriteAsset(*type, written.get(), text, e))
                << e.ToText();
            std::shared_ptr<void> back = engine::Resources::ReadDataAsset(text, "a.json", type, e);
            ASSERT_TRUE(back) << e.ToText() << "\n" << text;
            for (const engine::FieldInfo& f : type->fields) {
                EXPECT_EQ(f.get(back.get()).ToText(), f.get(written.get()).ToText()) << f.name;
            }
            continue;
        }
        // The smallest scene that holds the component: one object and no fields given, so the
        // component starts from its defaults.
        const std::string scene = R"({"objects": [{"name": "Holder", "components": [{"type": ")" +
                                  type->name + R"("}]}]})";
        engine::SceneSpec plan;
        engine::ContentError e;
        ASSERT_TRUE(engine::ContentReader::ReadScene(scene, "s.json", plan, e)) << e.ToText();
        engine::SceneBuilder builder(plan, "S");
        ASSERT_TRUE(builder.BuildAll()) << builder.Error().ToText();
        std::unique_ptr<engine::Scene> built = builder.TakeScene();
        // The component belongs to the built scene, so that scene must stay alive until the last
        // comparison with the one read back.
        engine::Component* c = built->Root().FindChild("Holder")->GetComponent(*type);
        for (const engine::FieldInfo& f : type->fields) {
            std::string error;
            if (HoldsRecords(*f.type)) {
                ASSERT_TRUE(f.set(c, TypeDefaultsThroughout(*f.type), error)) << error;
            }
        }
        std::string text;
        // The origins are worked out from the plan this scene was built from, so the plan has to
        // be kept after building and passed together with its own scene.
        ASSERT_TRUE(engine::SceneWriter::Write(
            *built, engine::SceneWriter::OriginsFromSpec(plan, *built, {}), text, e))
            << e.ToText();
        engine::SceneSpec again;
        ASSERT_TRUE(engine::ContentReader::ReadScene(text, "s.json", again, e)) << e.ToText();
        engine::SceneBuilder rebuilder(again, "S");
        ASSERT_TRUE(rebuilder.BuildAll()) << rebuilder.Error().ToText();
        std::unique_ptr<engine::Scene> back = rebuilder.TakeScene();
        engine::Component* d = back->Root().FindChild("Holder")->GetComponent(*type);
        for (const engine::FieldInfo& f : type->fields) {
            // All fields are compared, not only those holding records, so a side effect of the
            // trip on a plain field shows too.
            EXPECT_EQ(f.get(d).ToText(), f.get(c).ToText()) << f.name;
        }
    }
}

// The members whose defaults differ from their record type's, read from real content.
struct DefaultRow {
    const char* owner;
    const char* content;  // the component's or asset's fields, as a file gives them
    // Field names and list indexes joined by dots, as Walk takes them: "ButtonStyles.0.Sound"
    // means the Sound of the first button style.
    const char* path;     // into the value read
    const char* expected;
};

// The content of each row mentions the record but sets some other field than the one checked. That
// makes the reader create the record and fill in the checked field itself: giving Loop a Time of 2
// must leave its loopType at 2, the member's default.
const DefaultRow kDefaultRows[] = {
    {"ZEKTUIStyle", R"({"ButtonStyles": [{"Sound": {"eventSoundSource": {"enabled": true}}}]})",
     "ButtonStyles.0.Sound.eventSoundSource.PlayOnCreate", "false"},
    {"ZEKTUIStyle", R"({"InputFieldStyles": [{"onEndEdit": {"enabled": true}}]})",
     "InputFieldStyles.0.onEndEdit.PlayOnCreate", "false"},
    {"ZEKTUIStyle", R"({"ScrollRectFieldStyles": [{"onValueChange": {"Volume": 0.5}}]})",
     "ScrollRectFieldStyles.0.onValueChange.PlayOnCreate", "false"},
    {"UIButtonAnimationEvents", R"({"Loop": {"Time": 2}})", "Loop.loopType", "2"},
    {"UIViewAnimationEvents", R"({"OnShow": {"Time": 2}})", "OnShow.isLoopEditable", "false"},
    {"UIToggleAnimationEvents",
     R"({"OnValueChange": {"OnStartEvent": {"AudioSource": {"enabled": true}}}})",
     "OnValueChange.OnStartEvent.AudioSource.PlayOnCreate", "false"},
};

// Follows the path one part at a time, by index in a list and by name in a record. It returns null
// for an unknown field or when a part goes below a plain value. A list index past the end, or one
// that is not a number, throws instead.
const Value* Walk(const Value& root, const std::string& path) {
    const Value* at = &root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        // At the last part dot is npos, and the length npos - start exceeds what is left, so
        // substr runs to the end of the path. For "Loop.loopType" the parts are characters 0 to 3,
        // then 5 to the end.
        const std::string part = path.substr(start, dot - start);
        if (const ValueList* list = at->AsList()) {
            at = &list->items.at(std::stoul(part));
        } else {
            at = at->AsRecord() ? at->AsRecord()->Find(part) : nullptr;
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return at;
}

// Goes through the file readers instead of the field setters, so it also covers the way from text
// to object that real content takes.
TEST_F(EmbeddedRecordReadBackTest, MembersWithTheirOwnDefaultsKeepThemWhenReadFromAFile) {
    for (const DefaultRow& row : kDefaultRows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.path);
        const TypeInfo* type = engine::TypeRegistry::Find(row.owner);
        ASSERT_TRUE(type);
        engine::ContentError e;
        Value read;
        // Declared outside the branch so that the built scene stays alive while the value read
        // from it is examined.
        std::unique_ptr<engine::Scene> scene;
        if (type->kind == engine::TypeKind::Asset) {
            const std::string text =
                std::string(R"({"type": ")") + row.owner + R"(", "fields": )" + row.content + "}";
            std::shared_ptr<void> asset = engine::Resources::ReadDataAsset(text, "a.json", type, e);
            ASSERT_TRUE(asset) << e.ToText();
            read = Value(engine::ReadRecord(*type, asset.get()));
        } else {
            const std::string text = std::string(R"({"objects": [{"name": "O", "components": [)") +
                                     R"({"type": ")" + row.owner + R"(", "fields": )" +
                                     row.content + "}]}]}";
            engine::SceneSpec plan;
            ASSERT_TRUE(engine::ContentReader::ReadScene(text, "s.json", plan, e)) << e.ToText();
            engine::SceneBuilder builder(plan, "S");
            ASSERT_TRUE(builder.BuildAll()) << builder.Error().ToText();
            scene = builder.TakeScene();
            read =
                Value(engine::ReadRecord(*type, scene->Root().FindChild("O")->GetComponent(*type)));
        }
        const Value* v = Walk(read, row.path);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->ToText(), row.expected);
    }
}

// An override of a template copy's record replaces the copy's record, starting from the
// member's default; written back, it says every field that differs from that default.
TEST_F(EmbeddedRecordReadBackTest, ARecordOverrideStartsFromTheMembersDefault) {
    testsupport::FixtureContent content;
    // Uses EXPECT rather than ASSERT because gtest's fatal checks return without a value, which a
    // function returning a scene cannot do. The plan is handed back to the caller, who needs it
    // again for writing.
    auto build = [](const std::string& text, engine::SceneSpec& plan) {
        engine::ContentError e;
        EXPECT_TRUE(engine::ContentReader::ReadScene(text, "s.json", plan, e)) << e.ToText();
        engine::SceneBuilder builder(plan, "S");
        EXPECT_TRUE(builder.BuildAll()) << builder.Error().ToText();
        return builder.TakeScene();
    };
    engine::SceneSpec plan;
    std::unique_ptr<engine::Scene> scene = build(
        R"({"objects": [{"name": "Play", "template": "PulseButton", "overrides": [
            {"type": "UIButtonAnimationEvents", "fields": {"Loop": {"Time": 2}}}]}]})",
        plan);
    auto* events = scene->Root().FindChild("Play")->GetComponent<game::UIButtonAnimationEvents>();
    EXPECT_TRUE(events->Loop.enabled);  // the member's default, not the template's false
    EXPECT_EQ(events->Loop.Time, 2.0f);
    EXPECT_EQ(events->Loop.loopType, engine::LoopType::pingPong);
    EXPECT_EQ(events->OnClick.Time, 0.3f);  // not overridden: the template's

    // This is the case a writer could lose: none equals the record type's default but differs from
    // the member's pingPong. Left out of the file, it would come back as pingPong.
    events->Loop.loopType = engine::LoopType::none;  // the record type's own default
    std::string text;
    engine::ContentError e;
    ASSERT_TRUE(engine::SceneWriter::Write(
        *scene, engine::SceneWriter::OriginsFromSpec(plan, *scene, {}), text, e))
        << e.ToText();
    // Checks the text itself, so a failure here points to the writer and a later one to the
    // reader.
    EXPECT_NE(text.find("\"loopType\": \"none\""), std::string::npos) << text;
    engine::SceneSpec again;
    std::unique_ptr<engine::Scene> back = build(text, again);
    auto* read = back->Root().FindChild("Play")->GetComponent<game::UIButtonAnimationEvents>();
    const engine::TypeInfo& type = game::UIButtonAnimationEvents::StaticType();
    // Comparing the whole component also covers what the override did not name, such as OnClick,
    // which comes from the template.
    EXPECT_EQ(Value(engine::ReadRecord(type, read)).ToText(),
              Value(engine::ReadRecord(type, events)).ToText());
    EXPECT_EQ(read->Loop.loopType, engine::LoopType::none);
    EXPECT_TRUE(read->Loop.enabled);
    EXPECT_EQ(read->Loop.Time, 2.0f);
}

}  // namespace
