#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;
struct TypeInfo;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Enum,
    Object,     // a scene object reference
    Component,  // a component reference of `target` type
    Asset,      // a named asset of `target` type
    List,       // of `element`
    Record,     // a plain record of `target` type
    Event,      // a listener list: persistent calls
};

const char* FieldKindName(FieldKind kind);

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;

    // Values 0, 1, 2... in the order given.
    static EnumInfo Make(const char* name, std::initializer_list<const char*> names);
    static EnumInfo Make(const char* name,
                         std::initializer_list<std::pair<const char*, int>> values);
    const std::string* NameOf(int value) const;
    bool ValueOf(std::string_view name, int& value) const;
};

// The declared type of a field, as deep as lists and records go.
struct TypeDesc {
    FieldKind kind = FieldKind::Int;
    const TypeDesc* element = nullptr;  // List
    // Component, Asset, Record. Resolved on use: a type may hold references to itself.
    const TypeInfo& (*target)() = nullptr;
    const EnumInfo* enumInfo = nullptr;  // Enum
    const TypeInfo* Target() const { return target ? &target() : nullptr; }
    std::string Describe() const;
};

struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<Value(const void* object)> get;
    // Writes the value; on a kind or range mismatch leaves the field as it was and says why.
    std::function<bool(void* object, const Value& value, std::string& error)> set;
};

enum class ArgKind { None, Bool, Int, Float, String, Object, Vector2, Vector3, Color };
const char* ArgKindName(ArgKind kind);

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // `argument` already holds the kind `arg` names (see ConvertArgument).
    std::function<Value(void* object, const Value& argument)> invoke;
};

// Turns a loosely typed argument (an int where a float is wanted, a path text where an
// object is wanted is not accepted here) into the method's kind; false when impossible.
bool ConvertArgument(ArgKind kind, const Value& in, Value& out);
// True when `in` already has exactly the kind the parameter takes.
bool ArgumentFits(ArgKind kind, const Value& in);

enum class TypeKind { Component, Record, Asset };

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Everything the engine knows of one registered type: its fields, its callable methods
// (its own and those of its bases), how to make one, and when its hooks run.
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    const TypeInfo* base = nullptr;
    int executionOrder = 0;
    std::vector<FieldInfo> fields;  // bases' fields first
    std::vector<std::unique_ptr<MethodInfo>> ownMethods;
    std::unordered_map<std::string, const MethodInfo*, StringHash, std::equal_to<>> methods;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::shared_ptr<void>()> createObject;  // records and assets
    // The frame hooks (kFixedUpdateHook, kUpdateHook, kLateUpdateHook) the C++ type of
    // `cppType` overrides: the world calls only those. A component whose C++ type is another
    // (a subclass that did not declare a type of its own) gets every hook called.
    unsigned frameHooks = kEveryFrameHook;
    const std::type_info* cppType = nullptr;
    static constexpr unsigned kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4,
                              kEveryFrameHook = 7;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const {
        auto it = methods.find(method);
        return it == methods.end() ? nullptr : it->second;
    }
};

// Registered types by name, for content files and scripted runs.
class TypeRegistry {
public:
    static void Add(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine
