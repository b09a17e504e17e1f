#pragma once

// Small builders for scene JSON: objects, components and the common renderers, so the farm
// generator reads as a description of the farm rather than of JSON.

#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace farmgen {

using J = nlohmann::ordered_json;

struct V3 {
    float x = 0, y = 0, z = 0;
};

// Numbers rounded to millimetres keep the file short and stable from run to run.
inline double R(float v) {
    double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;
}
inline J Vec(V3 v) {
    return J::array({R(v.x), R(v.y), R(v.z)});
}
inline J Vec2(float x, float y) {
    return J::array({R(x), R(y)});
}
inline J Rgb(float r, float g, float b) {
    return J::array({R(r), R(g), R(b)});
}
inline J Rgba(float r, float g, float b, float a) {
    return J::array({R(r), R(g), R(b), R(a)});
}

inline J Obj(const std::string& name, V3 pos = {}, V3 rot = {}) {
    J o;
    o["name"] = name;
    if (pos.x != 0 || pos.y != 0 || pos.z != 0) {
        o["position"] = Vec(pos);
    }
    if (rot.x != 0 || rot.y != 0 || rot.z != 0) {
        o["rotation"] = Vec(rot);
    }
    return o;
}

inline J& Inactive(J& o) {
    o["active"] = false;
    return o;
}
inline J& Tag(J& o, const std::string& tag) {
    o["tag"] = tag;
    return o;
}
inline J& Layer(J& o, int layer) {
    o["layer"] = layer;
    return o;
}
inline J& Scale(J& o, V3 s) {
    o["scale"] = Vec(s);
    return o;
}

inline J& Comp(J& o, const std::string& type, J fields = J::object()) {
    J c;
    c["type"] = type;
    if (!fields.empty()) {
        c["fields"] = std::move(fields);
    }
    o["components"].push_back(std::move(c));
    return o;
}

inline J& Child(J& parent, J child) {
    parent["children"].push_back(std::move(child));
    return parent["children"].back();
}

// A generated mesh: shape ("Box", "Cylinder", "Sphere", "Plane", "Cross", "Roof",
// "Terrain"), size, material and an optional texture and colour.
struct Look {
    std::string material = "Builtin/Lit";
    std::string texture;
    J color;  // null: white
    J extra = J::object();
    bool isStatic = false;
};

inline J MeshFields(const std::string& shape, V3 size, const Look& look) {
    J f;
    f["shape"] = shape;
    f["size"] = Vec(size);
    f["material"] = look.material;
    if (!look.texture.empty()) {
        f["texture"] = look.texture;
    }
    if (!look.color.is_null()) {
        f["color"] = look.color;
    }
    if (look.isStatic) {
        f["isStatic"] = true;
    }
    for (auto it = look.extra.begin(); it != look.extra.end(); ++it) {
        f[it.key()] = it.value();
    }
    return f;
}

inline J Part(const std::string& name, V3 pos, const std::string& shape, V3 size, const Look& look,
              V3 rot = {}) {
    J o = Obj(name, pos, rot);
    Comp(o, "MeshRenderer", MeshFields(shape, size, look));
    return o;
}

inline Look Tex(const std::string& texture, bool isStatic = false) {
    Look l;
    l.texture = texture;
    l.isStatic = isStatic;
    return l;
}
inline Look Col(J color, bool isStatic = false) {
    Look l;
    l.color = std::move(color);
    l.isStatic = isStatic;
    return l;
}
inline Look Mat(const std::string& material, bool isStatic = false) {
    Look l;
    l.material = material;
    l.isStatic = isStatic;
    return l;
}

inline J BoxCollider(V3 size, V3 center = {}, bool trigger = false) {
    J f;
    f["size"] = Vec(size);
    if (center.x != 0 || center.y != 0 || center.z != 0) {
        f["center"] = Vec(center);
    }
    if (trigger) {
        f["isTrigger"] = true;
    }
    return f;
}

// Integer hash noise in [0, 1): the same farm from every run.
inline float Hash(int i, int salt, int seed) {
    unsigned h = static_cast<unsigned>(i) * 374761393u + static_cast<unsigned>(salt) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// A listener entry of a button or event list.
inline J Call(const std::string& target, const std::string& component, const std::string& method,
              J argument = nullptr) {
    J c;
    c["target"] = target;
    c["component"] = component;
    c["method"] = method;
    if (!argument.is_null()) {
        c["argument"] = std::move(argument);
    }
    return c;
}

// One animation clip of keyed curves on the object itself (path "") or a child.
inline J Curve(const std::string& path, const std::string& property,
               std::initializer_list<std::pair<float, V3>> keys) {
    J c;
    c["path"] = path;
    c["property"] = property;
    c["interpolation"] = "Smooth";
    for (const auto& k : keys) {
        c["keys"].push_back({{"time", R(k.first)}, {"value", Vec(k.second)}});
    }
    return c;
}
inline J Clip(const std::string& name, const std::string& wrap, std::initializer_list<J> curves) {
    J c;
    c["name"] = name;
    c["wrapMode"] = wrap;
    for (const J& k : curves) {
        c["curves"].push_back(k);
    }
    return c;
}

}  // namespace farmgen
