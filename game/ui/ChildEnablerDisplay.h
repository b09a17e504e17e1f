#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Value.h"
#include "game/ui/DisplayCycle.h"

namespace game {

class HDK_UIFade;

// Shows one of its direct children at a time, changing every `DelayPerChild` seconds with
// a fade out and back in (one second apart, through the HDK_UIFade on its object). All the
// children are hidden on start. A single child with `DontAnimateIfSingleObject` stays.
class ChildEnablerDisplay : public engine::Component {
    CROPLINE_COMPONENT(ChildEnablerDisplay, engine::Component)
public:
    DisplayType displayType = DisplayType::Sequential;
    float DelayPerChild = 5.0f;
    bool DontAnimateIfSingleObject = true;

    // The repeating step: fade out, and a second later fade in on the next child.
    void ChangeChild();
    void FadeInNextChild();
    void ShowNextChild();
    int CurrentIndex() const { return cycle_.Current(); }

    static void Bind(engine::TypeBuilder<ChildEnablerDisplay>& t);

protected:
    void Start() override;

private:
    std::vector<engine::ObjectHandle> children_;
    DisplayCycle cycle_;
    engine::ComponentRef<HDK_UIFade> fade_;
};

}  // namespace game
