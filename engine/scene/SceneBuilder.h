#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

// Turns a scene plan into a scene that is not live yet, a little at a time so that an
// asynchronous load can spread the work over frames: first every object (template copies
// included), then every component's fields, with references resolved by path.
class SceneBuilder {
public:
    SceneBuilder(SceneSpec plan, std::string sceneName);
    ~SceneBuilder();

    // Does up to `budget` units of work; true once finished (built or failed).
    bool Step(std::size_t budget);
    // Builds everything now; false on the first problem.
    bool BuildAll();
    float Progress() const;
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    const ContentError& Error() const { return error_; }
    std::unique_ptr<Scene> TakeScene();
    // Top-level objects the content marks as surviving scene loads.
    const std::vector<ObjectHandle>& PersistentObjects() const { return persistent_; }

private:
    struct ObjectJob {
        const ObjectSpec* plan;
        ObjectHandle parent;  // empty: top level
        std::string parentPath;
    };
    struct FieldJob {
        ObjectHandle object;
        ComponentHandle component;
        const ComponentSpec* plan;
        std::string where;
        // An override of a template copy's component: a record it gives replaces the
        // copy's, starting from the default a new component gives that member.
        bool templateOverride = false;
    };

    bool MakeObject(const ObjectJob& job);
    bool ApplyFields(const FieldJob& job);
    bool Fail(std::string where, std::string message);
    // A new component of the type, never live, for member defaults; null when abstract.
    const Component* NewComponent(const TypeInfo& type);

    SceneSpec spec_;
    std::unique_ptr<Scene> scene_;
    std::vector<ObjectJob> objectJobs_;
    std::vector<FieldJob> fieldJobs_;
    std::size_t nextObject_ = 0;
    std::size_t nextField_ = 0;
    std::size_t totalWork_ = 1;
    std::vector<ObjectHandle> persistent_;
    std::vector<std::pair<const TypeInfo*, std::unique_ptr<Component>>> newComponents_;
    ContentError error_;
    bool done_ = false;
    bool failed_ = false;
};

// Resolves a content path from `holder`: "/A/B" from the top of holder's scene, "A/B" and
// "../B" relative to holder, "template:NAME" for a template's top object. Hidden objects
// are found too. Null when it leads nowhere.
SceneObject* ResolveContentPath(const std::string& path, SceneObject* holder, std::string& error);

// Replaces every path reference inside `value` (declared as `type`) by a handle.
bool ResolveReferences(Value& value, const TypeDesc& type, SceneObject* holder, std::string& error);

}  // namespace engine
