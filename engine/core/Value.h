#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class SceneObject;
class Component;
class Value;
struct PersistentCall;

using ObjectHandle = Handle<SceneObject>;
using ComponentHandle = Handle<Component>;

// A named asset reference as content writes it; the typed AssetRef resolves it.
struct AssetName {
    std::string name;
    bool operator==(const AssetName&) const = default;
};

struct ValueList {
    std::vector<Value> items;
};

struct ValueRecord {
    std::vector<std::pair<std::string, Value>> fields;
    const Value* Find(const std::string& name) const;
};

struct PersistentCallList {
    std::vector<PersistentCall> calls;
};

// A dynamically typed field or argument value: what reflection reads and writes, what
// messages and persistent calls carry, and what content files turn into.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vector2,
                                 Vector3, Quaternion, Color, ObjectHandle, ComponentHandle,
                                 AssetName, std::shared_ptr<ValueList>,
                                 std::shared_ptr<ValueRecord>, std::shared_ptr<PersistentCallList>>;

    Value() = default;
    Value(bool v) : v_(v) {}                                                   // NOLINT
    Value(std::int32_t v) : v_(v) {}                                           // NOLINT
    Value(float v) : v_(v) {}                                                  // NOLINT
    Value(std::string v) : v_(std::move(v)) {}                                 // NOLINT
    Value(const char* v) : v_(std::string(v)) {}                               // NOLINT
    Value(Vector2 v) : v_(v) {}                                                // NOLINT
    Value(Vector3 v) : v_(v) {}                                                // NOLINT
    Value(Quaternion v) : v_(v) {}                                             // NOLINT
    Value(Color v) : v_(v) {}                                                  // NOLINT
    Value(ObjectHandle v) : v_(v) {}                                           // NOLINT
    Value(ComponentHandle v) : v_(v) {}                                        // NOLINT
    Value(AssetName v) : v_(std::move(v)) {}                                   // NOLINT
    Value(ValueList v) : v_(std::make_shared<ValueList>(std::move(v))) {}      // NOLINT
    Value(ValueRecord v) : v_(std::make_shared<ValueRecord>(std::move(v))) {}  // NOLINT
    Value(PersistentCallList v)                                                // NOLINT
        : v_(std::make_shared<PersistentCallList>(std::move(v))) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(v_);
    }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&v_);
    }
    const ValueList* AsList() const;
    const ValueRecord* AsRecord() const;
    const PersistentCallList* AsCalls() const;

    // Numeric reads that accept an int where a float is wanted and the reverse, as
    // content and scripts write numbers without caring for their kind.
    bool ToFloat(float& out) const;
    bool ToInt(std::int32_t& out) const;

    // A short human text of the value, for error messages and scripted expectations.
    std::string ToText() const;
    const char* KindName() const;

    const Storage& Raw() const { return v_; }

private:
    Storage v_;
};

// One call that content wires into a listener list: a method by name on a target object,
// optionally on one component type only, with a fixed argument or the event's own.
struct PersistentCall {
    ObjectHandle target;
    std::string targetPath;  // as written in content; kept for error messages
    std::string component;   // type name; empty: the first component that has the method
    std::string method;
    Value argument;        // none: the method takes no argument, or `dynamic` is set
    bool dynamic = false;  // pass the event's own argument
};

}  // namespace engine
