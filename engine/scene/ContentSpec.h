#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

namespace engine {

// Content as read from a file, before any object exists. References are still paths:
// they are kept as records {"$path": text[, "$component": type]} until the builder
// resolves them against the objects it made.
// A designer's notes ("_"-prefixed keys holding a text) on an object or a component, in
// the file's order: the game ignores them, and a scene written back keeps them.
using DesignerNotes = std::vector<std::pair<std::string, std::string>>;

struct FieldSpec {
    const FieldInfo* field = nullptr;
    Value value;
};

struct ComponentSpec {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldSpec> fields;
    DesignerNotes notes;
};

struct OverrideSpec {
    std::string path;  // relative to the template copy; empty for its top
    ComponentSpec component;
};

struct ObjectSpec {
    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    bool persistent = false;
    std::string templateName;
    std::vector<OverrideSpec> overrides;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    DesignerNotes notes;
};

struct SceneSpec {
    std::string file;
    std::vector<ObjectSpec> objects;
    std::size_t ObjectCount() const;
};

struct AssetSpec {
    std::string file;
    const TypeInfo* type = nullptr;
    std::vector<FieldSpec> fields;
};

// A problem with content: the file, where in it (an object path, a field), and what.
struct ContentError {
    std::string file;
    std::string where;
    std::string message;
    std::string ToText() const;
};

// Marker records for references that are still paths: to an object, or to the component of a
// type on it (`index` > 0: the index-th of that type, counting from 0, when it has several).
Value MakePathRef(std::string path, std::string component = {}, std::int32_t index = 0);
bool ReadPathRef(const Value& v, std::string& path, std::string& component,
                 std::int32_t* index = nullptr);

}  // namespace engine
