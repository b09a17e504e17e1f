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
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------
// The writer's one fixed layout, written as values are made (no tree of the document is
// kept): two-space indents, members in the order given, arrays of plain values on one line.
// A value holds its text as written at the top level; a container indents each value it
// takes by one step.

void Escape(const std::string& s, std::string& out) {
    out += '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// One written value. Only containers span lines (texts are escaped), so indenting a value
// one step is two spaces after each of its line breaks.
struct Json {
    std::string text;
    bool plain = true;  // not an array or object: such values share one line in an array
    bool null = false;

    static Json Null() { return {"null", true, true}; }
    static Json Bool(bool b) { return {b ? "true" : "false", true, false}; }
    static Json Number(std::string t) { return {std::move(t), true, false}; }
    static Json String(const std::string& t) {
        Json j;
        Escape(t, j.text);
        return j;
    }
    bool IsNull() const { return null; }
    void AppendIndented(std::string& out) const {
        for (char c : text) {
            out += c;
            if (c == '\n') {
                out += "  ";
            }
        }
    }
};

class JsonObject {
public:
    void Add(const std::string& key, const Json& value) {
        body_ += body_.empty() ? "{\n  " : ",\n  ";
        Escape(key, body_);
        body_ += ": ";
        value.AppendIndented(body_);
    }
    bool Empty() const { return body_.empty(); }
    operator Json() const { return {body_.empty() ? "{}" : body_ + "\n}", false, false}; }

private:
    std::string body_;
};

class JsonArray {
public:
    void Push(Json value) {
        plain_ = plain_ && value.plain;
        items_.push_back(std::move(value));
    }
    bool Empty() const { return items_.empty(); }
    operator Json() const {
        if (items_.empty()) {
            return {"[]", false, false};
        }
        std::string out = "[";
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (plain_) {
                out += i ? ", " : "";
                out += items_[i].text;
            } else {
                out += i ? ",\n  " : "\n  ";
                items_[i].AppendIndented(out);
            }
        }
        out += plain_ ? "]" : "\n]";
        return {out, false, false};
    }

private:
    std::vector<Json> items_;  // written values, kept until the layout of the line is known
    bool plain_ = true;
};

std::string Text(const Json& j) {
    return j.text;
}

// ---------------------------------------------------------------------------------------

struct WriteFailure {
    std::string where;
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw WriteFailure{where, message};
}

Json Float(float v, const std::string& where) {
    if (!std::isfinite(v)) {
        Fail(where, "a number that is not finite cannot be written");
    }
    return Json::Number(SceneWriter::FormatFloat(v));
}

// Degrees rounded to a thousandth, in [0, 360): a rotation read back from them gives the
// same text again, as the float noise of the conversions stays far below the rounding.
std::string Degrees(float d) {
    double r = std::round(static_cast<double>(d) * 1000.0) / 1000.0;
    if (r >= 360.0 || r <= -360.0) {
        r = std::fmod(r, 360.0);
    }
    if (r < 0.0) {
        r += 360.0;
    }
    if (r >= 359.9995) {
        r = 0.0;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

Json Vec(std::initializer_list<float> v, const std::string& where) {
    JsonArray a;
    for (float f : v) {
        a.Push(Float(f, where));
    }
    return a;
}

// A rotation: Euler degrees when they read back to the same text, else the quaternion.
Json Rotation(Quaternion q, const std::string& where) {
    Vector3 e = q.EulerAngles();
    std::string ex = Degrees(e.x), ey = Degrees(e.y), ez = Degrees(e.z);
    Vector3 back{std::strtof(ex.c_str(), nullptr), std::strtof(ey.c_str(), nullptr),
                 std::strtof(ez.c_str(), nullptr)};
    Vector3 again = Quaternion::Euler(back).EulerAngles();
    if (Degrees(again.x) == ex && Degrees(again.y) == ey && Degrees(again.z) == ez &&
        Quaternion::Angle(Quaternion::Euler(back), q) < 0.01f) {
        JsonArray a;
        a.Push(Json::Number(ex));
        a.Push(Json::Number(ey));
        a.Push(Json::Number(ez));
        return a;
    }
    JsonObject o;
    o.Add("x", Float(q.x, where));
    o.Add("y", Float(q.y, where));
    o.Add("z", Float(q.z, where));
    o.Add("w", Float(q.w, where));
    return o;
}

bool IsIdentityRotation(Quaternion q) {
    Vector3 e = q.EulerAngles();
    return Degrees(e.x) == "0" && Degrees(e.y) == "0" && Degrees(e.z) == "0";
}

std::vector<Component*> LiveComponents(const SceneObject& o) {
    return o.GetComponents<Component>();  // leaves out those being destroyed
}

std::vector<const SceneObject*> LiveChildren(const SceneObject& o) {
    std::vector<const SceneObject*> out;
    for (const auto& child : o.Children()) {
        if (!child->IsDestroyPending()) {
            out.push_back(child.get());
        }
    }
    return out;
}

class Writer {
public:
    Writer(const Scene* scene, const SceneOrigins& origins) : scene_(scene), origins_(origins) {}

    Json AssetJson(const TypeInfo& type, const void* asset) {
        JsonObject root;
        root.Add("type", Json::String(type.name));
        const ValueRecord rec = ReadRecord(type, asset);
        JsonObject fields = Record(type, &rec, type.name, {});
        if (!fields.Empty()) {
            root.Add("fields", fields);
        }
        return root;
    }

    Json SceneJson() {
        JsonObject root;
        JsonArray objects;
        for (const SceneObject* o : LiveChildren(scene_->Root())) {
            objects.Push(ObjectJson(*o));
        }
        root.Add("objects", objects);
        return root;
    }

private:
    // References inside a template copy are compared as paths from the copy's top, so a
    // copy and its template agree where they point at their own parts.
    struct Frame {
        const SceneObject* root = nullptr;
    };

    Json ObjectJson(const SceneObject& o) {
        auto t = origins_.templateOf.find(&o);
        if (t != origins_.templateOf.end()) {
            return TemplateCopyJson(o, t->second);
        }
        const std::string where = o.Path();
        JsonObject j;
        j.Add("name", Json::String(o.Name()));
        if (o.Tag() != "Untagged") {
            j.Add("tag", Json::String(o.Tag()));
        }
        if (o.Layer() != 0) {
            j.Add("layer", Json::Number(std::to_string(o.Layer())));
        }
        if (!o.ActiveSelf()) {
            j.Add("active", Json::Bool(false));
        }
        const Transform& tr = o.GetTransform();
        const Vector3 p = tr.LocalPosition(), s = tr.LocalScale();
        if (!(p == Vector3{})) {
            j.Add("position", Vec({p.x, p.y, p.z}, where + " position"));
        }
        if (!IsIdentityRotation(tr.LocalRotation())) {
            j.Add("rotation", Rotation(tr.LocalRotation(), where + " rotation"));
        }
        if (!(s == Vector3{1, 1, 1})) {
            j.Add("scale", Vec({s.x, s.y, s.z}, where + " scale"));
        }
        if (origins_.persistent.count(&o)) {
            j.Add("persistent", Json::Bool(true));
        }
        JsonArray components;
        for (Component* c : LiveComponents(o)) {
            components.Push(ComponentJson(*c, where));
        }
        if (!components.Empty()) {
            j.Add("components", components);
        }
        JsonArray children;
        for (const SceneObject* child : LiveChildren(o)) {
            children.Push(ObjectJson(*child));
        }
        if (!children.Empty()) {
            j.Add("children", children);
        }
        return j;
    }

    Json ComponentJson(const Component& c, const std::string& objectWhere) {
        const TypeInfo& type = c.Type();
        const std::string where = objectWhere + " " + type.name;
        if (!type.createComponent) {
            Fail(where, type.name + " cannot be made from content");
        }
        JsonObject j;
        j.Add("type", Json::String(type.name));
        if (!c.Enabled()) {
            j.Add("enabled", Json::Bool(false));
        }
        const Component& def = Default(type);
        JsonObject fields;
        for (const FieldInfo& f : type.fields) {
            const std::string at = where + " field " + f.name;
            Json mine = Value(*f.type, f.get(&c), at, {});
            if (Text(mine) != Text(Value(*f.type, f.get(&def), at, {}))) {
                fields.Add(f.name, mine);
            }
        }
        if (!fields.Empty()) {
            j.Add("fields", fields);
        }
        return j;
    }

    // A new component of the type, for the values a file need not give.
    const Component& Default(const TypeInfo& type) {
        auto it = defaults_.find(&type);
        if (it == defaults_.end()) {
            it = defaults_.emplace(&type, type.createComponent()).first;
        }
        return *it->second;
    }

    Json Value(const TypeDesc& type, const engine::Value& v, const std::string& where,
               Frame frame) {
        switch (type.kind) {
            case FieldKind::Bool:
                return Json::Bool(v.As<bool>() && *v.As<bool>());
            case FieldKind::Int: {
                std::int32_t i = 0;
                v.ToInt(i);
                return Json::Number(std::to_string(i));
            }
            case FieldKind::Float: {
                float f = 0;
                v.ToFloat(f);
                return Float(f, where);
            }
            case FieldKind::String:
                return Json::String(v.As<std::string>() ? *v.As<std::string>() : std::string());
            case FieldKind::Vector2: {
                Vector2 p = v.As<Vector2>() ? *v.As<Vector2>() : Vector2{};
                return Vec({p.x, p.y}, where);
            }
            case FieldKind::Vector3: {
                Vector3 p = v.As<Vector3>() ? *v.As<Vector3>() : Vector3{};
                return Vec({p.x, p.y, p.z}, where);
            }
            case FieldKind::Quaternion:
                return Rotation(v.As<Quaternion>() ? *v.As<Quaternion>() : Quaternion{}, where);
            case FieldKind::Color: {
                Color c = v.As<Color>() ? *v.As<Color>() : Color{};
                return Vec({c.r, c.g, c.b, c.a}, where);
            }
            case FieldKind::Enum: {
                std::int32_t i = 0;
                v.ToInt(i);
                if (const std::string* name = type.enumInfo->NameOf(i)) {
                    return Json::String(*name);
                }
                return Json::Number(std::to_string(i));
            }
            case FieldKind::Object: {
                const ObjectHandle* h = v.As<ObjectHandle>();
                return ObjectRef(h ? h->Get() : nullptr, where, frame);
            }
            case FieldKind::Component: {
                const ComponentHandle* h = v.As<ComponentHandle>();
                return ComponentRef(h ? h->Get() : nullptr, *type.Target(), where, frame);
            }
            case FieldKind::Asset: {
                const AssetName* a = v.As<AssetName>();
                return a && !a->name.empty() ? Json::String(a->name) : Json::Null();
            }
            case FieldKind::List: {
                JsonArray a;
                if (const ValueList* list = v.AsList()) {
                    for (std::size_t i = 0; i < list->items.size(); ++i) {
                        a.Push(Value(*type.element, list->items[i],
                                     where + "[" + std::to_string(i) + "]", frame));
                    }
                }
                return a;
            }
            case FieldKind::Record:
                return Record(*type.Target(), v.AsRecord(), where, frame);
            case FieldKind::Event:
                return Calls(v.AsCalls(), where, frame);
        }
        Fail(where, "a field of an unknown kind");
    }

    JsonObject Record(const TypeInfo& type, const ValueRecord* rec, const std::string& where,
                      Frame frame) {
        JsonObject j;
        if (!rec) {
            return j;
        }
        const ValueRecord& def = DefaultRecord(type);
        for (const auto& [name, value] : rec->fields) {
            const FieldInfo* f = type.FindField(name);
            if (!f) {
                continue;
            }
            const std::string at = where + "." + name;
            Json mine = Value(*f->type, value, at, frame);
            const engine::Value* d = def.Find(name);
            if (!d || Text(mine) != Text(Value(*f->type, *d, at, frame))) {
                j.Add(name, mine);
            }
        }
        return j;
    }

    const ValueRecord& DefaultRecord(const TypeInfo& type) {
        auto it = defaultRecords_.find(&type);
        if (it == defaultRecords_.end()) {
            ValueRecord r;
            if (type.createObject) {
                std::shared_ptr<void> obj = type.createObject();
                r = ReadRecord(type, obj.get());
            }
            it = defaultRecords_.emplace(&type, std::move(r)).first;
        }
        return it->second;
    }

    Json Calls(const PersistentCallList* calls, const std::string& where, Frame frame) {
        JsonArray a;
        if (!calls) {
            return a;
        }
        for (std::size_t i = 0; i < calls->calls.size(); ++i) {
            const PersistentCall& call = calls->calls[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            JsonObject c;
            if (call.target.IsNull() && !call.targetPath.empty()) {
                c.Add("target", Json::String(call.targetPath));
            } else {
                Json target = ObjectRef(call.target.Get(), at + ".target", frame);
                if (target.IsNull()) {
                    Fail(at + ".target", "the call's target is gone");
                }
                c.Add("target", target);
            }
            if (!call.component.empty()) {
                c.Add("component", Json::String(call.component));
            }
            c.Add("method", Json::String(call.method));
            if (!call.argument.IsNone()) {
                c.Add("argument", Argument(call.argument, at + ".argument", frame));
            }
            if (call.dynamic) {
                c.Add("dynamic", Json::Bool(true));
            }
            a.Push(std::move(c));
        }
        return a;
    }

    // A call argument keeps its kind: floats always show a point or an exponent.
    Json Argument(const engine::Value& v, const std::string& where, Frame frame) {
        if (const bool* b = v.As<bool>()) {
            return Json::Bool(*b);
        }
        if (const std::int32_t* i = v.As<std::int32_t>()) {
            return Json::Number(std::to_string(*i));
        }
        if (const float* f = v.As<float>()) {
            std::string t = Float(*f, where).text;
            if (t.find_first_of(".eE") == std::string::npos) {
                t += ".0";
            }
            return Json::Number(t);
        }
        if (const std::string* s = v.As<std::string>()) {
            return Json::String(*s);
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
            JsonObject o;
            Json path = ObjectRef(h->Get(), where, frame);
            if (path.IsNull()) {
                Fail(where, "the object argument is gone");
            }
            o.Add("object", path);
            return o;
        }
        std::string path, component;
        if (ReadPathRef(v, path, component)) {
            JsonObject o;
            o.Add("object", Json::String(path));
            return o;
        }
        Fail(where, std::string("an argument of kind ") + v.KindName() + " cannot be written");
    }

    Json ObjectRef(const SceneObject* o, const std::string& where, Frame frame) {
        if (!o) {
            return Json::Null();
        }
        if (frame.root && (o == frame.root || o->IsChildOf(*frame.root))) {
            std::string rel;
            for (const SceneObject* at = o; at != frame.root; at = at->Parent()) {
                rel = "/" + at->Name() + rel;
            }
            return Json::String("@" + rel);
        }
        if (!scene_) {
            Fail(where, "a data asset cannot refer to a scene object");
        }
        if (o->GetScene() == scene_) {
            const std::string path = o->Path();
            std::string why;
            SceneObject* back = ResolveContentPath(path, const_cast<SceneObject*>(o), why);
            if (back != o) {
                Fail(where, "the path " + path + " leads to another object of that name");
            }
            return Json::String(path);
        }
        const std::string name = TemplateNameOf(*o);
        if (name.empty()) {
            Fail(where, "it refers to " + o->Path() + ", which is not in this scene");
        }
        return Json::String("template:" + name);
    }

    // The name of the template whose top object `o` is; empty when it is none.
    static std::string TemplateNameOf(const SceneObject& o) {
        ContentError e;
        if (TemplateLibrary::Get(o.Name(), e) == &o) {
            return o.Name();
        }
        std::error_code ec;
        const auto folder = ContentPaths::Template("x").parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".json" && TemplateLibrary::Get(stem, e) == &o) {
                return stem;
            }
        }
        return {};
    }

    Json ComponentRef(const Component* c, const TypeInfo& target, const std::string& where,
                      Frame frame) {
        if (!c) {
            return Json::Null();
        }
        const SceneObject& owner = c->Owner();
        Json path = ObjectRef(&owner, where, frame);
        if (owner.GetComponent(target) == c) {
            return path;
        }
        if (owner.GetComponent(c->Type()) != c) {
            Fail(where, "it refers to a second " + c->Type().name + " of " + owner.Path() +
                            ", which a path cannot single out");
        }
        JsonObject o;
        o.Add("object", path);
        o.Add("component", Json::String(c->Type().name));
        return o;
    }

    // --- template copies ---

    Json TemplateCopyJson(const SceneObject& o, const std::string& templateName) {
        const std::string where = o.Path();
        ContentError e;
        const SceneObject* t = TemplateLibrary::Get(templateName, e);
        if (!t) {
            Fail(where, "its template " + templateName + " cannot be read: " + e.ToText());
        }
        JsonObject j;
        j.Add("name", Json::String(o.Name()));
        if (o.Tag() != t->Tag()) {
            j.Add("tag", Json::String(o.Tag()));
        }
        if (o.Layer() != t->Layer()) {
            j.Add("layer", Json::Number(std::to_string(o.Layer())));
        }
        if (o.ActiveSelf() != t->ActiveSelf()) {
            j.Add("active", Json::Bool(o.ActiveSelf()));
        }
        const Transform& a = o.GetTransform();
        const Transform& b = t->GetTransform();
        if (!(a.LocalPosition() == b.LocalPosition())) {
            const Vector3 p = a.LocalPosition();
            j.Add("position", Vec({p.x, p.y, p.z}, where + " position"));
        }
        if (Text(Rotation(a.LocalRotation(), where)) != Text(Rotation(b.LocalRotation(), where))) {
            j.Add("rotation", Rotation(a.LocalRotation(), where + " rotation"));
        }
        if (!(a.LocalScale() == b.LocalScale())) {
            const Vector3 s = a.LocalScale();
            j.Add("scale", Vec({s.x, s.y, s.z}, where + " scale"));
        }
        if (origins_.persistent.count(&o)) {
            j.Add("persistent", Json::Bool(true));
        }
        j.Add("template", Json::String(templateName));

        JsonArray overrides;
        JsonArray added;
        JsonArray extraChildren;
        DiffCopy(o, *t, o, *t, "", overrides, &added, &extraChildren);
        if (!overrides.Empty()) {
            j.Add("overrides", overrides);
        }
        if (!added.Empty()) {
            j.Add("components", added);
        }
        if (!extraChildren.Empty()) {
            j.Add("children", extraChildren);
        }
        return j;
    }

    // Compares one object of a copy with its counterpart in the template. `added` and
    // `extraChildren` are given for the copy's top only: only there may a scene add to it.
    void DiffCopy(const SceneObject& copy, const SceneObject& tmpl, const SceneObject& copyTop,
                  const SceneObject& tmplTop, const std::string& rel, JsonArray& overrides,
                  JsonArray* added, JsonArray* extraChildren) {
        const std::string where = copy.Path();
        const bool top = added != nullptr;
        if (!top) {
            if (copyTop.FindChild(rel) != &copy) {
                Fail(where, "its path in the template copy leads to another object of that name");
            }
            const Transform& a = copy.GetTransform();
            const Transform& b = tmpl.GetTransform();
            if (copy.Name() != tmpl.Name() || copy.Tag() != tmpl.Tag() ||
                copy.Layer() != tmpl.Layer() || copy.ActiveSelf() != tmpl.ActiveSelf() ||
                !(a.LocalPosition() == b.LocalPosition()) || !(a.LocalScale() == b.LocalScale()) ||
                Text(Rotation(a.LocalRotation(), where)) !=
                    Text(Rotation(b.LocalRotation(), where))) {
                Fail(where,
                     "its name, tag, layer, active flag or transform differs from the "
                     "template's, which a template copy cannot say; change the template");
            }
        }
        const std::vector<Component*> mine = LiveComponents(copy);
        const std::vector<Component*> theirs = LiveComponents(tmpl);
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
            JsonObject fields;
            for (const FieldInfo& f : type.fields) {
                const std::string at = cw + " field " + f.name;
                const std::string a = Text(Value(*f.type, f.get(&c), at, {&copyTop}));
                const std::string b = Text(Value(*f.type, f.get(&d), at, {&tmplTop}));
                if (a != b) {
                    fields.Add(f.name, Value(*f.type, f.get(&c), at, {}));
                }
            }
            if (c.Enabled() && !d.Enabled()) {
                Fail(cw,
                     "it is enabled where the template's is not, which an override cannot "
                     "say; change the template");
            }
            const bool disable = !c.Enabled() && d.Enabled();
            if (fields.Empty() && !disable) {
                continue;
            }
            JsonObject ov;
            if (!rel.empty()) {
                ov.Add("path", Json::String(rel));
            }
            ov.Add("type", Json::String(type.name));
            if (disable) {
                ov.Add("enabled", Json::Bool(false));
            }
            if (!fields.Empty()) {
                ov.Add("fields", fields);
            }
            overrides.Push(std::move(ov));
        }
        if (top) {
            for (std::size_t i = theirs.size(); i < mine.size(); ++i) {
                added->Push(ComponentJson(*mine[i], where));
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
            const std::string childRel =
                rel.empty() ? kids[i]->Name() : rel + "/" + kids[i]->Name();
            DiffCopy(*kids[i], *tkids[i], copyTop, tmplTop, childRel, overrides, nullptr, nullptr);
        }
        if (top) {
            for (std::size_t i = tkids.size(); i < kids.size(); ++i) {
                extraChildren->Push(ObjectJson(*kids[i]));
            }
        }
    }

    const Scene* scene_;
    const SceneOrigins& origins_;
    std::unordered_map<const TypeInfo*, std::unique_ptr<Component>> defaults_;
    std::unordered_map<const TypeInfo*, ValueRecord> defaultRecords_;
};

void CollectOrigins(const std::vector<ObjectSpec>& plans, const SceneObject& parent,
                    std::size_t firstChild, SceneOrigins& out) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const std::size_t at = firstChild + i;
        if (at >= parent.ChildCount()) {
            return;
        }
        const ObjectSpec& s = plans[i];
        const SceneObject& o = *parent.Child(at);
        std::size_t templateChildren = 0;
        if (!s.templateName.empty()) {
            out.templateOf[&o] = s.templateName;
            ContentError e;
            if (const SceneObject* t = TemplateLibrary::Get(s.templateName, e)) {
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
        std::string text;
        text = Text(build());
        text += '\n';
        out = std::move(text);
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
    SceneOrigins none;
    Writer writer(nullptr, none);
    return PrintDocument([&] { return writer.AssetJson(type, asset); }, out, error);
}

std::string SceneWriter::FormatFloat(float value) {
    if (value == 0.0f) {
        return "0";
    }
    char buf[64];
    int digits = 1;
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
        const int decimals = std::max(0, digits - 1 - exponent);
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(plain, nullptr) == value) {
            return plain;
        }
    }
    return buf;
}

SceneOrigins SceneWriter::OriginsFromSpec(const SceneSpec& plan, const Scene& scene,
                                          const std::vector<ObjectHandle>& persistent) {
    SceneOrigins out;
    CollectOrigins(plan.objects, scene.Root(), 0, out);
    for (const ObjectHandle& h : persistent) {
        if (const SceneObject* o = h.Get()) {
            out.persistent.insert(o);
        }
    }
    return out;
}

bool SceneWriter::Write(const Scene& scene, const SceneOrigins& origins, std::string& out,
                        ContentError& error) {
    Writer writer(&scene, origins);
    return PrintDocument([&] { return writer.SceneJson(); }, out, error);
}

}  // namespace engine
