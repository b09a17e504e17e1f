#include "game/ads/IconAdHandler.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/links/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdInitializer.h"

namespace game {
namespace {

using engine::Log;

// Makes a picture made at run time drawable under its name: the renderer and the layout
// find pictures by name. Needs the renderer's registry of run-time textures
// (Texture::Register); without it the picture is kept but not drawn.
template <typename T>
bool Publish(const std::shared_ptr<T>& texture) {
    if constexpr (requires { T::Register(texture); }) {
        T::Register(texture);
        return true;
    } else {
        return false;
    }
}

// The textures of the icons on screen, one per icon ad, reused by later icon ads: the icons
// rotate for as long as the game runs, and the renderer keeps what it has drawn by name, so
// each new picture replaces the pixels of its icon's texture instead of adding a texture.
struct PicturePool {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::vector<bool> used;
    bool drawable = false;

    std::shared_ptr<engine::Texture> Acquire() {
        for (std::size_t i = 0; i < textures.size(); ++i) {
            if (!used[i]) {
                used[i] = true;
                return textures[i];
            }
        }
        auto texture = engine::Texture::FromImage("IconAd/" + std::to_string(textures.size() + 1),
                                                  engine::ImageData{});
        texture->repeat = false;
        drawable = Publish(texture);
        textures.push_back(texture);
        used.push_back(true);
        return texture;
    }
    void Release(const std::shared_ptr<engine::Texture>& texture) {
        for (std::size_t i = 0; i < textures.size(); ++i) {
            if (textures[i] == texture) {
                used[i] = false;
            }
        }
    }
};

PicturePool& Pictures() {
    static PicturePool pool;
    return pool;
}

}  // namespace

CROPLINE_REGISTER_COMPONENT(IconAdHandler)

void IconAdHandler::Bind(engine::TypeBuilder<IconAdHandler>& t) {
    t.Field("icon", &IconAdHandler::icon)
        .Method("IconAdDidPressed", &IconAdHandler::IconAdDidPressed);
}

void IconAdHandler::Start() {
    DelayPerAd = AdInitializer::DelayPerIconAd;
    Log::Debug("Icon Ad Handler Start");
    if (engine::Image* image = icon.Get()) {
        image->color = engine::Color(1, 1, 1, 0);
    }
    started_ = true;
    StartRoutine(Rotation());
}

void IconAdHandler::OnEnable() {
    // Hiding the icon stops its rotation; showing it again goes on where it was.
    if (started_) {
        StartRoutine(Rotation());
    }
}

engine::Routine IconAdHandler::Rotation() {
    // One repeating step: [fetch → wait for the picture] → [show it → wait DelayPerAd] → ...
    auto waitingForPicture = std::make_shared<bool>(false);
    return engine::Routine().Loop([this, waitingForPicture]() -> engine::Wait {
        const std::vector<IconAd>& icons = AdInitializer::Icons;
        if (*waitingForPicture) {
            *waitingForPicture = false;
            Fetched();
            currentindex = icons.empty() ? 0 : (currentindex + 1) % static_cast<int>(icons.size());
            return engine::Wait::Seconds(DelayPerAd);
        }
        if (icons.empty()) {
            return engine::Wait::Done();
        }
        if (currentindex < 0 || currentindex >= static_cast<int>(icons.size())) {
            currentindex = 0;
        }
        download_ = engine::PictureDownload::Start(
            icons[static_cast<std::size_t>(currentindex)].IconURL, DownloadLimits);
        *waitingForPicture = true;
        return engine::Wait::Until([this] { return !download_ || download_->Poll(); });
    });
}

void IconAdHandler::Fetched() {
    if (!download_) {
        return;
    }
    std::unique_ptr<engine::PictureDownload> done = std::move(download_);
    if (!done->Succeeded()) {
        Log::Warning(done->Error());
        return;
    }
    currentshowingiconindex = currentindex;
    Log::Debug("Done Icon From URL " + done->Address());
    Show(std::move(done->Image()));
}

void IconAdHandler::Show(engine::ImageData picture) {
    const float width = static_cast<float>(picture.width);
    const float height = static_cast<float>(picture.height);
    if (!texture_) {
        texture_ = Pictures().Acquire();
    }
    texture_->SetImage(std::move(picture));
    hasPicture_ = true;
    engine::Image* image = icon.Get();
    if (image == nullptr) {
        return;
    }
    image->SetSprite(texture_->Name());
    image->type = engine::ImageType::Simple;
    image->color = engine::Color(1, 1, 1, 1);
    if (Pictures().drawable) {
        image->SetNativeSize();
    } else if (auto* rect = image->Owner().GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = engine::Vector2(width, height);
    }
}

void IconAdHandler::OnDestroy() {
    if (texture_) {
        Pictures().Release(texture_);
        texture_.reset();
    }
}

void IconAdHandler::IconAdDidPressed() {
    const std::vector<IconAd>& icons = AdInitializer::Icons;
    if (currentshowingiconindex < 0 || currentshowingiconindex >= static_cast<int>(icons.size())) {
        return;  // no icon on screen yet
    }
    const std::string& address =
        icons[static_cast<std::size_t>(currentshowingiconindex)].PlayStoreURL;
    Log::Debug(" Opening URL  " + address);
    engine::UrlOpener::Open(address);
}

}  // namespace game
