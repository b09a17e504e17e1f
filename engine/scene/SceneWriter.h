#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/ContentSpec.h"

namespace engine {

// What a scene's objects do not say about themselves: which ones are copies of templates
// (and of which), which top-level ones survive scene loads, and the designer's notes on
// objects and components.
struct SceneOrigins {
    std::map<const SceneObject*, std::string> templateOf;
    std::set<const SceneObject*> persistent;
    std::map<const void*, DesignerNotes> notes;  // by object or component
};

// Writes a scene back in the content format (docs/content-format.md), driven by
// reflection: every object with its name, tag, layer, active flag and transform, every
// component with the fields whose values differ from a new component's, every template
// copy as its template name with the changes made to it as overrides. The order is the
// scene's own and the layout is fixed, so writing a scene that was read from a written
// file gives the same bytes. References are written as paths from the top of the scene
// (each checked to lead back to its object), "template:NAME" for a template's top object.
//
// What the format cannot say is refused with an error naming the object and the field: a
// path that leads to another object of the same name, a reference outside the scene, a
// second component of one type as a reference target, a non-finite number, and changes
// inside a template copy other than field values (added, removed or reordered components
// or children, or changed names, tags, layers, active flags or transforms).
class SceneWriter {
public:
    // The origins of a scene that `plan` was built into (SceneBuilder): the objects made
    // from templates and the persistent ones.
    static SceneOrigins OriginsFromSpec(const SceneSpec& plan, const Scene& scene,
                                        const std::vector<ObjectHandle>& persistent);

    // The scene's top-level objects as content text. False with `error` (its `where` and
    // `message`; the caller names the file) when the scene cannot be written faithfully.
    static bool Write(const Scene& scene, const SceneOrigins& origins, std::string& out,
                      ContentError& error);

    // A data asset as content text: {"type": …, "fields": {…}} with the fields whose values
    // differ from a new object's. Object references cannot be written in an asset.
    static bool WriteAsset(const TypeInfo& type, const void* asset, std::string& out,
                           ContentError& error);

    // Numbers as written: the shortest text that reads back as the same float.
    static std::string FormatFloat(float value);
};

}  // namespace engine
