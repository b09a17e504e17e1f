/*
 * Lets script on the web page look into the running game through exported C functions. Each call
 * reads the engine's current state when it is made, and a null path or key counts as an empty one.
 * Numbers are returned directly; text is put in one shared string and returned as a pointer into
 * it, so an answer holds only until the next call that returns text.
 */
#include "engine/platform/web/PageTestHooks.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/web/PersistentStorage.h"
#include "engine/render/QualitySettings.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace {

// The last answer; the page copies it out before the next call.
std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* cropline_locate(const char* path) {
    // Clearing first makes a missing object, or one without a RectTransform, answer with empty
    // text instead of the previous answer.
    Answer().clear();
    engine::SceneObject* o = engine::ScriptRunner::FindObject(path != nullptr ? path : "");
    const engine::RectTransform* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (rt != nullptr) {
        const engine::RectF r = rt->ScreenBounds();
        char text[160];
        // An active object at 10, 20 that is 100 wide and 50 high gives "10.0 20.0 100.0 50.0 1";
        // an inactive one is still located, with 0 at the end.
        std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f %d", static_cast<double>(r.x),
                      static_cast<double>(r.y), static_cast<double>(r.width),
                      static_cast<double>(r.height), o->ActiveInHierarchy() ? 1 : 0);
        Answer() = text;
    }
    return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int cropline_store_int(const char* key) {
    return engine::PreferenceStore::GetInt(key != nullptr ? key : "");
}

EMSCRIPTEN_KEEPALIVE const char* cropline_scene() {
    engine::World* world = engine::World::CurrentOrNull();
    Answer() = world ? world->ActiveScene().Name() : "";
    return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* cropline_field_text(const char* path) {
    engine::SceneObject* o = engine::ScriptRunner::FindObject(path != nullptr ? path : "");
    engine::InputField* f = o ? o->GetComponent<engine::InputField>() : nullptr;
    Answer() = f ? f->text() : "";
    return Answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int cropline_touch_count() {
    return engine::Input::TouchCount();
}

EMSCRIPTEN_KEEPALIVE int cropline_write_backs() {
    return engine::web::PersistentStorage::WriteBacksDone();
}

EMSCRIPTEN_KEEPALIVE int cropline_quality() {
    return engine::QualitySettings::GetQualityLevel();
}

}  // extern "C"
