/*
 * Gives access to the contents of a Value, a variant that carries field values and method
 * arguments between content and objects. The accessors return null or false when another kind is
 * held, which lets the traits try one kind after another. The number conversions decide what
 * counts as a usable int or float for fields and arguments alike, and the text functions serve
 * messages.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"

namespace engine {

// Searches in order, so the first entry wins if a name occurs twice. The pointer is good until
// `fields` changes.
const Value* ValueRecord::Find(const std::string& name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// get_if finds the shared_ptr and get() what it points to; null means another kind is held. The
// caller does not share ownership, so the Value has to outlive the use of the pointer. The next
// two work alike.
const ValueList* Value::AsList() const {
    auto p = std::get_if<std::shared_ptr<ValueList>>(&v_);
    return p ? p->get() : nullptr;
}
const ValueRecord* Value::AsRecord() const {
    auto p = std::get_if<std::shared_ptr<ValueRecord>>(&v_);
    return p ? p->get() : nullptr;
}
const PersistentCallList* Value::AsCalls() const {
    auto p = std::get_if<std::shared_ptr<PersistentCallList>>(&v_);
    return p ? p->get() : nullptr;
}

bool Value::ToFloat(float& out) const {
    if (auto f = As<float>()) {
        out = *f;
        return true;
    }
    // Ints beyond 2^24 may be rounded, as a float cannot hold them all: 16777217 becomes 16777216.
    if (auto i = As<std::int32_t>()) {
        out = static_cast<float>(*i);
        return true;
    }
    return false;
}

// Writes `out` only on success. A bool is not taken as a number.
bool Value::ToInt(std::int32_t& out) const {
    if (auto i = As<std::int32_t>()) {
        out = *i;
        return true;
    }
    // 3.0 gives 3, while 2.5 fails because trunc makes it 2. NaN fails both comparisons. The upper
    // bound excludes 2147483648 itself, which is one more than int32 can hold.
    if (auto f = As<float>()) {
        // Only whole floats inside the int32 range convert; casting others is undefined.
        if (*f >= -2147483648.0f && *f < 2147483648.0f && std::trunc(*f) == *f) {
            out = static_cast<std::int32_t>(*f);
            return true;
        }
    }
    return false;
}

const char* Value::KindName() const {
    // Indexed by the variant's position, so the names must stand in the order of its alternatives,
    // one for each. A new alternative needs its name at the same place.
    static const char* names[] = {"none",      "bool",    "int",        "float",  "string",
                                  "vector2",   "vector3", "quaternion", "colour", "object",
                                  "component", "asset",   "list",       "record", "calls"};
    return names[v_.index()];
}

namespace {
// %g keeps six significant digits and drops trailing zeros: 2.0 gives "2" and 1234567 gives
// "1.23457e+06". Good for reading, but too short to restore the exact float.
std::string Number(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}
}  // namespace

// Made for people, not for parsing: strings are not quoted, so a list holding the one string "a,
// b" looks like a list of two.
std::string Value::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Number(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Vector2 v) const {
            return "(" + Number(v.x) + ", " + Number(v.y) + ")";
        }
        std::string operator()(Vector3 v) const {
            return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
        }
        std::string operator()(Quaternion q) const {
            return "(" + Number(q.x) + ", " + Number(q.y) + ", " + Number(q.z) + ", " +
                   Number(q.w) + ")";
        }
        std::string operator()(Color c) const {
            return "RGBA(" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " +
                   Number(c.a) + ")";
        }
        std::string operator()(ObjectHandle h) const {
            SceneObject* o = h.Get();
            return o ? o->Path() : "null";
        }
        std::string operator()(ComponentHandle h) const {
            // Gives the owner's path with the type in brackets, since one object can hold several
            // components.
            Component* c = h.Get();
            return c ? c->Owner().Path() + " (" + c->Type().name + ")" : "null";
        }
        std::string operator()(const AssetName& a) const { return a.name; }
        std::string operator()(const std::shared_ptr<ValueList>& l) const {
            std::string out = "[";
            for (std::size_t i = 0; i < l->items.size(); ++i) {
                // Nested values call ToText() again, so a list of 1 and 2.5 gives "[1, 2.5]". The
                // separator goes before each item but the first.
                out += (i ? ", " : "") + l->items[i].ToText();
            }
            return out + "]";
        }
        std::string operator()(const std::shared_ptr<ValueRecord>& r) const {
            std::string out = "{";
            for (std::size_t i = 0; i < r->fields.size(); ++i) {
                out += (i ? ", " : "") + r->fields[i].first + ": " + r->fields[i].second.ToText();
            }
            return out + "}";
        }
        std::string operator()(const std::shared_ptr<PersistentCallList>& c) const {
            return std::to_string(c->calls.size()) + " calls";
        }
    };
    // Picks the overload for the kind held, so a new alternative in the variant needs its own
    // operator() above.
    return std::visit(Visitor{}, v_);
}

}  // namespace engine
