#include "engine/platform/web/BrowserTextEntry.h"

#include <emscripten.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"

namespace engine::web {
namespace {

bool entryOn = false;

const char* InputMode(KeyboardType keyboard) {
    switch (keyboard) {
        case KeyboardType::NumberPad:
            return "numeric";
        case KeyboardType::NumbersAndPunctuation:
        case KeyboardType::DecimalPad:
            return "decimal";
        case KeyboardType::EmailAddress:
            return "email";
        case KeyboardType::PhonePad:
            return "tel";
        case KeyboardType::URL:
            return "url";
        default:
            return "text";
    }
}

// The typed text of the batch the page has taken for this frame.
std::string BatchText() {
    const int size = EM_ASM_INT({ return lengthBytesUTF8(Module.croplineText.batch.insert); });
    std::string text(static_cast<std::size_t>(size), '\0');
    EM_ASM({ stringToUTF8(Module.croplineText.batch.insert, $0, $1); }, text.data(), size + 1);
    return text;
}

}  // namespace

void BrowserTextEntry::Frame() {
    const TextInputRequest& request = UIEventSystem::TextInput();
    if (request.active && !entryOn) {
        entryOn = true;
        EM_ASM({ Module.croplineText.start(UTF8ToString($0), UTF8ToString($1), $2, $3, $4, $5); },
               request.text.c_str(), InputMode(request.keyboard), request.area.x, request.area.y,
               request.area.width, request.area.height);
    } else if (!request.active && entryOn) {
        entryOn = false;
        EM_ASM({ Module.croplineText.stop(); });
    }
    if (!entryOn) {
        return;
    }
    // One batch a frame, in the order the field applies it: backspaces, typed text, then
    // at most one key (web/cropline.js ends a batch where the next edit would apply out of
    // order).
    const int backspaces = EM_ASM_INT({
        Module.croplineText.batch = Module.croplineText.take();
        return Module.croplineText.batch.backspaces;
    });
    for (int i = 0; i < backspaces; ++i) {
        UIEventSystem::InjectKey(UIKey::Backspace);
    }
    if (const std::string typed = BatchText(); !typed.empty()) {
        UIEventSystem::InjectText(typed);
    }
    switch (EM_ASM_INT({ return Module.croplineText.batch.key; })) {
        case 1:
            UIEventSystem::InjectKey(UIKey::Enter);
            break;
        case 2:
            UIEventSystem::InjectKey(UIKey::Escape);
            break;
        case 3:
            UIEventSystem::InjectKey(UIKey::Tab);
            break;
        case 4:  // the keyboard was closed: the edit ends as leaving the field ends it
            entryOn = false;
            UIEventSystem::SetSelected(nullptr);
            break;
        default:
            break;
    }
}

bool BrowserTextEntry::FieldAt(float x, float y) {
    Graphic* hit = UILayout::Raycast(Vector2{x, y});
    for (SceneObject* o = hit ? &hit->Owner() : nullptr; o != nullptr; o = o->Parent()) {
        if (const InputField* field = o->GetComponent<InputField>()) {
            return field->IsActiveAndEnabled() && field->IsInteractable();
        }
        if (o->GetComponent<Selectable>() != nullptr) {
            return false;  // another widget takes the tap
        }
    }
    return false;
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE int cropline_text_field_at(float x, float y) {
    return engine::web::BrowserTextEntry::FieldAt(x, y) ? 1 : 0;
}
