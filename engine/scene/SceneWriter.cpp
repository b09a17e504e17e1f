/*
 * Turns a live scene or a data asset into JSON text, leaving out values that the defaults or the
 * template already give. The public functions set up a Writer and run it through PrintDocument;
 * the Writer walks objects, then components, then fields, and each step returns finished text for
 * its parent to add. Objects known to come from a template take a separate path that compares them
 * piece by piece with the template and writes the differences. What live objects cannot tell
 * (notes, template names, persistence) comes from SceneOrigins, looked up by address, so it has to
 * be collected first. A value with no written form throws WriteFailure, which ends the whole
 * document instead of leaving a gap in it.
 */
#include "engine/scene/SceneWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

// Carries the place and reason from any depth of the walk up to PrintDocument. It does not derive
// from std::exception, so a handler for that type would not catch it.
struct WriteFailure {
    std::string where;
    std::string message;
};

// Marked noreturn so that callers with a return value, such as Value and Argument, can end on it
// without a dummy return.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw WriteFailure{where, message};
}

// The finite check belongs here because FormatFloat has none: it would give the words printf uses
// for infinity and NaN, which are not JSON numbers.
std::string Float(float v, const std::string& where) {
    if (!std::isfinite(v)) {
        Fail(where, "a number that is not finite cannot be written");
    }
    return SceneWriter::FormatFloat(v);
}

// Degrees rounded to a thousandth, in [0, 360): a rotation read back from them gives the
// same text again, as the float noise of the conversions stays far below the rounding.
std::string Degrees(float d) {
    // Rounding comes before the wrap, so 359.9996 becomes 360 and then 0, and -90 becomes 270.
    // Wrapping first could leave a value that rounds up to 360 afterwards.
    double r = std::round(static_cast<double>(d) * 1000.0) / 1000.0;
    if (r >= 360.0 || r <= -360.0) {
        r = std::fmod(r, 360.0);
    }
    if (r < 0.0) {
        r += 360.0;
    }
    // Anything this close to a full turn would print as 360.000, a second spelling of 0 that would
    // break the text comparisons.
    if (r >= 359.9995) {
        r = 0.0;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", r);
    std::string s = buf;
    // The format always prints a point, so trimming stops there and zeros of the whole part
    // survive: 90.500 becomes 90.5, and 270.000 becomes 270. and then 270.
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    // A tiny negative angle such as -0.0001 rounds to negative zero, which the r < 0 test does not
    // catch, so it arrives here as -0.
    return s == "-0" ? "0" : s;
}

// Plain numbers: one line at any depth.
std::string Vec(std::initializer_list<float> v, const std::string& where) {
    JsonText a = JsonText::Array(0);
    for (float f : v) {
        a.Add(Float(f, where));
    }
    return a.Text();
}

// A rotation at `depth`: Euler degrees when they read back to the same text, else the
// quaternion.
std::string Rotation(Quaternion q, const std::string& where, int depth) {
    // Euler angles are not unique: near a pitch of 90 degrees the same rotation can come back as
    // different angles. The degrees are therefore tried out first, by parsing the very text that
    // would be written and converting it there and back.
    Vector3 e = q.EulerAngles();
    std::string ex = Degrees(e.x), ey = Degrees(e.y), ez = Degrees(e.z);
    Vector3 back{std::strtof(ex.c_str(), nullptr), std::strtof(ey.c_str(), nullptr),
                 std::strtof(ez.c_str(), nullptr)};
    Vector3 again = Quaternion::Euler(back).EulerAngles();
    // Two separate conditions: the text must be stable, so that saving again changes nothing, and
    // the rotation rebuilt from it must still lie close to the real one. Failing either one
    // selects the quaternion form.
    if (Degrees(again.x) == ex && Degrees(again.y) == ey && Degrees(again.z) == ez &&
        Quaternion::Angle(Quaternion::Euler(back), q) < 0.01f) {
        JsonText a = JsonText::Array(depth);
        a.Add(ex);
        a.Add(ey);
        a.Add(ez);
        return a.Text();
    }
    // Named members keep this form distinct from the three-number array of degrees.
    JsonText o = JsonText::Object(depth);
    o.Add("x", Float(q.x, where));
    o.Add("y", Float(q.y, where));
    o.Add("z", Float(q.z, where));
    o.Add("w", Float(q.w, where));
    return o.Text();
}

// Goes by the rounded text, so a rotation whose angles all round to zero thousandths counts as
// none and float noise does not add a rotation to the file.
bool IsIdentityRotation(Quaternion q) {
    Vector3 e = q.EulerAngles();
    return Degrees(e.x) == "0" && Degrees(e.y) == "0" && Degrees(e.z) == "0";
}

std::vector<Component*> LiveComponents(const SceneObject& o) {
    return o.GetComponents<Component>();  // leaves out those being destroyed
}

// Skips objects waiting to be destroyed, so a position in this list can differ from the index that
// SceneObject::Child takes. The pointers are borrowed from the parent and hold only while its
// children stay.
std::vector<const SceneObject*> LiveChildren(const SceneObject& o) {
    std::vector<const SceneObject*> out;
    for (const auto& child : o.Children()) {
        if (!child->IsDestroyPending()) {
            out.push_back(child.get());
        }
    }
    return out;
}

// Every value is written as text at the depth it takes in the document (a member of an
// object at depth d lies at d + 1), so a value and the default it is compared with are
// written alike, and a written value goes into its parent unchanged.
class Writer {
public:
    Writer(const Scene* scene, const SceneOrigins& origins) : scene_(scene), origins_(origins) {}

    std::string AssetJson(const TypeInfo& type, const void* asset) {
        JsonText root = JsonText::Object(0);
        root.Add("type", JsonText::String(type.name));
        // The asset is first read into a record, so its fields go through the same default
        // comparison as a record nested in a component. No base is passed, hence the comparison is
        // with a newly created object of the type.
        const ValueRecord rec = ReadRecord(type, asset);
        JsonText fields = Record(type, &rec, type.name, {}, root.Inner());
        if (!fields.Empty()) {
            root.Add("fields", fields.Text());
        }
        return root.Text();
    }

    std::string SceneJson() {
        JsonText root = JsonText::Object(0);
        JsonText objects = JsonText::Array(root.Inner());
        // The root itself is not written; its live children become the top-level objects, in their
        // present order.
        for (const SceneObject* o : LiveChildren(scene_->Root())) {
            objects.Add(ObjectJson(*o, objects.Inner()));
        }
        root.Add("objects", objects.Text());
        return root.Text();
    }

private:
    // References inside a template copy are compared as paths from the copy's top, so a
    // copy and its template agree where they point at their own parts.
    struct Frame {
        // Null means no frame: references then come out as scene paths or template names. DiffCopy
        // sets it for comparing only and writes with an empty frame, so the @ form does not reach
        // the document.
        const SceneObject* root = nullptr;
    };

    // Objects and components share one map keyed by untyped address. A component must be looked up
    // through a Component pointer, as CollectOrigins stored it, since a pointer to a derived type
    // may hold another address.
    void AddNotes(JsonText& j, const void* owner) {
        auto n = origins_.notes.find(owner);
        if (n != origins_.notes.end()) {
            for (const auto& [key, text] : n->second) {
                j.Add(key, JsonText::String(text));
            }
        }
    }

    std::string ObjectJson(const SceneObject& o, int depth) {
        // Has to come first: the code below would write a template copy out in full and lose its
        // link to the template.
        auto t = origins_.templateOf.find(&o);
        if (t != origins_.templateOf.end()) {
            return TemplateCopyJson(o, t->second, depth);
        }
        const std::string where = o.Path();
        JsonText j = JsonText::Object(depth);
        j.Add("name", JsonText::String(o.Name()));
        AddNotes(j, &o);
        // From here on a member is added only where it differs from the plain state: tag Untagged,
        // layer 0, active, no offset, no rotation, scale 1.
        if (o.Tag() != "Untagged") {
            j.Add("tag", JsonText::String(o.Tag()));
        }
        if (o.Layer() != 0) {
            j.Add("layer", std::to_string(o.Layer()));
        }
        if (!o.ActiveSelf()) {
            j.Add("active", JsonText::Bool(false));
        }
        const Transform& tr = o.GetTransform();
        const Vector3 p = tr.LocalPosition(), s = tr.LocalScale();
        if (!(p == Vector3{})) {
            j.Add("position", Vec({p.x, p.y, p.z}, where + " position"));
        }
        if (!IsIdentityRotation(tr.LocalRotation())) {
            j.Add("rotation", Rotation(tr.LocalRotation(), where + " rotation", j.Inner()));
        }
        if (!(s == Vector3{1, 1, 1})) {
            j.Add("scale", Vec({s.x, s.y, s.z}, where + " scale"));
        }
        if (origins_.persistent.count(&o)) {
            j.Add("persistent", JsonText::Bool(true));
        }
        JsonText components = JsonText::Array(j.Inner());
        for (Component* c : LiveComponents(o)) {
            components.Add(ComponentJson(*c, where, components.Inner()));
        }
        if (!components.Empty()) {
            j.Add("components", components.Text());
        }
        JsonText children = JsonText::Array(j.Inner());
        for (const SceneObject* child : LiveChildren(o)) {
            children.Add(ObjectJson(*child, children.Inner()));
        }
        if (!children.Empty()) {
            j.Add("children", children.Text());
        }
        return j.Text();
    }

    std::string ComponentJson(const Component& c, const std::string& objectWhere, int depth) {
        const TypeInfo& type = c.Type();
        const std::string where = objectWhere + " " + type.name;
        // A type without a factory could not be created again from the file, so the write fails
        // here rather than producing a document that cannot be loaded. It also guards Default,
        // which calls the factory.
        if (!type.createComponent) {
            Fail(where, type.name + " cannot be made from content");
        }
        JsonText j = JsonText::Object(depth);
        j.Add("type", JsonText::String(type.name));
        AddNotes(j, &c);
        if (!c.Enabled()) {
            j.Add("enabled", JsonText::Bool(false));
        }
        const Component& def = Default(type);
        JsonText fields = JsonText::Object(j.Inner());
        const int at = fields.Inner();
        for (const FieldInfo& f : type.fields) {
            const std::string fw = where + " field " + f.name;
            const engine::Value base = f.get(&def);
            // Both sides are written with the same depth and the same base, so equal values give
            // equal text. A record that matches its default shrinks to an empty object on both
            // sides and the field is left out.
            std::string mine = Value(*f.type, f.get(&c), fw, {}, at, &base);
            if (mine != Value(*f.type, base, fw, {}, at, &base)) {
                fields.Add(f.name, mine);
            }
        }
        if (!fields.Empty()) {
            j.Add("fields", fields.Text());
        }
        return j.Text();
    }

    // A new component of the type, for the values a file need not give.
    const Component& Default(const TypeInfo& type) {
        auto it = defaults_.find(&type);
        if (it == defaults_.end()) {
            // Built once per type and kept for the life of the Writer. The map holds a pointer to
            // the component, so the returned reference stays good when later types are added.
            it = defaults_.emplace(&type, type.createComponent()).first;
        }
        return *it->second;
    }

    // A record leaves out the fields equal to those of `base`, the value the reader starts
    // from: the member's value in a new object (or list element); the record type's own
    // default when `base` is null.
    std::string Value(const TypeDesc& type, const engine::Value& v, const std::string& where,
                      Frame frame, int depth, const engine::Value* base = nullptr) {
        switch (type.kind) {
            case FieldKind::Bool:
                return JsonText::Bool(v.As<bool>() && *v.As<bool>());
            case FieldKind::Int: {
                std::int32_t i = 0;
                v.ToInt(i);
                return std::to_string(i);
            }
            case FieldKind::Float: {
                float f = 0;
                v.ToFloat(f);
                return Float(f, where);
            }
            case FieldKind::String:
                return JsonText::String(v.As<std::string>() ? *v.As<std::string>() : std::string());
            case FieldKind::Vector2: {
                Vector2 p = v.As<Vector2>() ? *v.As<Vector2>() : Vector2{};
                return Vec({p.x, p.y}, where);
            }
            case FieldKind::Vector3: {
                Vector3 p = v.As<Vector3>() ? *v.As<Vector3>() : Vector3{};
                return Vec({p.x, p.y, p.z}, where);
            }
            case FieldKind::Quaternion:
                return Rotation(v.As<Quaternion>() ? *v.As<Quaternion>() : Quaternion{}, where,
                                depth);
            case FieldKind::Color: {
                Color c = v.As<Color>() ? *v.As<Color>() : Color{};
                return Vec({c.r, c.g, c.b, c.a}, where);
            }
            case FieldKind::Enum: {
                std::int32_t i = 0;
                v.ToInt(i);
                // A number with no name in the enum is written as the number itself, so it is kept
                // rather than lost.
                if (const std::string* name = type.enumInfo->NameOf(i)) {
                    return JsonText::String(*name);
                }
                return std::to_string(i);
            }
            case FieldKind::Object: {
                const ObjectHandle* h = v.As<ObjectHandle>();
                return ObjectRef(h ? h->Get() : nullptr, where, frame);
            }
            case FieldKind::Component: {
                const ComponentHandle* h = v.As<ComponentHandle>();
                return ComponentRef(h ? h->Get() : nullptr, *type.Target(), where, frame, depth);
            }
            case FieldKind::Asset: {
                const AssetName* a = v.As<AssetName>();
                // An empty asset name stands for no asset and is written as null, not as an empty
                // string.
                return a && !a->name.empty() ? JsonText::String(a->name) : JsonText::Null();
            }
            case FieldKind::List: {
                JsonText a = JsonText::Array(depth);
                if (const ValueList* list = v.AsList()) {
                    for (std::size_t i = 0; i < list->items.size(); ++i) {
                        // No base is passed on, so a record in a list is compared with its type's
                        // own default. The list is written whole whenever it differs at all; there
                        // is no form for changing a single element.
                        a.Add(Value(*type.element, list->items[i],
                                    where + "[" + std::to_string(i) + "]", frame, a.Inner()));
                    }
                }
                return a.Text();
            }
            case FieldKind::Record:
                // The matching part of the base goes down with the record, so nested records are
                // compared with what the enclosing default holds, not with their own type's
                // default.
                return Record(*type.Target(), v.AsRecord(), where, frame, depth,
                              base ? base->AsRecord() : nullptr)
                    .Text();
            case FieldKind::Event:
                return Calls(v.AsCalls(), where, frame, depth);
        }
        Fail(where, "a field of an unknown kind");
    }

    JsonText Record(const TypeInfo& type, const ValueRecord* rec, const std::string& where,
                    Frame frame, int depth, const ValueRecord* base = nullptr) {
        JsonText j = JsonText::Object(depth);
        if (!rec) {
            return j;
        }
        // Nested calls may add to the map behind this reference while it is in use. That works
        // because unordered_map keeps references to its elements valid when it grows; a container
        // that moves its elements would not do.
        const ValueRecord& def = base ? *base : DefaultRecord(type);
        for (const auto& [name, value] : rec->fields) {
            // Entries the type does not declare are skipped, as there is no field description to
            // write them by.
            const FieldInfo* f = type.FindField(name);
            if (!f) {
                continue;
            }
            const std::string at = where + "." + name;
            const engine::Value* d = def.Find(name);
            std::string mine = Value(*f->type, value, at, frame, j.Inner(), d);
            // With base {speed 5, size 1} and record {speed 5, size 2}, only size is written. A
            // field the base lacks is always written, since leaving it out would give the reader
            // nothing to start from.
            if (!d || mine != Value(*f->type, *d, at, frame, j.Inner(), d)) {
                j.Add(name, mine);
            }
        }
        return j;
    }

    const ValueRecord& DefaultRecord(const TypeInfo& type) {
        auto it = defaultRecords_.find(&type);
        if (it == defaultRecords_.end()) {
            // A type without createObject gets an empty default record, so every declared field
            // found in its records is written.
            ValueRecord r;
            if (type.createObject) {
                std::shared_ptr<void> obj = type.createObject();
                r = ReadRecord(type, obj.get());
            }
            it = defaultRecords_.emplace(&type, std::move(r)).first;
        }
        return it->second;
    }

    std::string Calls(const PersistentCallList* calls, const std::string& where, Frame frame,
                      int depth) {
        JsonText a = JsonText::Array(depth);
        if (!calls) {
            return a.Text();
        }
        for (std::size_t i = 0; i < calls->calls.size(); ++i) {
            const PersistentCall& call = calls->calls[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            JsonText c = JsonText::Object(a.Inner());
            // A call whose target was never resolved still has its path as text; that text is
            // written back unchanged. Otherwise the path is worked out anew from the live object,
            // so a renamed or moved target is followed.
            if (call.target.IsNull() && !call.targetPath.empty()) {
                c.Add("target", JsonText::String(call.targetPath));
            } else {
                std::string target = ObjectRef(call.target.Get(), at + ".target", frame);
                // A missing target stops the write, unlike an empty object field, which is simply
                // null: a call needs something to be called on.
                if (target == JsonText::Null()) {
                    Fail(at + ".target", "the call's target is gone");
                }
                c.Add("target", target);
            }
            if (!call.component.empty()) {
                c.Add("component", JsonText::String(call.component));
            }
            c.Add("method", JsonText::String(call.method));
            if (!call.argument.IsNone()) {
                c.Add("argument", Argument(call.argument, at + ".argument", frame, c.Inner()));
            }
            if (call.dynamic) {
                c.Add("dynamic", JsonText::Bool(true));
            }
            a.Add(c.Text());
        }
        return a.Text();
    }

    // A call argument keeps its kind: floats always show a point or an exponent.
    std::string Argument(const engine::Value& v, const std::string& where, Frame frame, int depth) {
        if (const bool* b = v.As<bool>()) {
            return JsonText::Bool(*b);
        }
        if (const std::int32_t* i = v.As<std::int32_t>()) {
            return std::to_string(*i);
        }
        if (const float* f = v.As<float>()) {
            std::string t = Float(*f, where);
            // FormatFloat gives 2 for 2.0f, which looks like an int; this makes it 2.0. Text such
            // as 0.5 or 1e+20 already shows its kind.
            if (t.find_first_of(".eE") == std::string::npos) {
                t += ".0";
            }
            return t;
        }
        if (const std::string* s = v.As<std::string>()) {
            return JsonText::String(*s);
        }
        if (const Vector2* p = v.As<Vector2>()) {
            return Vec({p->x, p->y}, where);
        }
        if (const Vector3* p = v.As<Vector3>()) {
            return Vec({p->x, p->y, p->z}, where);
        }
        if (const Color* c = v.As<Color>()) {
            return Vec({c->r, c->g, c->b, c->a}, where);
        }
        if (const ObjectHandle* h = v.As<ObjectHandle>()) {
            // Wrapped in an object because a bare path would be a JSON string and look just like a
            // string argument.
            JsonText o = JsonText::Object(depth);
            std::string path = ObjectRef(h->Get(), where, frame);
            if (path == JsonText::Null()) {
                Fail(where, "the object argument is gone");
            }
            o.Add("object", path);
            return o.Text();
        }
        std::string path, component;
        if (ReadPathRef(v, path, component)) {
            JsonText o = JsonText::Object(depth);
            o.Add("object", JsonText::String(path));
            return o.Text();
        }
        Fail(where, std::string("an argument of kind ") + v.KindName() + " cannot be written");
    }

    // The order of the cases matters: parts of the current frame first, then objects of this
    // scene, and last the top objects of templates. Anything else has no written form and fails.
    std::string ObjectRef(const SceneObject* o, const std::string& where, Frame frame) {
        if (!o) {
            return JsonText::Null();
        }
        if (frame.root && (o == frame.root || o->IsChildOf(*frame.root))) {
            std::string rel;
            // Climbs from the object to the frame's top, putting each name in front: for Hand
            // under Arm this gives /Hand, then /Arm/Hand, and the result is @/Arm/Hand. The top
            // itself is just @.
            for (const SceneObject* at = o; at != frame.root; at = at->Parent()) {
                rel = "/" + at->Name() + rel;
            }
            return JsonText::String("@" + rel);
        }
        if (!scene_) {
            Fail(where, "a data asset cannot refer to a scene object");
        }
        if (o->GetScene() == scene_) {
            const std::string path = o->Path();
            std::string why;
            // Names need not be unique, so the path is resolved again at once. If it leads to a
            // namesake, the saved reference would silently point to the wrong object after
            // loading, hence the failure.
            SceneObject* back = ResolveContentPath(path, const_cast<SceneObject*>(o), why);
            if (back != o) {
                Fail(where, "the path " + path + " leads to another object of that name");
            }
            return JsonText::String(path);
        }
        const std::string name = TemplateNameOf(*o);
        if (name.empty()) {
            Fail(where, "it refers to " + o->Path() + ", which is not in this scene");
        }
        return JsonText::String("template:" + name);
    }

    // The name of the template whose top object `o` is; empty when it is none.
    static std::string TemplateNameOf(const SceneObject& o) {
        ContentError e;
        // Tries the object's own name first, which avoids the folder scan when the template's file
        // and top object are named alike. The match is by address, so it relies on the library
        // handing out the same object for each request.
        if (TemplateLibrary::Get(o.Name(), e) == &o) {
            return o.Name();
        }
        std::error_code ec;
        // The name given here does not matter; only the folder is kept. With the error code
        // passed, a folder that cannot be opened yields an empty loop instead of an exception.
        const auto folder = ContentPaths::Template("x").parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".json" && TemplateLibrary::Get(stem, e) == &o) {
                return stem;
            }
        }
        return {};
    }

    std::string ComponentRef(const Component* c, const TypeInfo& target, const std::string& where,
                             Frame frame, int depth) {
        if (!c) {
            return JsonText::Null();
        }
        const SceneObject& owner = c->Owner();
        std::string path = ObjectRef(&owner, where, frame);
        // The short form, just the object, is enough when a lookup by the field's type finds this
        // very component. Otherwise the exact type is named, and also a position when several
        // match.
        if (owner.GetComponent(target) == c) {
            return path;
        }
        JsonText o = JsonText::Object(depth);
        o.Add("object", path);
        o.Add("component", JsonText::String(c->Type().name));
        const std::vector<Component*> all = owner.GetComponents(c->Type());
        const auto at = std::find(all.begin(), all.end(), c);
        if (at == all.end()) {
            Fail(where,
                 "it refers to a " + c->Type().name + " that " + owner.Path() + " no longer holds");
        }
        // The index is left out for the first match, so a missing index means 0; the third match
        // is written with index 2.
        if (at != all.begin()) {
            o.Add("index", std::to_string(at - all.begin()));
        }
        return o.Text();
    }

    // --- template copies ---

    std::string TemplateCopyJson(const SceneObject& o, const std::string& templateName, int depth) {
        const std::string where = o.Path();
        ContentError e;
        // The template must be readable to save a copy of it: without it there is nothing to
        // compare with, and the link alone would drop the copy's changes.
        const SceneObject* t = TemplateLibrary::Get(templateName, e);
        if (!t) {
            Fail(where, "its template " + templateName + " cannot be read: " + e.ToText());
        }
        JsonText j = JsonText::Object(depth);
        j.Add("name", JsonText::String(o.Name()));
        AddNotes(j, &o);
        // The top object is compared with the template's top, not with the plain defaults of
        // ObjectJson. An active copy of an inactive template therefore has to write active as
        // true.
        if (o.Tag() != t->Tag()) {
            j.Add("tag", JsonText::String(o.Tag()));
        }
        if (o.Layer() != t->Layer()) {
            j.Add("layer", std::to_string(o.Layer()));
        }
        if (o.ActiveSelf() != t->ActiveSelf()) {
            j.Add("active", JsonText::Bool(o.ActiveSelf()));
        }
        const Transform& a = o.GetTransform();
        const Transform& b = t->GetTransform();
        if (!(a.LocalPosition() == b.LocalPosition())) {
            const Vector3 p = a.LocalPosition();
            j.Add("position", Vec({p.x, p.y, p.z}, where + " position"));
        }
        // Compared as text, so noise below the rounding does not count as a change. Depth 0 on
        // both sides keeps indentation out of it; the text that is written is made again at its
        // real depth.
        if (Rotation(a.LocalRotation(), where, 0) != Rotation(b.LocalRotation(), where, 0)) {
            j.Add("rotation", Rotation(a.LocalRotation(), where + " rotation", j.Inner()));
        }
        if (!(a.LocalScale() == b.LocalScale())) {
            const Vector3 s = a.LocalScale();
            j.Add("scale", Vec({s.x, s.y, s.z}, where + " scale"));
        }
        if (origins_.persistent.count(&o)) {
            j.Add("persistent", JsonText::Bool(true));
        }
        j.Add("template", JsonText::String(templateName));

        JsonText overrides = JsonText::Array(j.Inner());
        JsonText added = JsonText::Array(j.Inner());
        JsonText extraChildren = JsonText::Array(j.Inner());
        // Fills the three arrays in one walk: changes to parts the template has, components added
        // to the top, and children added to the top.
        DiffCopy(o, *t, o, *t, "", overrides, &added, &extraChildren);
        if (!overrides.Empty()) {
            j.Add("overrides", overrides.Text());
        }
        if (!added.Empty()) {
            j.Add("components", added.Text());
        }
        if (!extraChildren.Empty()) {
            j.Add("children", extraChildren.Text());
        }
        return j.Text();
    }

    // Compares one object of a copy with its counterpart in the template. `added` and
    // `extraChildren` are given for the copy's top only: only there may a scene add to it.
    void DiffCopy(const SceneObject& copy, const SceneObject& tmpl, const SceneObject& copyTop,
                  const SceneObject& tmplTop, const std::string& rel, JsonText& overrides,
                  JsonText* added, JsonText* extraChildren) {
        const std::string where = copy.Path();
        const bool top = added != nullptr;
        if (!top) {
            // Overrides name an object below the top by this path alone, so it must lead back to
            // the same object. An override could otherwise land on a sibling of the same name.
            if (copyTop.FindChild(rel) != &copy) {
                Fail(where, "its path in the template copy leads to another object of that name");
            }
            const Transform& a = copy.GetTransform();
            const Transform& b = tmpl.GetTransform();
            // An override can hold only a component's fields and its disabled state, so any other
            // change below the top stops the write. The top is exempt because TemplateCopyJson
            // writes these values itself.
            if (copy.Name() != tmpl.Name() || copy.Tag() != tmpl.Tag() ||
                copy.Layer() != tmpl.Layer() || copy.ActiveSelf() != tmpl.ActiveSelf() ||
                !(a.LocalPosition() == b.LocalPosition()) || !(a.LocalScale() == b.LocalScale()) ||
                Rotation(a.LocalRotation(), where, 0) != Rotation(b.LocalRotation(), where, 0)) {
                Fail(where,
                     "its name, tag, layer, active flag or transform differs from the "
                     "template's, which a template copy cannot say; change the template");
            }
        }
        const std::vector<Component*> mine = LiveComponents(copy);
        const std::vector<Component*> theirs = LiveComponents(tmpl);
        // Components are paired by position, so the template's must come first and in the same
        // order. If the template has two and the copy's top three, the third is an addition; below
        // the top the counts must match exactly.
        if (mine.size() < theirs.size() || (!top && mine.size() != theirs.size())) {
            Fail(where,
                 "its components differ from the template's, which a template copy "
                 "cannot say; change the template");
        }
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            const Component& c = *mine[i];
            const Component& d = *theirs[i];
            const TypeInfo& type = c.Type();
            const std::string cw = where + " " + type.name;
            if (&type != &d.Type()) {
                Fail(cw, "its components differ from the template's (" + d.Type().name +
                             " expected); change the template");
            }
            // A record override replaces the copy's record, read from the default a new
            // component gives the member, so it is written against that default.
            const Component* fresh = type.createComponent ? &Default(type) : nullptr;
            // Each builder takes its depth from the one that will hold it, so the field text fits
            // when it is added to fields, then ov, then overrides.
            JsonText ov = JsonText::Object(overrides.Inner());
            JsonText fields = JsonText::Object(ov.Inner());
            const int depth = fields.Inner();
            for (const FieldInfo& f : type.fields) {
                const std::string at = cw + " field " + f.name;
                const engine::Value base = fresh ? f.get(fresh) : engine::Value();
                const engine::Value* b0 = fresh ? &base : nullptr;
                // Each side is framed by its own top, so a field pointing at the copy's own Hand
                // and one pointing at the template's Hand both read @/Hand and count as equal.
                const std::string a = Value(*f.type, f.get(&c), at, {&copyTop}, depth, b0);
                const std::string b = Value(*f.type, f.get(&d), at, {&tmplTop}, depth, b0);
                if (a != b) {
                    // Written a second time without a frame, because the file needs the full scene
                    // path rather than the @ form used for comparing.
                    fields.Add(f.name, Value(*f.type, f.get(&c), at, {}, depth, b0));
                }
            }
            if (c.Enabled() && !d.Enabled()) {
                Fail(cw,
                     "it is enabled where the template's is not, which an override cannot "
                     "say; change the template");
            }
            const bool disable = !c.Enabled() && d.Enabled();
            // A component that matches its counterpart leaves no entry, so an untouched copy has
            // no overrides at all.
            if (fields.Empty() && !disable) {
                continue;
            }
            // No path means the component sits on the copy's top object.
            if (!rel.empty()) {
                ov.Add("path", JsonText::String(rel));
            }
            ov.Add("type", JsonText::String(type.name));
            if (disable) {
                ov.Add("enabled", JsonText::Bool(false));
            }
            if (!fields.Empty()) {
                ov.Add("fields", fields.Text());
            }
            overrides.Add(ov.Text());
        }
        if (top) {
            // Components past the template's have no counterpart, so they are written in full
            // against their type's defaults.
            for (std::size_t i = theirs.size(); i < mine.size(); ++i) {
                added->Add(ComponentJson(*mine[i], where, added->Inner()));
            }
        }
        const std::vector<const SceneObject*> kids = LiveChildren(copy);
        const std::vector<const SceneObject*> tkids = LiveChildren(tmpl);
        if (kids.size() < tkids.size() || (!top && kids.size() != tkids.size())) {
            Fail(where,
                 "its children differ from the template's, which a template copy cannot "
                 "say; change the template");
        }
        for (std::size_t i = 0; i < tkids.size(); ++i) {
            // Grows the path from the top downwards: Body, then Body/Arm. The top's own name is
            // not part of it.
            const std::string childRel =
                rel.empty() ? kids[i]->Name() : rel + "/" + kids[i]->Name();
            DiffCopy(*kids[i], *tkids[i], copyTop, tmplTop, childRel, overrides, nullptr, nullptr);
        }
        if (top) {
            for (std::size_t i = tkids.size(); i < kids.size(); ++i) {
                // Goes back through ObjectJson, so an added child may itself be a copy of another
                // template.
                extraChildren->Add(ObjectJson(*kids[i], extraChildren->Inner()));
            }
        }
    }

    // Null when a data asset is written; ObjectRef then refuses any reference to an object.
    const Scene* scene_;
    // Held by reference, so the origins must outlive the Writer.
    const SceneOrigins& origins_;
    std::unordered_map<const TypeInfo*, std::unique_ptr<Component>> defaults_;
    std::unordered_map<const TypeInfo*, ValueRecord> defaultRecords_;
};

// Pairs the plan with the live children by position alone: plan i belongs to child firstChild + i.
// It must therefore run while the children still stand in the order of the plan; after a removal
// or reordering, notes and template names would go to the wrong objects.
void CollectOrigins(const std::vector<ObjectSpec>& plans, const SceneObject& parent,
                    std::size_t firstChild, SceneOrigins& out) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const std::size_t at = firstChild + i;
        if (at >= parent.ChildCount()) {
            return;
        }
        const ObjectSpec& s = plans[i];
        const SceneObject& o = *parent.Child(at);
        if (!s.notes.empty()) {
            out.notes[&o] = s.notes;
        }
        // A plain object's components are its plan's, in order (a template copy adds none).
        const std::vector<Component*> live = LiveComponents(o);
        for (std::size_t k = 0; s.templateName.empty() && k < s.components.size(); ++k) {
            // The type check keeps notes off a component that is not the one planned at this
            // position.
            if (k < live.size() && !s.components[k].notes.empty() &&
                &live[k]->Type() == s.components[k].type) {
                out.notes[live[k]] = s.components[k].notes;
            }
        }
        std::size_t templateChildren = 0;
        if (!s.templateName.empty()) {
            out.templateOf[&o] = s.templateName;
            ContentError e;
            if (const SceneObject* t = TemplateLibrary::Get(s.templateName, e)) {
                // A copy holds the template's children first and the plan's after them. With three
                // children in the template, the plan's first child is child 3, which becomes
                // firstChild in the call below.
                templateChildren = t->ChildCount();
            }
        }
        CollectOrigins(s.children, o, templateChildren, out);
    }
}

// Prints the document `build` makes, ending in a newline, into `out`. A value that cannot be
// written leaves `out` untouched and says where in `error`.
template <typename Build>
bool PrintDocument(Build build, std::string& out, ContentError& error) {
    try {
        // The assignment runs only once the whole text exists, which is what keeps out untouched
        // when the build throws. Exceptions other than WriteFailure pass through to the caller.
        out = build() + '\n';
        return true;
    } catch (const WriteFailure& f) {
        error.where = f.where;
        error.message = f.message;
    }
    return false;
}

}  // namespace

bool SceneWriter::WriteAsset(const TypeInfo& type, const void* asset, std::string& out,
                             ContentError& error) {
    // An asset has no notes, templates or persistent objects. This must be declared before the
    // writer, which keeps a reference to it.
    SceneOrigins none;
    Writer writer(nullptr, none);
    return PrintDocument([&] { return writer.AssetJson(type, asset); }, out, error);
}

// Gives the shortest text that reads back as the same float. Negative zero is written as 0.
std::string SceneWriter::FormatFloat(float value) {
    if (value == 0.0f) {
        return "0";
    }
    char buf[64];
    int digits = 1;
    // Tries ever more significant digits until the text parses back exactly; nine are enough for
    // any finite float. The digit count found here also sets the number of decimals below.
    for (; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) {
            break;
        }
    }
    // Plain decimals for the sizes content holds (200, 0.25, -3.5); exponents only far out.
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        // For 200, one digit is enough (2e+02) and the exponent is 2, so there are no decimals.
        // For 0.25, two digits and exponent -1 give 2 - 1 + 1 = 2 decimals.
        const int decimals = std::max(0, digits - 1 - exponent);
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.*f", decimals, static_cast<double>(value));
        // The plain form is used only if it also reads back exactly; otherwise the text from the
        // loop is returned, which is known to do so.
        if (std::strtof(plain, nullptr) == value) {
            return plain;
        }
    }
    return buf;
}

// The result is keyed by the addresses of live objects, so it is good only for this scene and only
// while those objects exist.
SceneOrigins SceneWriter::OriginsFromSpec(const SceneSpec& plan, const Scene& scene,
                                          const std::vector<ObjectHandle>& persistent) {
    SceneOrigins out;
    CollectOrigins(plan.objects, scene.Root(), 0, out);
    for (const ObjectHandle& h : persistent) {
        // Handles whose object is gone are passed over.
        if (const SceneObject* o = h.Get()) {
            out.persistent.insert(o);
        }
    }
    return out;
}

bool SceneWriter::Write(const Scene& scene, const SceneOrigins& origins, std::string& out,
                        ContentError& error) {
    // A new Writer for each call, so the cached defaults are not carried from one save to the
    // next.
    Writer writer(&scene, origins);
    return PrintDocument([&] { return writer.SceneJson(); }, out, error);
}

}  // namespace engine
