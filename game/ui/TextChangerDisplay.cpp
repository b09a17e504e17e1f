/*
 * Cycles a widget through a list of texts. Start caches the targets, sets up the cycle and shows
 * the first text without a fade; from then on ChangeText repeats, and each run schedules
 * FadeInNextText, which brings in the next entry.
 */
#include "game/ui/TextChangerDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/sceneflow/HDK_UIFade.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TextChangerDisplay)

void TextChangerDisplay::Bind(engine::TypeBuilder<TextChangerDisplay>& t) {
    using D = TextChangerDisplay;
    t.Field("displayType", &D::displayType)
        .Field("texts", &D::texts)
        .Field("DelayPerText", &D::DelayPerText)
        .Field("DontAnimateIfSingle", &D::DontAnimateIfSingle)
        .Method("ChangeText", &D::ChangeText)
        .Method("FadeInNextText", &D::FadeInNextText)
        .Method("ShowNextText", &D::ShowNextText);
}

void TextChangerDisplay::Start() {
    text_ = Owner().GetComponent<engine::Text>();
    richText_ = Owner().GetComponent<engine::TextMesh>();
    const int n = static_cast<int>(texts.size());
    // The cycle has to know the count before ShowNextText asks it for an index.
    cycle_.Reset(displayType, n);
    if (n > 0 && !(n == 1 && DontAnimateIfSingle)) {
        // With the default 5 seconds, the fade out starts at 5 and the second text appears at 6.
        InvokeRepeating("ChangeText", DelayPerText, DelayPerText);
    }
    fade_ = Owner().GetComponent<HDK_UIFade>();
    ShowNextText();
}

void TextChangerDisplay::ChangeText() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeOut();
    }
    Invoke("FadeInNextText", 1.0f);
}

void TextChangerDisplay::FadeInNextText() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeIn();
    }
    ShowNextText();
}

void TextChangerDisplay::ShowNextText() {
    const int next = cycle_.Next();
    // A negative index means there is nothing to show, so the current text stays.
    if (next < 0) {
        return;
    }
    // Only the lower bound is checked, so texts must not shrink below the count given in Start.
    const std::string& value = texts[static_cast<std::size_t>(next)];
    if (engine::Text* text = text_.Get()) {
        text->text = value;
    }
    if (engine::TextMesh* rich = richText_.Get()) {
        rich->text = value;
    }
}

}  // namespace game
