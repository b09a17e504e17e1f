/*
 * Serves small pictures from a local HTTP server and checks how the icon handler downloads, shows
 * and rotates them, and which store page a press opens. Icons are put in AdInitializer's static
 * list before the handler starts; frames then drive the handler while real time passes for the
 * server. Two indexes matter throughout: the icon being fetched and the icon on screen, which
 * differ while a download is pending. The remaining tests cover an empty list, placement at a
 * scene marker and the packaged template.
 */
#include "game/ads/IconAdHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/ads/IconAdPosition.h"
#include "tests/engine/platform/net/LocalHttpServer.h"

namespace game {
namespace {

using namespace adstest;
using testnet::Answer;

// Builds a picture of the given size, with four bytes per pixel, and returns its encoded bytes.
// WritePng writes to a path, so the data takes a round trip through a temporary file; the process
// id in the name keeps test processes running at the same time from overwriting each other's file.
std::string Png(int w, int h) {
    engine::ImageData image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w * h * 4), 200);
    const fs::path file = fs::temp_directory_path() / ("cropline-icon-" + std::to_string(getpid()));
    std::string error;
    EXPECT_TRUE(image.WritePng(file, error)) << error;
    std::string bytes = ReadFile(file);
    fs::remove(file);
    return bytes;
}

class IconAdHandlerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Proxy settings in the environment could divert the downloads away from the local server.
        // They are removed for the whole process and not put back.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
    }
    // Builds the object without running a frame, so the handler has not started when this returns.
    // The image is also kept in the fixture, because the tests read its colour, sprite and type
    // directly.
    IconAdHandler* MakeIcon() {
        engine::SceneObject* object = world.ActiveScene().CreateObject("IconAd");
        object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        auto* handler = object->AddComponent<IconAdHandler>();
        handler->icon = image;
        return handler;
    }
    // Registers the picture on the server and appends its entry to the shared list, so the order
    // of calls gives the index: the first icon added is 0. The tests count on the list being empty
    // beforehand. With a gate, the server holds its answer until the gate is set to true.
    void AddIcon(const std::string& path, int w, int h, const std::string& store,
                 std::shared_ptr<std::atomic<bool>> gate = nullptr) {
        Answer answer = Answer::Ok(Png(w, h), "image/png");
        if (gate) {
            answer = std::move(answer).HeldBy(gate);
        }
        server.Route(path, std::move(answer));
        AdInitializer::Icons.push_back(IconAd{server.Url(path), store});
    }
    // Frames (and real time, for the server) until `done`; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        // The condition is tested before the deadline and before a frame, so one that already
        // holds returns true without advancing the game. The short sleep gives the server's thread
        // time to answer, since game time alone does not move a real download.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            world.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static int Count(const std::string& prefix) {
        return static_cast<int>(LinesStartingWith(prefix).size());
    }

    testnet::LocalHttpServer server;
    engine::Image* image = nullptr;
};

TEST_F(IconAdHandlerTest, APressOpensTheStorePageOfTheIconOnScreenNotOfTheOneBeingFetched) {
    // Two gates let the test decide when each download ends, which makes the state between request
    // and arrival observable.
    auto gateA = std::make_shared<std::atomic<bool>>(false);
    auto gateB = std::make_shared<std::atomic<bool>>(false);
    AddIcon("/a.png", 32, 16, "https://store.example/a", gateA);
    AddIcon("/b.png", 24, 24, "https://store.example/b", gateB);
    AdInitializer::DelayPerIconAd = 2.0f;
    IconAdHandler* handler = MakeIcon();
    world.Frame(kFrame);
    EXPECT_TRUE(Logged("Icon Ad Handler Start"));
    EXPECT_EQ(handler->DelayPerAd, 2.0f);
    EXPECT_EQ(image->color, engine::Color(1, 1, 1, 0));  // transparent until an icon arrives

    handler->IconAdDidPressed();  // nothing on screen yet
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "");
    EXPECT_FALSE(Logged(" Opening URL  ", true));

    gateA->store(true);
    ASSERT_TRUE(RunUntil([&] { return handler->currentshowingiconindex == 0; }));
    EXPECT_TRUE(Logged("Done Icon From URL " + server.Url("/a.png")));
    ASSERT_NE(handler->ShownPicture(), nullptr);
    EXPECT_EQ(image->sprite, handler->ShownPicture()->Name());
    EXPECT_EQ(handler->ShownPicture()->Width(), 32);
    EXPECT_EQ(image->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(image->type, engine::ImageType::Simple);
    // The rectangle takes the size of the downloaded picture, 32 by 16 here.
    EXPECT_EQ(image->Owner().GetComponent<engine::RectTransform>()->sizeDelta,
              engine::Vector2(32, 16));

    // The second icon is asked for after DelayPerAd game seconds, and held by its server.
    Run(2.0);
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/b.png") == 1; }));
    // Icon 1 is now being fetched while icon 0 is still on screen. A press that used this index
    // would open the page of a picture the player has not seen.
    EXPECT_EQ(handler->currentindex, 1);
    handler->IconAdDidPressed();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://store.example/a");
    EXPECT_TRUE(Logged(" Opening URL  https://store.example/a"));

    gateB->store(true);
    ASSERT_TRUE(RunUntil([&] { return handler->currentshowingiconindex == 1; }));
    handler->IconAdDidPressed();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://store.example/b");
    // After the last icon the rotation starts over.
    Run(2.0);
    EXPECT_TRUE(RunUntil([&] { return server.Requests("/a.png") == 2; }));
}

// DelayPerIconAd is left as the set-up has it, so only the downloads pace the rotation.
TEST_F(IconAdHandlerTest, WithNoDelayTheIconsAdvanceAsFastAsTheirDownloadsFinish) {
    AddIcon("/a.png", 4, 4, "https://store.example/a");
    AddIcon("/b.png", 4, 4, "https://store.example/b");
    AddIcon("/c.png", 4, 4, "https://store.example/c");
    IconAdHandler* handler = MakeIcon();
    ASSERT_TRUE(RunUntil([&] { return handler->ShownPicture() != nullptr; }));
    const engine::Texture* texture = handler->ShownPicture();
    // Seven pictures from three icons make two full rounds and the start of a third, which covers
    // the step from the last icon back to the first twice.
    ASSERT_TRUE(RunUntil([&] { return Count("Done Icon From URL ") >= 7; }));
    // Every new picture replaces the pixels of the icon's one texture.
    EXPECT_EQ(handler->ShownPicture(), texture);
    // The version rises with the pictures written, so seven downloads must have brought it to 7 or
    // more; further ones may have finished since.
    EXPECT_GE(texture->Version(), 7u);
    const std::vector<std::string> shown = LinesStartingWith("Done Icon From URL ");
    const char* order[] = {"/a.png", "/b.png", "/c.png", "/a.png", "/b.png", "/c.png", "/a.png"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], "Done Icon From URL " + server.Url(order[i]));
    }
}

TEST_F(IconAdHandlerTest, AFailedDownloadLeavesThePreviousIconAndTheRotationGoesOn) {
    AddIcon("/a.png", 8, 8, "https://store.example/a");
    // This path has no route on the server, so the request is answered with 404.
    AdInitializer::Icons.push_back(IconAd{server.Url("/gone.png"), "https://store.example/gone"});
    AdInitializer::DelayPerIconAd = 1.0f;
    IconAdHandler* handler = MakeIcon();
    ASSERT_TRUE(RunUntil([&] { return handler->currentshowingiconindex == 0; }));
    // Remembered so that the check after the failure can tell an untouched picture from one
    // written again.
    const std::uint64_t shownVersion = handler->ShownPicture()->Version();
    ASSERT_TRUE(RunUntil([&] { return Logged(server.Url("/gone.png") + ": ", true); }));
    EXPECT_TRUE(Logged(server.Url("/gone.png") + ": the server answered 404"));
    EXPECT_EQ(handler->currentshowingiconindex, 0);
    EXPECT_EQ(handler->ShownPicture()->Version(), shownVersion);  // the picture was kept
    EXPECT_EQ(image->color, engine::Color(1, 1, 1, 1));
    handler->IconAdDidPressed();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://store.example/a");
    // A second request for the first icon shows that the failed entry was passed over and the list
    // wrapped round instead of stopping there.
    EXPECT_TRUE(RunUntil([&] { return server.Requests("/a.png") == 2; }));
}

TEST_F(IconAdHandlerTest, WithoutIconsItStaysTransparentAndDoesNothing) {
    IconAdHandler* handler = MakeIcon();
    Run(3.0);
    EXPECT_EQ(image->color, engine::Color(1, 1, 1, 0));
    EXPECT_EQ(handler->ShownPicture(), nullptr);
    handler->IconAdDidPressed();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "");
}

TEST_F(IconAdHandlerTest, TheIconTakesThePlaceOfTheScenesMarker) {
    engine::SceneObject* marker = world.ActiveScene().CreateObject("IconAdPosition");
    auto* place = marker->AddComponent<engine::RectTransform>();
    place->anchorMin = place->anchorMax = engine::Vector2(1, 1);
    place->pivot = engine::Vector2(1, 1);
    place->anchoredPosition = engine::Vector2(-40, -120);
    IconAdHandler* handler = MakeIcon();
    handler->Owner().AddComponent<IconAdPosition>();
    // The position component does its work in this frame; before it, the icon's rectangle does not
    // yet have the marker's anchors, pivot and offset.
    world.Frame(kFrame);
    auto* rect = handler->Owner().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin, engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot, engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(-40, -120));
}

TEST_F(IconAdHandlerTest, ThePackagedIconAdTemplateOpensTheIconsPageWhenPressed) {
    AddIcon("/a.png", 64, 64, "https://play.google.com/store/apps/details?id=com.example.a");
    engine::SceneObject* placed = PlacePackagedTemplate("AdIcon");
    ASSERT_NE(placed, nullptr);
    engine::SceneObject* icon = placed->FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    auto* handler = icon->GetComponent<IconAdHandler>();
    ASSERT_NE(handler, nullptr);
    // The template brings its own image, so the fixture's pointer, otherwise set by MakeIcon, is
    // redirected to it.
    image = icon->GetComponent<engine::Image>();
    EXPECT_EQ(handler->icon.Get(), image);
    ASSERT_TRUE(RunUntil([&] { return handler->currentshowingiconindex == 0; }));
    // Goes through the button rather than calling the handler, so the press wiring stored in the
    // template is tested as well.
    icon->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(engine::UrlOpener::LastOpened(),
              "https://play.google.com/store/apps/details?id=com.example.a");
}

}  // namespace
}  // namespace game
