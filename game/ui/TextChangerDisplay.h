#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/ui/DisplayCycle.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace game {

class HDK_UIFade;

// Shows its texts one after another, `DelayPerText` seconds each, fading out and back in
// (one second apart, through the HDK_UIFade on its object) between them. The text goes
// into the object's text widget and its world text, whichever exist. A single text with
// `DontAnimateIfSingle` never changes.
class TextChangerDisplay : public engine::Component {
    CROPLINE_COMPONENT(TextChangerDisplay, engine::Component)
public:
    DisplayType displayType = DisplayType::Sequential;
    std::vector<std::string> texts;
    float DelayPerText = 5.0f;
    bool DontAnimateIfSingle = true;

    // The repeating step: fade out, and a second later fade in on the next text.
    void ChangeText();
    void FadeInNextText();
    void ShowNextText();
    int CurrentIndex() const { return cycle_.Current(); }

    static void Bind(engine::TypeBuilder<TextChangerDisplay>& t);

protected:
    void Start() override;

private:
    DisplayCycle cycle_;
    engine::ComponentRef<engine::Text> text_;
    engine::ComponentRef<engine::TextMesh> richText_;
    engine::ComponentRef<HDK_UIFade> fade_;
};

}  // namespace game
