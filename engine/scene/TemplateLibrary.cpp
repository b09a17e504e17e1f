/*
 * Reads a template's file on first request, builds it in a scene of its own and moves the single
 * top object into one shared scene, which owns it from then on. Later requests are answered from a
 * map of handles by name. A set of names marks the builds in progress, so a request for a name
 * made while that same name is being built ends in an error.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

Scene& TemplateLibrary::Library() {
    static Scene library("Templates");
    return library;
}

std::map<std::string, ObjectHandle>& TemplateLibrary::Loaded() {
    static std::map<std::string, ObjectHandle> loaded;
    return loaded;
}

std::set<std::string>& TemplateLibrary::Loading() {
    static std::set<std::string> loading;
    return loading;
}

SceneObject* TemplateLibrary::Get(const std::string& name, ContentError& error) {
    auto it = Loaded().find(name);
    // An entry whose handle tests false is built again and then overwritten.
    if (it != Loaded().end() && it->second) {
        return it->second.Get();
    }
    auto file = ContentPaths::Template(name);
    if (Loading().count(name)) {
        error = {file.string(), "", "the template contains itself"};
        return nullptr;
    }
    std::string text, why;
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        error = {
            file.string(), "",
            why == FileReader::kNoSuchFile ? "no template \"" + name + "\" (" + why + ")" : why};
        return nullptr;
    }
    SceneSpec plan;
    if (!ContentReader::ReadScene(text, file.string(), plan, error)) {
        return nullptr;
    }
    if (plan.objects.size() != 1) {
        error = {file.string(), "", "a template holds exactly one top object"};
        return nullptr;
    }
    Loading().insert(name);
    SceneBuilder builder(std::move(plan), name);
    bool ok = builder.BuildAll();
    // Taken out before the result is checked, so a failed build can be tried again.
    Loading().erase(name);
    if (!ok) {
        error = builder.Error();
        return nullptr;
    }
    std::unique_ptr<Scene> built = builder.TakeScene();
    SceneObject* top = built->Root().Child(0);
    // The local scene dies on return, so the object must leave it first.
    std::unique_ptr<SceneObject> detached = built->Detach(*top);
    SceneObject* kept = Library().Adopt(std::move(detached));
    Loaded()[name] = kept->Handle();
    return kept;
}

// Pointers that Get handed out dangle after this.
void TemplateLibrary::Clear() {
    for (auto& [name, handle] : Loaded()) {
        if (SceneObject* o = handle.Get()) {
            Library().Detach(*o).reset();
        }
    }
    Loaded().clear();
}

}  // namespace engine
