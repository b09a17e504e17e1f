/*
 * Counts the objects of a scene plan, formats content errors, and writes and reads the marker
 * records that stand for references still held as paths.
 */
#include "engine/scene/ContentSpec.h"

namespace engine {
namespace {
std::size_t Count(const std::vector<ObjectSpec>& objects) {
    std::size_t n = objects.size();
    for (const ObjectSpec& o : objects) {
        n += Count(o.children);
    }
    return n;
}
}  // namespace

std::size_t SceneSpec::ObjectCount() const {
    return Count(objects);
}

std::string ContentError::ToText() const {
    std::string out = file;
    if (!where.empty()) {
        out += ": " + where;
    }
    return out + ": " + message;
}

Value MakePathRef(std::string path, std::string component, std::int32_t index) {
    ValueRecord r;
    r.fields.emplace_back("$path", Value(std::move(path)));
    if (!component.empty()) {
        r.fields.emplace_back("$component", Value(std::move(component)));
    }
    // An index of 0 is left out, and ReadPathRef gives 0 back when the entry is missing, so the
    // pair round-trips.
    if (index > 0) {
        r.fields.emplace_back("$index", Value(index));
    }
    return Value(std::move(r));
}

bool ReadPathRef(const Value& v, std::string& path, std::string& component, std::int32_t* index) {
    const ValueRecord* r = v.AsRecord();
    // The marker is recognised by "$path" being the first field, which is where MakePathRef puts
    // it. On false the outputs are left untouched.
    if (!r || r->fields.empty() || r->fields[0].first != "$path") {
        return false;
    }
    path = *r->fields[0].second.As<std::string>();
    component.clear();
    if (const Value* c = r->Find("$component")) {
        component = *c->As<std::string>();
    }
    if (index) {
        const Value* i = r->Find("$index");
        *index = i ? *i->As<std::int32_t>() : 0;
    }
    return true;
}

}  // namespace engine
