/*
 * Moves through a list of page objects by hiding the current one and showing another, with `val`
 * as the only record of the position. The section buttons go through JumpTo, while next and back
 * step by themselves; all of them switch pages through ShowPage.
 */
#include "game/gameplay/ManualHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ManualHandler)

void ManualHandler::Bind(engine::TypeBuilder<ManualHandler>& t) {
    t.Field("HelpTexts", &ManualHandler::HelpTexts)
        .Field("manual", &ManualHandler::manual)
        .Field("val", &ManualHandler::val)
        .Method("NextClick", &ManualHandler::NextClick)
        .Method("BackClick", &ManualHandler::BackClick)
        .Method("Skip", &ManualHandler::Skip)
        .Method("controls", &ManualHandler::controls)
        .Method("hud", &ManualHandler::hud)
        .Method("map", &ManualHandler::map)
        .Method("farming", &ManualHandler::farming)
        .Method("Vehicles", &ManualHandler::Vehicles);
}

void ManualHandler::ShowPage(int index, bool show) {
    // The negative test must come before the cast, which would turn -1 into a huge index. An empty
    // handle inside the range is passed over quietly.
    if (index < 0 || static_cast<std::size_t>(index) >= HelpTexts.size()) {
        return;
    }
    if (engine::SceneObject* page = HelpTexts[static_cast<std::size_t>(index)].Get()) {
        page->SetActive(show);
    }
}

void ManualHandler::NextClick() {
    // Adding 1 on the left avoids the wrap-around that size() - 1 would give for an empty list.
    // With 11 pages, 9 moves on to 10, and 10 stays.
    if (val < 0 || static_cast<std::size_t>(val) + 1 >= HelpTexts.size()) {
        return;
    }
    ShowPage(val, false);
    engine::Log::Debug("val = " + std::to_string(val));
    ++val;
    ShowPage(val, true);
}

void ManualHandler::BackClick() {
    // One past the end is let through: with 11 pages, a `val` of 11 hides nothing and steps back
    // to page 10.
    if (val <= 0 || static_cast<std::size_t>(val) > HelpTexts.size()) {
        return;
    }
    ShowPage(val, false);
    engine::Log::Debug("val = " + std::to_string(val));
    --val;
    ShowPage(val, true);
}

void ManualHandler::JumpTo(int page) {
    // Checked before anything is hidden, so a bad page number leaves the current page on screen.
    if (page < 0 || static_cast<std::size_t>(page) >= HelpTexts.size()) {
        return;
    }
    // Hiding comes before showing, so a jump to the page already open leaves it visible.
    ShowPage(val, false);
    val = page;
    ShowPage(val, true);
}

void ManualHandler::controls() {
    JumpTo(1);
}
void ManualHandler::hud() {
    JumpTo(3);
}
void ManualHandler::map() {
    JumpTo(4);
}
void ManualHandler::farming() {
    JumpTo(5);
}
void ManualHandler::Vehicles() {
    JumpTo(10);
}

void ManualHandler::Skip() {
    val = 0;
    engine::SetShown(manual, false);
}

}  // namespace game
