#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// A short line that tells the player what just happened ("You got 100 Coins") and goes by
// itself after `Seconds` of real time. A screen carries one on an object of its own; code
// that has news calls Toast::Show, which does nothing on a screen without one.
class Toast : public engine::Component {
    CROPLINE_COMPONENT(Toast, engine::Component)
public:
    engine::ObjectHandle Note;  // shown with the line: an object with a text inside
    float Seconds = 2.5f;
    // The screen's news line, which Toast::Show reaches; off for notes of one widget (a
    // store cell's "Not enough coins"), which their widget shows itself.
    bool ScreenNews = true;

    static void Show(const std::string& text);
    // The toast of the current screen, if any.
    static inline engine::ComponentRef<Toast> Current;

    void Display(const std::string& text);

    static void Bind(engine::TypeBuilder<Toast>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    double until_ = -1.0;
};

}  // namespace game
