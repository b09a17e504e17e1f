#pragma once

#include "engine/core/Component.h"

namespace game {

// The idle interstitial timer: from its start it calls LoadInter every RepeatRate seconds
// (the first call after RepeatRate). LoadInter asks for nothing: the dispatcher and the
// adapter keep interstitials loaded on their own.
class InterFactoryManager : public engine::Component {
    CROPLINE_COMPONENT(InterFactoryManager, engine::Component)
public:
    void LoadInter() {}

    float RepeatRate() const { return repeatRate_; }

    static void Bind(engine::TypeBuilder<InterFactoryManager>& t);

protected:
    void Start() override;

private:
    float repeatRate_ = 5.0f;
};

}  // namespace game
