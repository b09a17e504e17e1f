/*
 * Builds a scene from its plan through two queues. Each object job makes one object and queues its
 * children and the field jobs of its components; field jobs start only when no object job is left,
 * so a reference may name an object that comes later in the file. Step drives both queues within a
 * budget, and the first failure ends the build and keeps its error. The jobs point into the
 * builder's own copy of the plan, which must therefore stay unchanged while it builds.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

SceneObject* ResolveContentPath(const std::string& path, SceneObject* holder, std::string& error) {
    if (path.rfind("template:", 0) == 0) {
        ContentError e;
        // 9 is the length of "template:". The holder plays no part in this form, so it may be
        // null.
        SceneObject* t = TemplateLibrary::Get(path.substr(9), e);
        if (!t) {
            error = e.ToText();
        }
        return t;
    }
    if (path.empty()) {
        error = "an empty path";
        return nullptr;
    }
    SceneObject* at = holder;
    std::string_view rest = path;
    if (rest.front() == '/') {
        Scene* scene = holder ? holder->GetScene() : nullptr;
        if (!scene) {
            error = "no scene to resolve \"" + path + "\" in";
            return nullptr;
        }
        at = &scene->Root();
        rest.remove_prefix(1);
    }
    // From object A, "../B" first moves to A's parent and then to that one's child B. Empty parts
    // and "." stay in place, so "A//B" equals "A/B"; a step that finds nothing leaves `at` null
    // and ends the walk.
    while (at && !rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part == "..") {
            at = at->Parent();
        } else if (part != "." && !part.empty()) {
            at = at->FindChild(part);
        }
    }
    // An object without a parent is refused as well, so "/" alone, which stops at the scene's
    // root, is an error.
    if (!at || !at->Parent()) {
        error = "the path \"" + path + "\" leads to no object";
        return nullptr;
    }
    return at;
}

// Recurses along the declared type. A value that does not have the shape looked for, such as a
// reference already resolved, is left alone and counts as success. Lists, records and events are
// changed in a copy that is stored back only when every part has resolved, so a failure leaves
// `value` as it was.
bool ResolveReferences(Value& value, const TypeDesc& type, SceneObject* holder,
                       std::string& error) {
    std::string path, component;
    std::int32_t index = 0;
    switch (type.kind) {
        case FieldKind::Object:
        case FieldKind::Component: {
            if (!ReadPathRef(value, path, component, &index)) {
                return true;
            }
            SceneObject* o = ResolveContentPath(path, holder, error);
            if (!o) {
                return false;
            }
            if (type.kind == FieldKind::Component) {
                const TypeInfo* want =
                    component.empty() ? type.Target() : TypeRegistry::Find(component);
                const std::vector<Component*> all = o->GetComponents(*want);
                // With two matching components, index 1 gives the second and index 2 is an error.
                // A negative index converts to a huge unsigned number and fails the same test.
                Component* c = static_cast<std::size_t>(index) < all.size() ? all[index] : nullptr;
                if (!c) {
                    error = "\"" + path + "\" has no " + want->name + " component" +
                            (index > 0 ? " number " + std::to_string(index) : std::string());
                    return false;
                }
                value = Value(ComponentHandle(c));
            } else {
                value = Value(o->Handle());
            }
            return true;
        }
        case FieldKind::List: {
            const ValueList* list = value.AsList();
            if (!list) {
                return true;
            }
            ValueList copy = *list;
            for (std::size_t i = 0; i < copy.items.size(); ++i) {
                if (!ResolveReferences(copy.items[i], *type.element, holder, error)) {
                    // Each level puts its place in front on the way out: a bad third item in the
                    // member `items` reads "items: [2]: ...".
                    error = "[" + std::to_string(i) + "]: " + error;
                    return false;
                }
            }
            value = Value(std::move(copy));
            return true;
        }
        case FieldKind::Record: {
            const ValueRecord* rec = value.AsRecord();
            if (!rec) {
                return true;
            }
            ValueRecord copy = *rec;
            for (auto& [name, v] : copy.fields) {
                const FieldInfo* f = type.Target()->FindField(name);
                if (f && !ResolveReferences(v, *f->type, holder, error)) {
                    error = name + ": " + error;
                    return false;
                }
            }
            value = Value(std::move(copy));
            return true;
        }
        case FieldKind::Event: {
            const PersistentCallList* calls = value.AsCalls();
            if (!calls) {
                return true;
            }
            PersistentCallList copy = *calls;
            for (PersistentCall& call : copy.calls) {
                // The path counts only while the handle is null; a target that is already set is
                // kept.
                if (call.target.IsNull() && !call.targetPath.empty()) {
                    SceneObject* o = ResolveContentPath(call.targetPath, holder, error);
                    if (!o) {
                        return false;
                    }
                    call.target = o->Handle();
                }
                if (ReadPathRef(call.argument, path, component)) {
                    SceneObject* arg = ResolveContentPath(path, holder, error);
                    if (!arg) {
                        return false;
                    }
                    call.argument = Value(arg->Handle());
                }
            }
            value = Value(std::move(copy));
            return true;
        }
        default:
            return true;
    }
}

SceneBuilder::SceneBuilder(SceneSpec plan, std::string sceneName)
    : spec_(std::move(plan)), scene_(std::make_unique<Scene>(std::move(sceneName))) {
    // Top-level jobs carry a null parent handle, which MakeObject takes to mean the scene's root.
    for (const ObjectSpec& o : spec_.objects) {
        objectJobs_.push_back({&o, ObjectHandle{}, ""});
    }
    // Two units an object, one to make it and one for fields, is only an estimate, as there is a
    // field job for each component and override. The minimum of 1 keeps Progress from dividing by
    // zero.
    totalWork_ = std::max<std::size_t>(1, spec_.ObjectCount() * 2);
}

SceneBuilder::~SceneBuilder() = default;

// Returns false so that callers can return its result directly. Setting done_ as well stops Step
// before it takes another job.
bool SceneBuilder::Fail(std::string where, std::string message) {
    error_ = {spec_.file, std::move(where), std::move(message)};
    failed_ = true;
    done_ = true;
    return false;
}

bool SceneBuilder::MakeObject(const ObjectJob& job) {
    const ObjectSpec& s = *job.plan;
    const std::string path = job.parentPath + "/" + s.name;
    // A handle that is set but gives no object means that the parent was destroyed since its own
    // job ran.
    SceneObject* parent = job.parent.IsNull() ? &scene_->Root() : job.parent.Get();
    if (!parent) {
        return Fail(path, "its parent is gone");
    }
    SceneObject* o = nullptr;
    if (!s.templateName.empty()) {
        ContentError e;
        SceneObject* t = TemplateLibrary::Get(s.templateName, e);
        if (!t) {
            // The error names the scene's file and this object, with the template's own place in
            // brackets: "/A (template T: /B)".
            error_ = e;
            error_.where =
                path +
                (e.where.empty() ? "" : " (template " + s.templateName + ": " + e.where + ")");
            error_.message = e.message;
            error_.file = spec_.file;
            failed_ = done_ = true;
            return false;
        }
        o = World::Current().Instantiate(*t, parent);
        o->SetName(s.name);
        // Runs before the plan's own components and children are added, so an override can reach
        // only what came with the template copy.
        for (const OverrideSpec& ov : s.overrides) {
            SceneObject* target = ov.path.empty() ? o : o->FindChild(ov.path);
            if (!target) {
                return Fail(
                    path, "override path \"" + ov.path + "\" is not in template " + s.templateName);
            }
            Component* c = target->GetComponent(*ov.component.type);
            if (!c) {
                return Fail(path, "override: \"" + ov.path + "\" of template " + s.templateName +
                                      " has no " + ov.component.type->name);
            }
            fieldJobs_.push_back(
                {target->Handle(), ComponentHandle(c), &ov.component,
                 path + (ov.path.empty() ? "" : "/" + ov.path) + " " + ov.component.type->name,
                 true});
        }
    } else {
        o = scene_->CreateObject(s.name, parent);
    }
    // Only values the plan gives are set; for the rest a template copy keeps its own.
    if (s.tag)
        o->SetTag(*s.tag);
    if (s.layer)
        o->SetLayer(*s.layer);
    if (s.active)
        o->SetActive(*s.active);
    if (s.position)
        o->GetTransform().SetLocalPosition(*s.position);
    if (s.rotation)
        o->GetTransform().SetLocalRotation(*s.rotation);
    if (s.scale)
        o->GetTransform().SetLocalScale(*s.scale);
    if (s.persistent) {
        if (!job.parent.IsNull()) {
            return Fail(path, "only top-level objects can be persistent");
        }
        // Just noted here: SceneManager::Activate marks these objects after the scene has become
        // the active one.
        persistent_.push_back(o->Handle());
    }
    for (const ComponentSpec& cs : s.components) {
        Component* c = o->AddComponent(*cs.type);
        if (!c) {
            return Fail(path, "cannot add " + cs.type->name);
        }
        c->SetEnabled(cs.enabled);
        fieldJobs_.push_back({o->Handle(), ComponentHandle(c), &cs, path + " " + cs.type->name});
    }
    // Children go to the end of the queue, so the tree is made level by level and a parent exists
    // before its children's jobs run.
    for (const ObjectSpec& child : s.children) {
        objectJobs_.push_back({&child, o->Handle(), path});
    }
    return true;
}

bool SceneBuilder::ApplyFields(const FieldJob& job) {
    SceneObject* o = job.object.Get();
    Component* c = job.component.Get();
    if (!o || !c) {
        return Fail(job.where, "the object is gone");
    }
    for (const FieldSpec& f : job.plan->fields) {
        // References are resolved in a copy, which leaves the plan as it was read.
        Value v = f.value;
        std::string error;
        // An override's record may give only some members, and the others must not keep the
        // template's values. With a default of {a:1, b:2}, a template's {a:5, b:6} and an override
        // of {b:9}, setting the default first leads to {a:1, b:9}. Without a default component
        // this step is skipped.
        if (job.templateOverride && f.field->type->kind == FieldKind::Record) {
            if (const Component* fresh = NewComponent(c->Type());
                fresh && !f.field->set(c, f.field->get(fresh), error)) {
                return Fail(job.where + " field " + f.field->name, error);
            }
        }
        if (!ResolveReferences(v, *f.field->type, o, error) || !f.field->set(c, v, error)) {
            return Fail(job.where + " field " + f.field->name, error);
        }
    }
    // Only false is applied. True is also the plan's default, so an override that says nothing
    // about it leaves the copy's component as the template had it.
    if (!job.plan->enabled) {
        c->SetEnabled(false);
    }
    return true;
}

// Makes one component for each type and keeps it, or the null for a type that cannot be made, so
// creation is tried once. The pointers stay valid when the vector grows, since it holds
// unique_ptrs.
const Component* SceneBuilder::NewComponent(const TypeInfo& type) {
    for (const auto& [t, c] : newComponents_) {
        if (t == &type) {
            return c.get();
        }
    }
    newComponents_.emplace_back(&type, type.createComponent ? type.createComponent() : nullptr);
    return newComponents_.back().second.get();
}

bool SceneBuilder::Step(std::size_t budget) {
    // A unit is one object or the fields of one component. Finding both queues used up takes one
    // more, so 3 objects with 2 components finish on the 6th unit.
    while (!done_ && budget-- > 0) {
        if (nextObject_ < objectJobs_.size()) {
            // Copied because MakeObject appends to objectJobs_, and a reference would dangle once
            // the vector reallocates.
            ObjectJob job = objectJobs_[nextObject_++];
            MakeObject(job);
        } else if (nextField_ < fieldJobs_.size()) {
            FieldJob job = fieldJobs_[nextField_++];
            ApplyFields(job);
        } else {
            done_ = true;
        }
    }
    return done_;
}

bool SceneBuilder::BuildAll() {
    while (!Step(1 << 20)) {
    }
    return !failed_;
}

float SceneBuilder::Progress() const {
    if (done_) {
        return 1.0f;
    }
    float done = static_cast<float>(nextObject_ + nextField_);
    // Held below 1 because the estimate can be passed early: one object with four components has a
    // totalWork_ of 2 but 5 jobs.
    return std::min(0.999f, done / static_cast<float>(totalWork_));
}

// Gives up ownership and leaves scene_ null, so it belongs after a finished build and yields null
// the second time.
std::unique_ptr<Scene> SceneBuilder::TakeScene() {
    return std::move(scene_);
}

}  // namespace engine
