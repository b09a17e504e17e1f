#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

// Templates read from content/templates, each built once into a scene that is never live,
// so their objects get no hooks; scenes and components copy them with World::Instantiate.
class TemplateLibrary {
public:
    // The template's top object, loading it on first use; null (and `error`) on a problem.
    static SceneObject* Get(const std::string& name, ContentError& error);
    static void Clear();

private:
    static Scene& Library();
    static std::map<std::string, ObjectHandle>& Loaded();
    static std::set<std::string>& Loading();
};

}  // namespace engine
