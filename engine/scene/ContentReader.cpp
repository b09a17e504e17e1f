/*
 * Turns the JSON text of scenes, data assets and the build list into plain specs, checking it
 * against the registered types on the way. The three ContentReader methods run inside Guarded:
 * Parse yields the root value, then nested readers walk down it, passing along a `where` text that
 * grows with the depth. The first fault throws a ReadFailure with that place, and Guarded turns it
 * into the caller's ContentError and false. Field values go through ReadValue, which picks the
 * reader by the field's declared kind. Paths to objects and names of assets are kept as references
 * and are not resolved here.
 */
#include "engine/scene/ContentReader.h"

#include <cmath>
#include <limits>

#include "engine/scene/JsonDocument.h"

namespace engine {
namespace {

using Json = JsonValue;

// Thrown inside this file only, caught at the entry points: it carries the place.
struct ReadFailure {
    std::string where;
    std::string message;
};

// Being noreturn, it can end a function that returns a value, and code after a failed check may
// rely on that check having passed.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw ReadFailure{where, message};
}

float Number(const Json& j, const std::string& where) {
    if (!j.is_number()) {
        Fail(where, "expected a number, found " + std::string(j.type_name()));
    }
    double d = j.GetNumber();
    // The range is tested as a double, because converting a double beyond float's range is
    // undefined. 1e39 is a valid double but fails here, while 1e38 passes.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(where, "the number is out of range");
    }
    return static_cast<float>(d);
}

// Both limits are inclusive, and equal limits demand an exact length. The message follows them: 3
// and 3 give "a list of 3 numbers", 3 and 4 give "a list of 3 to 4 numbers". Callers index the
// result without checking, relying on minCount.
std::vector<float> Numbers(const Json& j, std::size_t minCount, std::size_t maxCount,
                           const std::string& where) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        Fail(where, "expected a list of " + std::to_string(minCount) +
                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                        " numbers");
    }
    std::vector<float> out;
    for (const Json& e : j) {
        out.push_back(Number(e, where));
    }
    return out;
}

// Gives 0 to 15 for a hex digit of either case, and -1 for other characters so that the caller can
// report the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers; alpha is 1 when left out. List
// numbers are used as they stand, without scaling by 255 or clamping.
Color ReadColor(const Json& j, const std::string& where) {
    if (j.is_string()) {
        const std::string s = j.GetString();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float ch[4] = {1, 1, 1, 1};
            // i steps over digit pairs, skipping the '#' through the +1. With 7 characters it
            // takes 0, 2 and 4, so ch[3] keeps its 1; with 9 it also takes 6 and fills alpha.
            // "#FF8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) {
                    Fail(where, "\"" + s + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
                }
                ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            return {ch[0], ch[1], ch[2], ch[3]};
        }
        Fail(where, "\"" + s + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
    }
    auto n = Numbers(j, 3, 4, where);
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

// A record gives the quaternion itself, normalised so that rounded numbers in the file still make
// a unit rotation; a list of three is read as Euler angles.
Quaternion ReadRotation(const Json& j, const std::string& where) {
    if (j.is_object()) {
        // Checked before reading so the message can name the missing part.
        for (const char* k : {"x", "y", "z", "w"}) {
            if (!j.contains(k)) {
                Fail(where,
                     std::string("a rotation record needs x, y, z and w; ") + k + " is missing");
            }
        }
        return Quaternion(Number(j["x"], where), Number(j["y"], where), Number(j["z"], where),
                          Number(j["w"], where))
            .Normalized();
    }
    auto n = Numbers(j, 3, 3, where);
    return Quaternion::Euler({n[0], n[1], n[2]});
}

Vector3 ReadVector3(const Json& j, const std::string& where) {
    auto n = Numbers(j, 3, 3, where);
    return {n[0], n[1], n[2]};
}

std::string ReadString(const Json& j, const std::string& where) {
    if (!j.is_string()) {
        Fail(where, "expected a text, found " + std::string(j.type_name()));
    }
    return j.GetString();
}

// A loosely typed value for a call argument.
Value LooseValue(const Json& j, const std::string& where) {
    // No declared type guides this function, so the shape of the JSON decides. Order matters:
    // whole numbers are tested before numbers in general, or they would become floats.
    if (j.is_null())
        return Value();
    if (j.is_boolean())
        return Value(j.GetBool());
    if (j.is_number_integer()) {
        std::int64_t i = j.GetInteger();
        // The value is held in 64 bits and checked before narrowing, so 2147483648 is refused
        // instead of wrapping to a negative number. The lower limit is written as a subtraction
        // because 2147483648 does not fit a 32-bit int literal.
        if (i > 2147483647 || i < -2147483647 - 1) {
            Fail(where, "the whole number does not fit 32 bits");
        }
        return Value(static_cast<std::int32_t>(i));
    }
    if (j.is_number())
        return Value(Number(j, where));
    if (j.is_string())
        return Value(j.GetString());
    // The length picks the type: two numbers make a Vector2, three a Vector3 and four a Color. A
    // colour given as three numbers would therefore arrive as a vector, and "#RRGGBB" stays a
    // text.
    if (j.is_array() && j.size() == 2) {
        auto n = Numbers(j, 2, 2, where);
        return Value(Vector2{n[0], n[1]});
    }
    if (j.is_array() && j.size() == 3)
        return Value(ReadVector3(j, where));
    if (j.is_array() && j.size() == 4)
        return Value(ReadColor(j, where));
    // The record must hold this one key, so a misspelt or additional key falls through to the
    // failure below.
    if (j.is_object() && j.size() == 1 && j.contains("object")) {
        return MakePathRef(ReadString(j["object"], where));
    }
    Fail(where, "an argument must be a number, a text, true/false, a vector or {\"object\": path}");
}

// The "_"-prefixed keys of a record, which must hold texts so a written scene can keep them.
DesignerNotes ReadNotes(const Json& j, const std::string& where) {
    // Notes keep their underscore and the order in which the record yields them. The other readers
    // step over such keys, so a note does not affect what gets built.
    DesignerNotes out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = it.key();
        if (!key.empty() && key[0] == '_') {
            if (!it.value().is_string())
                Fail(where + " " + key, "a designer's note is a text");
            out.emplace_back(key, it.value().GetString());
        }
    }
    return out;
}

// Refusing unknown keys turns a typing error such as "postion" into a message instead of a
// silently ignored setting. The record must already be known to be an object.
void CheckKeys(const Json& j, std::initializer_list<const char*> allowed,
               const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '_') {
            continue;  // designer notes
        }
        bool ok = false;
        for (const char* a : allowed) {
            ok = ok || key == a;
        }
        if (!ok) {
            Fail(where, "unknown key \"" + key + "\"");
        }
    }
}

Value ReadValue(const Json& j, const TypeDesc& type, const std::string& where);

// Reads an event's listeners. Target and method are required, the rest keeps the defaults of
// PersistentCall. The target path and the method name are stored as text without being looked up
// here, while a named component must be a registered type.
Value ReadCalls(const Json& j, const std::string& where) {
    if (!j.is_array()) {
        Fail(where, "a listener list is a list of calls");
    }
    PersistentCallList list;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        // The index goes into the place, so a fault in the second call reads like "... field
        // onClick[1].method".
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            Fail(at, "a call is a record with target and method");
        }
        CheckKeys(c, {"target", "component", "method", "argument", "dynamic"}, at);
        if (!c.contains("target") || !c.contains("method")) {
            Fail(at, "a call needs a target and a method");
        }
        PersistentCall call;
        call.targetPath = ReadString(c["target"], at + ".target");
        call.method = ReadString(c["method"], at + ".method");
        if (c.contains("component")) {
            call.component = ReadString(c["component"], at + ".component");
            if (!TypeRegistry::Find(call.component)) {
                Fail(at + ".component", "no component type \"" + call.component + "\"");
            }
        }
        if (c.contains("argument")) {
            call.argument = LooseValue(c["argument"], at + ".argument");
        }
        if (c.contains("dynamic")) {
            if (!c["dynamic"].is_boolean()) {
                Fail(at + ".dynamic", "expected true or false");
            }
            call.dynamic = c["dynamic"].GetBool();
        }
        list.calls.push_back(std::move(call));
    }
    return Value(std::move(list));
}

// Reads one value as the field's declared type wants it, calling itself for list elements and
// record fields, so nested types need no code of their own. `where` gains "[i]" or ".name" at each
// level.
Value ReadValue(const Json& j, const TypeDesc& type, const std::string& where) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!j.is_boolean())
                Fail(where, "expected true or false, found " + std::string(j.type_name()));
            return Value(j.GetBool());
        case FieldKind::Int: {
            Value v = LooseValue(j, where);
            std::int32_t i;
            // LooseValue also accepts texts, booleans and vectors; the is_number test keeps those
            // out of an int field. `i` has no value until ToInt succeeds.
            if (!j.is_number() || !v.ToInt(i))
                Fail(where, "expected a whole number");
            return Value(i);
        }
        case FieldKind::Float:
            return Value(Number(j, where));
        case FieldKind::String:
            return Value(ReadString(j, where));
        case FieldKind::Vector2: {
            auto n = Numbers(j, 2, 2, where);
            return Value(Vector2{n[0], n[1]});
        }
        case FieldKind::Vector3:
            return Value(ReadVector3(j, where));
        case FieldKind::Quaternion:
            return Value(ReadRotation(j, where));
        case FieldKind::Color:
            return Value(ReadColor(j, where));
        // Accepts the name of a value or its number. A number must belong to a named value, so an
        // enum with values 0 to 2 refuses 7.
        case FieldKind::Enum: {
            int v = 0;
            if (j.is_string()) {
                if (!type.enumInfo->ValueOf(j.GetString(), v)) {
                    Fail(where,
                         "\"" + j.GetString() + "\" is not a value of " + type.enumInfo->name);
                }
                return Value(static_cast<std::int32_t>(v));
            }
            Value n = LooseValue(j, where);
            std::int32_t i;
            if (!j.is_number() || !n.ToInt(i) || !type.enumInfo->NameOf(i)) {
                Fail(where, "expected a value of " + type.enumInfo->name);
            }
            return Value(i);
        }
        // Null means no reference. A text is kept as a path; whether an object stands there is not
        // known at this point.
        case FieldKind::Object:
            if (j.is_null())
                return Value();
            return MakePathRef(ReadString(j, where));
        case FieldKind::Component:
            if (j.is_null())
                return Value();
            // The record form adds a component type and an index to the object's path; a plain
            // text gives the path alone.
            if (j.is_object()) {
                CheckKeys(j, {"object", "component", "index"}, where);
                if (!j.contains("object"))
                    Fail(where, "a component reference needs \"object\"");
                std::string comp = j.contains("component") ? ReadString(j["component"], where) : "";
                // An empty or missing name leaves the type open and skips these checks. A named
                // type must be the field's type or derive from it, so that the reference can fit
                // the field.
                if (!comp.empty()) {
                    const TypeInfo* t = TypeRegistry::Find(comp);
                    if (!t)
                        Fail(where, "no component type \"" + comp + "\"");
                    if (!t->IsA(*type.Target()))
                        Fail(where, comp + " is not a " + type.Target()->name);
                }
                // Stays 0 when the key is missing; a negative number is refused.
                std::int32_t index = 0;
                if (j.contains("index")) {
                    Value n = LooseValue(j["index"], where + ".index");
                    if (!j["index"].is_number() || !n.ToInt(index) || index < 0) {
                        Fail(where + ".index", "expected a whole number, 0 or more");
                    }
                }
                return MakePathRef(ReadString(j["object"], where), comp, index);
            }
            return MakePathRef(ReadString(j, where));
        case FieldKind::Asset:
            if (j.is_null())
                return Value();
            // Wrapped in AssetName so that the name is told apart from a plain text value. Whether
            // such an asset exists is not checked here.
            return Value(AssetName{ReadString(j, where)});
        case FieldKind::List: {
            if (!j.is_array())
                Fail(where, "expected a list, found " + std::string(j.type_name()));
            ValueList list;
            for (std::size_t i = 0; i < j.size(); ++i) {
                list.items.push_back(
                    ReadValue(j[i], *type.element, where + "[" + std::to_string(i) + "]"));
            }
            return Value(std::move(list));
        }
        case FieldKind::Record: {
            if (!j.is_object())
                Fail(where, "expected a record, found " + std::string(j.type_name()));
            // Keys are checked against the record type's own fields. Fields the file leaves out
            // are simply absent from the result, not filled with a default here.
            const TypeInfo& rec = *type.Target();
            ValueRecord out;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!it.key().empty() && it.key()[0] == '_')
                    continue;
                const FieldInfo* f = rec.FindField(it.key());
                if (!f)
                    Fail(where, rec.name + " has no field \"" + it.key() + "\"");
                out.fields.emplace_back(f->name,
                                        ReadValue(it.value(), *f->type, where + "." + f->name));
            }
            return Value(std::move(out));
        }
        case FieldKind::Event:
            return ReadCalls(j, where);
    }
    // Reached when the kind matches no case above; a kind added to FieldKind without a case here
    // fails on reading instead of yielding a made-up value.
    Fail(where, "unsupported field kind");
}

// The same walk as for a record value, but each value is paired with its FieldInfo rather than
// just the field's name. An unknown field stops the read, with the type's name in the message.
std::vector<FieldSpec> ReadFields(const Json& j, const TypeInfo& type, const std::string& where) {
    if (!j.is_object()) {
        Fail(where, "\"fields\" must be a record of field values");
    }
    std::vector<FieldSpec> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.key().empty() && it.key()[0] == '_')
            continue;
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            Fail(where, type.name + " has no field \"" + it.key() + "\"");
        }
        out.push_back({f, ReadValue(it.value(), *f->type, where + " field " + f->name)});
    }
    return out;
}

// Reads a component, or an override's component part when typeOnly is set. An override may name an
// abstract type, since no component is created from it; for an ordinary component that is an
// error.
ComponentSpec ReadComponent(const Json& j, const std::string& where, bool typeOnly = false) {
    if (!j.is_object())
        Fail(where, "a component is a record with a \"type\"");
    // "path" is on the list because ReadObject passes a whole override record here after taking
    // the path out of it itself.
    CheckKeys(j, {"type", "enabled", "fields", "path"}, where);
    if (!j.contains("type"))
        Fail(where, "a component needs a \"type\"");
    std::string typeName = ReadString(j["type"], where + " type");
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // The registry holds other kinds too, such as data assets, so finding the name is not enough.
    if (!type || type->kind != TypeKind::Component) {
        Fail(where, "no component type \"" + typeName + "\"");
    }
    if (!typeOnly && !type->createComponent) {
        Fail(where, typeName + " is an abstract component type");
    }
    ComponentSpec plan;
    plan.type = type;
    plan.notes = ReadNotes(j, where);
    if (j.contains("enabled")) {
        if (!j["enabled"].is_boolean())
            Fail(where + " enabled", "expected true or false");
        plan.enabled = j["enabled"].GetBool();
    }
    if (j.contains("fields")) {
        // Comes after the type check because the type decides which fields exist and how each is
        // read.
        plan.fields = ReadFields(j["fields"], *type, where + " " + typeName);
    }
    return plan;
}

// Reads an object and, by calling itself, its children. Settings missing from the file keep the
// defaults of ObjectSpec. parentPath is empty for a root object, so "Player" gets the path
// "/Player" and its child "Gun" gets "/Player/Gun".
ObjectSpec ReadObject(const Json& j, const std::string& parentPath) {
    if (!j.is_object())
        Fail(parentPath.empty() ? "objects" : parentPath, "an object is a record with a \"name\"");
    if (!j.contains("name"))
        Fail(parentPath.empty() ? "objects" : parentPath + "/?", "an object needs a \"name\"");
    ObjectSpec o;
    // The name is not known yet, so "?" stands in for it if reading it fails.
    o.name = ReadString(j["name"], parentPath + "/?");
    const std::string path = parentPath + "/" + o.name;
    // '/' separates names in object paths, so a name holding one could not be told from a parent
    // and its child.
    if (o.name.find('/') != std::string::npos)
        Fail(path, "an object name cannot hold '/'");
    CheckKeys(j,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "persistent",
               "template", "overrides", "components", "children"},
              path);
    o.notes = ReadNotes(j, path);
    if (j.contains("tag"))
        o.tag = ReadString(j["tag"], path + " tag");
    if (j.contains("layer")) {
        Value v = LooseValue(j["layer"], path + " layer");
        std::int32_t layer;
        // Both ends are allowed: 0 and 31 pass, -1 and 32 fail.
        if (!v.ToInt(layer) || layer < 0 || layer > 31)
            Fail(path + " layer", "a layer is a whole number 0..31");
        o.layer = layer;
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean())
            Fail(path + " active", "expected true or false");
        o.active = j["active"].GetBool();
    }
    if (j.contains("persistent")) {
        if (!j["persistent"].is_boolean())
            Fail(path + " persistent", "expected true or false");
        o.persistent = j["persistent"].GetBool();
    }
    if (j.contains("position"))
        o.position = ReadVector3(j["position"], path + " position");
    if (j.contains("rotation"))
        o.rotation = ReadRotation(j["rotation"], path + " rotation");
    if (j.contains("scale"))
        o.scale = ReadVector3(j["scale"], path + " scale");
    if (j.contains("template"))
        o.templateName = ReadString(j["template"], path + " template");
    if (j.contains("overrides")) {
        // Relies on "template" having been read above; move this block before it and every
        // override would be refused. An empty template name counts as none.
        if (o.templateName.empty())
            Fail(path, "\"overrides\" needs a \"template\"");
        const Json& list = j["overrides"];
        if (!list.is_array())
            Fail(path + " overrides", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = path + " overrides[" + std::to_string(i) + "]";
            OverrideSpec ov;
            // The is_object test comes first so that an entry of another shape is left to
            // ReadComponent, which reports it.
            if (list[i].is_object() && list[i].contains("path"))
                ov.path = ReadString(list[i]["path"], at + " path");
            ov.component = ReadComponent(list[i], at, true);
            o.overrides.push_back(std::move(ov));
        }
    }
    if (j.contains("components")) {
        const Json& list = j["components"];
        if (!list.is_array())
            Fail(path + " components", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            o.components.push_back(
                ReadComponent(list[i], path + " components[" + std::to_string(i) + "]"));
        }
    }
    if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array())
            Fail(path + " children", "expected a list");
        // Passing the full path down gives a fault deep in the tree the names of its ancestors.
        // Recursion goes as deep as the objects are nested.
        for (const Json& child : list) {
            o.children.push_back(ReadObject(child, path));
        }
    }
    return o;
}

// The caller owns the document and declares it before the returned value, so it is destroyed after
// that value.
Json Parse(JsonDocument& doc, const std::string& text) {
    std::string why;
    std::size_t at = 0;
    if (!doc.Parse(text, why, at)) {
        std::size_t line = 1, col = 1;
        for (std::size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        Fail("line " + std::to_string(line) + ", column " + std::to_string(col),
             "malformed JSON: " + why);
    }
    return doc.Root();
}

// Runs a reader body and turns exceptions into an error and false, which keeps them from reaching
// callers. ReadFailure does not derive from std::exception, so it needs its own handler; the
// second one covers library exceptions such as std::bad_alloc, which carry no place. On success
// `error` is left as it was.
template <typename F>
bool Guarded(const std::string& file, ContentError& error, F&& body) {
    try {
        body();
        return true;
    } catch (const ReadFailure& f) {
        error = {file, f.where, f.message};
    } catch (const std::exception& e) {
        error = {file, "", e.what()};
    }
    return false;
}

}  // namespace

bool ContentReader::ReadScene(const std::string& text, const std::string& file, SceneSpec& out,
                              ContentError& error) {
    return Guarded(file, error, [&] {
        JsonDocument doc;
        Json j = Parse(doc, text);
        // contains and [] need an object, so the shape is tested first, from left to right.
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
            Fail("", "a scene file is a record with a list \"objects\"");
        }
        CheckKeys(j, {"objects"}, "");
        // Built in a local and moved out at the end, so a failed read leaves the caller's `out`
        // unchanged.
        SceneSpec plan;
        plan.file = file;
        for (const Json& o : j["objects"]) {
            // Root objects start from an empty parent path.
            plan.objects.push_back(ReadObject(o, ""));
        }
        out = std::move(plan);
    });
}

bool ContentReader::ReadAsset(const std::string& text, const std::string& file, AssetSpec& out,
                              ContentError& error) {
    return Guarded(file, error, [&] {
        JsonDocument doc;
        Json j = Parse(doc, text);
        if (!j.is_object() || !j.contains("type")) {
            Fail("", "a data asset file is a record with a \"type\" and \"fields\"");
        }
        CheckKeys(j, {"type", "fields"}, "");
        std::string typeName = ReadString(j["type"], "type");
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // A component's name is registered as well but has another kind, so it is refused here.
        if (!type || type->kind != TypeKind::Asset) {
            Fail("type", "no data asset type \"" + typeName + "\"");
        }
        AssetSpec plan;
        plan.file = file;
        plan.type = type;
        // Without "fields" the spec holds no values, which is valid; an asset may name just its
        // type.
        if (j.contains("fields")) {
            plan.fields = ReadFields(j["fields"], *type, typeName);
        }
        out = std::move(plan);
    });
}

bool ContentReader::ReadBuildList(const std::string& text, const std::string& file,
                                  std::vector<std::string>& scenes, ContentError& error) {
    return Guarded(file, error, [&] {
        JsonDocument doc;
        Json j = Parse(doc, text);
        // An empty list is an error, so success means at least one scene name. CheckContent
        // depends on this kind of result, taking an empty list of scenes as a failure.
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() ||
            j["scenes"].empty()) {
            Fail("", "the build list is a record with a non-empty list \"scenes\"");
        }
        std::vector<std::string> out;
        for (const Json& s : j["scenes"]) {
            // The names are checked to be texts and keep their order and any repeats; whether a
            // scene file exists for them is left to the caller.
            out.push_back(ReadString(s, "scenes"));
        }
        scenes = std::move(out);
    });
}

}  // namespace engine
