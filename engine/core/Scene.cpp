/*
 * Keeps the tree of one scene under an unnamed root object. New objects go through adoption, which
 * takes ownership and links them under a parent; detaching hands that ownership back to the
 * caller. Both refresh the transform and rewrite the scene pointer through the whole subtree.
 */
#include "engine/core/Scene.h"

#include <cassert>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {
    root_->scene_ = this;
}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject* Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* at = parent ? parent : root_.get();
    assert(at->GetScene() == this && "the parent belongs to another scene");
    SceneObject* raw = object.get();
    raw->parent_ = at;
    raw->GetTransform().Touch();  // an adopted object may have had another chain
    at->children_.push_back(std::move(object));
    raw->SetSceneRecursive(this);
    // The parent link must already be set here, because ActiveInHierarchy climbs it: an object
    // adopted under a hidden parent is not announced.
    if (live_ && raw->ActiveInHierarchy() && World::CurrentOrNull()) {
        World::Current().ObjectActivationChanged(*raw, true);
    }
    return raw;
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& object) {
    SceneObject* parent = object.parent_;
    assert(parent && "the scene root cannot be detached");
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &object) {
            // Ownership leaves the slot before the erase, which would otherwise destroy the
            // object.
            std::unique_ptr<SceneObject> out = std::move(*it);
            siblings.erase(it);
            out->parent_ = nullptr;
            out->GetTransform().Touch();
            out->SetSceneRecursive(nullptr);
            return out;
        }
    }
    assert(false && "object not found under its parent");
    return nullptr;
}

namespace {
std::size_t Count(const SceneObject& o) {
    std::size_t n = 1;
    for (const auto& c : o.Children()) {
        n += Count(*c);
    }
    return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
    // Count includes the object it starts from, so the root is taken off: a root with two children
    // and one grandchild counts 4 and gives 3.
    return Count(*root_) - 1;
}

}  // namespace engine
