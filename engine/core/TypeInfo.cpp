/*
 * Holds the run-time side of the type descriptions: wording for messages, enum tables, argument
 * conversion, and lookup of fields and types. A method call by name passes its argument through
 * ConvertArgument(), whose output has the exact kind MethodInfo::invoke relies on. Registered
 * types sit in one map that the registration macro fills during static initialisation, and lookups
 * return pointers to descriptions the map does not own.
 */
#include "engine/core/TypeInfo.h"

#include <cassert>
#include <map>

namespace engine {

// The switch has no default, so compilers that check enum switches can point out a kind added
// without a name.
const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "string";
        case FieldKind::Vector2:
            return "vector2";
        case FieldKind::Vector3:
            return "vector3";
        case FieldKind::Quaternion:
            return "rotation";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::Object:
            return "object reference";
        case FieldKind::Component:
            return "component reference";
        case FieldKind::Asset:
            return "asset reference";
        case FieldKind::List:
            return "list";
        case FieldKind::Record:
            return "record";
        case FieldKind::Event:
            return "listener list";
    }
    // Reached only by a number outside the enum, since each enumerator returns above.
    return "?";
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
        case ArgKind::Vector2:
            return "vector2";
        case ArgKind::Vector3:
            return "vector3";
        case ArgKind::Color:
            return "colour";
    }
    return "?";
}

// Follows nested lists down to their element, so a vector of float vectors reads "list of list of
// float". A list must have `element` set, an enum `enumInfo`, and the three kinds with a target
// `target`; none is checked for null. Target() calls the type's StaticType() and may build it on
// first use.
std::string TypeDesc::Describe() const {
    switch (kind) {
        case FieldKind::List:
            return "list of " + element->Describe();
        case FieldKind::Enum:
            return "enum " + enumInfo->name;
        case FieldKind::Component:
        case FieldKind::Asset:
        case FieldKind::Record:
            return std::string(FieldKindName(kind)) + " " + Target()->name;
        default:
            return FieldKindName(kind);
    }
}

// The position is the value: "A", "B" become 0 and 1. The names must follow the enum's own order
// without gaps; other numbering needs the overload with pairs.
EnumInfo EnumInfo::Make(const char* name, std::initializer_list<const char*> names) {
    EnumInfo info{name, {}};
    int v = 0;
    for (const char* n : names) {
        info.values.emplace_back(n, v++);
    }
    return info;
}

EnumInfo EnumInfo::Make(const char* name,
                        std::initializer_list<std::pair<const char*, int>> values) {
    EnumInfo info{name, {}};
    for (const auto& [n, v] : values) {
        info.values.emplace_back(n, v);
    }
    return info;
}

// With two names for one value the first listed wins, while ValueOf() accepts both. The pointer
// leads into `values` and is good only as long as that is unchanged.
const std::string* EnumInfo::NameOf(int value) const {
    for (const auto& [n, v] : values) {
        if (v == value) {
            return &n;
        }
    }
    return nullptr;
}

// The match is exact, including case. `value` is left alone when the name is unknown.
bool EnumInfo::ValueOf(std::string_view n, int& value) const {
    for (const auto& [key, v] : values) {
        if (key == n) {
            value = v;
            return true;
        }
    }
    return false;
}

// Stricter than ConvertArgument(): an int does not fit a float parameter, and none does not fit an
// object parameter.
bool ArgumentFits(ArgKind kind, const Value& in) {
    switch (kind) {
        case ArgKind::None:
            return in.IsNone();
        case ArgKind::Bool:
            return in.Is<bool>();
        case ArgKind::Int:
            return in.Is<std::int32_t>();
        case ArgKind::Float:
            return in.Is<float>();
        case ArgKind::String:
            return in.Is<std::string>();
        case ArgKind::Object:
            return in.Is<ObjectHandle>();
        case ArgKind::Vector2:
            return in.Is<Vector2>();
        case ArgKind::Vector3:
            return in.Is<Vector3>();
        case ArgKind::Color:
            return in.Is<Color>();
    }
    return false;
}

// On failure `out` keeps its value, except for a method without a parameter, where it is cleared
// first. That clearing happens before `in` is read, so the two must be different objects.
bool ConvertArgument(ArgKind kind, const Value& in, Value& out) {
    switch (kind) {
        case ArgKind::None:
            out = Value();
            return in.IsNone();
        case ArgKind::Bool:
            if (auto b = in.As<bool>()) {
                out = *b;
                return true;
            }
            // Of the ints only 0 and 1 count as bool; 2 is refused rather than taken as true.
            if (auto i = in.As<std::int32_t>(); i && (*i == 0 || *i == 1)) {
                out = *i == 1;
                return true;
            }
            return false;
        // ToInt() lets whole floats through, so 3.0 arrives as the int 3 and 2.5 is refused.
        case ArgKind::Int: {
            std::int32_t i;
            if (in.ToInt(i)) {
                out = i;
                return true;
            }
            return false;
        }
        case ArgKind::Float: {
            float f;
            if (in.ToFloat(f)) {
                out = f;
                return true;
            }
            return false;
        }
        case ArgKind::String:
            if (in.Is<std::string>()) {
                out = in;
                return true;
            }
            return false;
        case ArgKind::Object:
            if (in.Is<ObjectHandle>() || in.IsNone()) {
                // None becomes an empty handle rather than staying none, because
                // ArgTraits<SceneObject*>::Get() dereferences the handle it expects to find.
                out = in.IsNone() ? Value(ObjectHandle{}) : in;
                return true;
            }
            return false;
        case ArgKind::Vector2:
            if (in.Is<Vector2>()) {
                out = in;
                return true;
            }
            return false;
        case ArgKind::Vector3:
            if (in.Is<Vector3>()) {
                out = in;
                return true;
            }
            return false;
        case ArgKind::Color:
            if (in.Is<Color>()) {
                out = in;
                return true;
            }
            return false;
    }
    return false;
}

// Walks from the type itself up its bases, so a type is also its own kind. Comparing addresses is
// enough because StaticType() returns the same object on each call.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

// Inherited fields are in the same vector, so no walk up the bases is needed. The pointer is good
// only while no fields are added.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

namespace {
// A static inside the function is created on first use. A global might not exist yet when another
// source file's static initialiser registers its type. std::less<> allows lookup by string_view
// without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

// Keeps the address, so the description must live as long as the registry. The macro registers the
// name as written, without its namespace, so equal names in two namespaces collide.
void TypeRegistry::Add(const TypeInfo& type) {
    auto [it, inserted] = Types().emplace(type.name, &type);
    // Adding the same description again is harmless. A different one under a taken name stops here
    // when assertions are on; without them the first one stays.
    assert((inserted || it->second == &type) && "two types registered under one name");
    (void)it;
    (void)inserted;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

// The order is by name, as the map is sorted, and does not depend on which file registered first.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types()) {
        all.push_back(type);
    }
    return all;
}

}  // namespace engine
