#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// One loaded scene: a named tree of objects under an unnamed root. A scene is live once
// the world runs it (hooks run); scenes being built by a loader and template libraries
// are not live, so their objects get no hooks until they are activated or copied.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLive() const { return live_; }

    // The root's children are the scene's top-level objects.
    SceneObject& Root() { return *root_; }
    const SceneObject& Root() const { return *root_; }
    // Makes a new top-level object (or a child of parent) in this scene.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Adopts a detached object as a top-level object (or under parent).
    SceneObject* Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    std::size_t ObjectCount() const;

private:
    friend class World;
    std::string name_;
    std::unique_ptr<SceneObject> root_;
    bool live_ = false;
};

}  // namespace engine
