#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/platform/net/PictureDownload.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game {

// The icon ad: a picture that advertises another app and opens its store page when pressed.
// It rotates for ever through the schedule's icons: fetch icon `currentindex`, show it when
// it arrives (a failed fetch leaves the previous picture), wait `DelayPerAd` game seconds,
// go on to the next icon. A press opens the store page of the icon on screen, which is not
// necessarily the one being fetched. Without icons in the schedule it stays transparent.
class IconAdHandler : public engine::Component {
    CROPLINE_COMPONENT(IconAdHandler, engine::Component)
public:
    engine::ComponentRef<engine::Image> icon;

    std::int32_t currentindex = 0;              // the icon being fetched
    float DelayPerAd = 0.0f;                    // seconds each icon stays
    std::int32_t currentshowingiconindex = -1;  // the icon on screen; -1 before the first

    // Bound to the icon's button: opens the store page of the icon on screen.
    void IconAdDidPressed();

    // The picture on screen (tests), or null before the first icon has arrived.
    const engine::Texture* ShownPicture() const { return hasPicture_ ? texture_.get() : nullptr; }
    // Limits of the icon downloads.
    static inline engine::PictureDownloadLimits DownloadLimits{};

    static void Bind(engine::TypeBuilder<IconAdHandler>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Rotation();
    void Fetched();
    void Show(engine::ImageData picture);

    std::unique_ptr<engine::PictureDownload> download_;
    std::shared_ptr<engine::Texture> texture_;  // this icon's texture, from a shared pool
    bool hasPicture_ = false;
    bool started_ = false;
};

}  // namespace game
