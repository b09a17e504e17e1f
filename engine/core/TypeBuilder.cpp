/*
 * Connects type descriptions to live objects: it inherits member tables, copies fields to and from
 * value records, and invokes listener calls stored by name. Members are found through TypeInfo at
 * run time, so a wrong name shows up as an error text or a log line.
 */
#include "engine/core/TypeBuilder.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

Component* FindComponentOfType(SceneObject* object, const TypeInfo& type) {
    return object ? object->GetComponent(type) : nullptr;
}

const TypeInfo& TypeOfComponent(const Component& component) {
    return component.Type();
}

HandleTable::Id ValueTraits<ObjectHandle>::ComponentOwnerId(const Component& c) {
    return c.Owner().HandleId();
}

// Replaces the type's tables with copies of the base's, so it has to run before the type adds
// fields or methods of its own.
void InheritType(TypeInfo& info, const TypeInfo* base) {
    info.base = base;
    if (!base) {
        return;
    }
    info.executionOrder = base->executionOrder;
    info.fields = base->fields;
    info.methods = base->methods;
}

// Stops at the first unknown or rejected field; fields set before it keep their new values, so a
// failure can leave the object partly changed.
bool ApplyRecord(const TypeInfo& type, void* object, const ValueRecord& in, std::string& error) {
    for (const auto& [name, value] : in.fields) {
        const FieldInfo* f = type.FindField(name);
        if (!f) {
            error = type.name + " has no field " + name;
            return false;
        }
        if (!f->set(object, value, error)) {
            // Puts the field name in front of the setter's own message, so nested records build up
            // a readable trail.
            error = name + ": " + error;
            return false;
        }
    }
    return true;
}

ValueRecord ReadRecord(const TypeInfo& type, const void* object) {
    ValueRecord out;
    for (const FieldInfo& f : type.fields) {
        out.fields.emplace_back(f.name, f.get(object));
    }
    return out;
}

void InvokePersistentCall(const PersistentCall& call, const Value& dynamicArgument) {
    SceneObject* target = call.target.Get();
    if (!target) {
        Log::Error("Listener call " + call.method + ": its target " +
                   (call.targetPath.empty() ? std::string("object") : call.targetPath) +
                   " is gone");
        return;
    }
    // An empty component name means that whichever component has the method may take the call.
    const TypeInfo* only = call.component.empty() ? nullptr : TypeRegistry::Find(call.component);
    if (!call.component.empty() && !only) {
        Log::Error("Listener call " + call.method + ": no component type " + call.component);
        return;
    }
    for (const auto& c : target->Components()) {
        if (only && !c->Type().IsA(*only)) {
            continue;
        }
        if (c->Type().FindMethod(call.method)) {
            c->CallMethod(call.method, call.dynamic ? dynamicArgument : call.argument);
            // Only the first match is called. Returning at once also matters because the method
            // may have changed the component list being looped over.
            return;
        }
    }
    Log::Error("Listener call: no component on " + target->Path() + " has a method " + call.method);
}

}  // namespace engine
