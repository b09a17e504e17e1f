/*
 * Mirrors one bool of another component onto a button, finding it by type and field name through
 * the type registry, with no compile-time dependency on the machine. Read looks the flag up afresh
 * on each call, and both OnEnable and LateUpdate pass its result to Show, so an unreadable flag
 * shows as neither state.
 */
#include "game/fieldwork/MachineStateLamp.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "engine/ui/Text.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MachineStateLamp)

void MachineStateLamp::Bind(engine::TypeBuilder<MachineStateLamp>& t) {
    t.Field("source", &MachineStateLamp::source)
        .Field("component", &MachineStateLamp::component)
        .Field("field", &MachineStateLamp::field)
        .Field("on", &MachineStateLamp::on)
        .Field("off", &MachineStateLamp::off)
        .Field("state", &MachineStateLamp::state)
        .Field("onText", &MachineStateLamp::onText)
        .Field("offText", &MachineStateLamp::offText);
}

// Only the first component that is of the named type, or derives from it, is considered: if it
// lacks the field, or the field is not a bool, the search ends there. On failure `value` stays as
// the caller set it.
bool MachineStateLamp::Read(bool& value) const {
    const engine::SceneObject* o = source.Get();
    const engine::TypeInfo* type = engine::TypeRegistry::Find(component);
    if (!o || !type) {
        return false;
    }
    for (const auto& c : o->Components()) {
        if (!c->Type().IsA(*type)) {
            continue;
        }
        const engine::FieldInfo* f = c->Type().FindField(field);
        if (!f) {
            return false;
        }
        const engine::Value v = f->get(c.get());
        if (const bool* b = v.As<bool>()) {
            value = *b;
            return true;
        }
        return false;
    }
    return false;
}

void MachineStateLamp::OnEnable() {
    bool value = false;
    const bool known = Read(value);
    Show(value, known);
}

void MachineStateLamp::LateUpdate() {
    bool value = false;
    const bool known = Read(value);
    // `reported_` is not reset, so a flag that recovers and fails again is not logged twice.
    if (!known && !reported_) {
        reported_ = true;
        engine::Log::Error("MachineStateLamp on " + Owner().Path() + ": cannot read the flag \"" +
                           field + "\" of " + component + " on " +
                           (source.Get() ? source.Get()->Path() : std::string("(no source)")));
    }
    Show(value, known);
}

void MachineStateLamp::Show(bool value, bool known) {
    if (engine::SceneObject* o = on.Get()) {
        o->SetActive(known && value);
    }
    if (engine::SceneObject* o = off.Get()) {
        o->SetActive(known && !value);
    }
    if (engine::SceneObject* s = state.Get()) {
        if (auto* text = s->GetComponent<engine::Text>()) {
            // With known true and value false the word is offText; unknown gives an empty word.
            // The conditional yields a temporary string, which the const reference keeps alive.
            const std::string& wanted = !known ? std::string() : value ? onText : offText;
            if (text->text != wanted) {
                text->SetText(wanted);
            }
        }
    }
}

}  // namespace game
