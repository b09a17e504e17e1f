#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The paged manual that the start help's "yes" opens. One page shows at a time; `val` is
// its index. Next and back step one page and stop at the ends; the section buttons jump to
// their first page; skip closes the manual and starts it again at page 0 next time (the
// page last shown stays active inside the closed panel).
class ManualHandler : public engine::Component {
    CROPLINE_COMPONENT(ManualHandler, engine::Component)
public:
    // At least 11 pages: the section jumps lead to pages 1, 3, 4, 5 and 10.
    std::vector<engine::ObjectHandle> HelpTexts;
    engine::ObjectHandle manual;
    std::int32_t val = 0;

    void NextClick();
    void BackClick();
    void Skip();
    void controls();
    void hud();
    void map();
    void farming();
    void Vehicles();

    static void Bind(engine::TypeBuilder<ManualHandler>& t);

private:
    void ShowPage(int index, bool show);
    // Hides the current page and shows `page`, which becomes current; a page outside the
    // list changes nothing.
    void JumpTo(int page);
};

}  // namespace game
