/*
 * Draws the ads, the banner strip and the mediation debugger as ordinary UI objects, and turns
 * taps on them into calls to AdMediationSdk. The object tree is built once, on first need, in the
 * world's persistent scene; after that the callbacks find its parts through handles, fill them
 * from the view they are given and switch panels on or off. Nothing here decides when an ad ends
 * or may close: that state arrives in the views, and a button press is only a request to the SDK.
 * Without a world nothing is built and the callbacks have nothing to draw on.
 */
#include "engine/platform/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Where the anchors coincide, `size` is the size itself; where they span the parent it is added to
// that span, so {0, 0} fills the parent and {-40, -120} leaves it 40 narrower and 120 lower.
RectTransform* Rect(SceneObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position, Vector2 pivot = {0.5f, 0.5f}) {
    auto* rt = o.AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    rt->pivot = pivot;
    return rt;
}

SceneObject* Child(SceneObject& parent, const char* name) {
    return parent.GetScene()->CreateObject(name, &parent);
}

Text* Label(SceneObject& parent, const char* name, int size, Vector2 anchorMin, Vector2 anchorMax,
            Vector2 box, Vector2 position, Color colour = Color::White()) {
    SceneObject* o = Child(parent, name);
    Rect(*o, anchorMin, anchorMax, box, position);
    auto* t = o->AddComponent<Text>();
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = colour;
    // Labels lie on top of the buttons they name, so they must not take the tap meant for the
    // button underneath.
    t->raycastTarget = false;
    return t;
}

// Null when the object is gone or was never built, as well as when it lacks the component, so
// callers test the result before use.
template <typename T>
T* Get(const ObjectHandle& h) {
    SceneObject* o = h.Get();
    return o ? o->GetComponent<T>() : nullptr;
}

const char* Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Advertisement";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::RewardedInterstitial:
            return "Rewarded advertisement";
        case AdFormat::AppOpen:
            return "Welcome advertisement";
        case AdFormat::Banner:
            return "Banner";
    }
    // Reached only by a value outside the enum, since the switch covers each format.
    return "Advertisement";
}

// Rounds up, so 4.2 seconds left reads "5 s" and 0.3 still reads "1 s"; "0 s" never appears
// because the finished text takes over at zero.
std::string Countdown(const FullScreenAdView& ad) {
    if (ad.secondsLeft > 0.0f) {
        int s = static_cast<int>(std::ceil(ad.secondsLeft));
        return (ad.format == AdFormat::Rewarded || ad.format == AdFormat::RewardedInterstitial
                    ? "Reward in "
                    : "Ad ends in ") +
               std::to_string(s) + " s";
    }
    return ad.rewardEarned ? "Reward earned" : "Ad finished";
}

}  // namespace

AdOverlay::AdOverlay() = default;

AdOverlay::~AdOverlay() {
    // Pairs with the Reserve in Build and stands outside the world check, so the reservation is
    // given up even when the world has gone first.
    SafeArea::Release(banner_);
    if (SceneObject* o = root_.Get(); o && World::CurrentOrNull()) {
        World::Current().Destroy(*o);
    }
}

// Builds on demand; null while there is no current world.
SceneObject* AdOverlay::Root() {
    Build();
    return root_.Get();
}

// Safe to call before every use: it returns at once while the root is alive, and builds a new
// tree, with all panels hidden, if the root has been destroyed.
void AdOverlay::Build() {
    if (root_.Get() || !World::CurrentOrNull()) {
        return;
    }
    Scene& scene = World::Current().PersistentScene();
    SceneObject* root = scene.CreateObject(RootName);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 32000;  // above every screen of the game
    canvas->overrideSorting = true;
    // The whole 1280 x 720 layout stays on screen at every shape of screen (phones in
    // landscape are wider than 16:9, tablets narrower).
    root->AddComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
    root_ = root->Handle();

    // The full-screen ad: a tap anywhere on it is a click on the ad.
    SceneObject* panel = Child(*root, "FullScreenAd");
    Rect(*panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->AddComponent<Image>()->color = Color(0.08f, 0.1f, 0.12f, 0.96f);
    panel->AddComponent<Button>()->onClick.AddListener(
        [] { AdMediationSdk::Instance().ClickAd(); });
    title_ = Label(*panel, "Title", 44, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 80}, {0, 60})
                 ->Owner()
                 .Handle();
    countdown_ = Label(*panel, "Countdown", 30, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 60}, {0, -20},
                       Color(0.85f, 0.9f, 0.95f, 1))
                     ->Owner()
                     .Handle();
    SceneObject* close = Child(*panel, "Close");
    // Anchor and pivot are both the top right corner, so the offset puts the button's own corner
    // 24 units inside the panel's.
    Rect(*close, {1, 1}, {1, 1}, {140, 56}, {-24, -24}, {1, 1});
    close->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f, 1);
    close->AddComponent<Button>()->onClick.AddListener(
        [] { AdMediationSdk::Instance().CloseAd(); });
    Label(*close, "Text", 26, {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color(0.1f, 0.1f, 0.1f, 1))->text =
        "Close";
    closeButton_ = close->Handle();
    panel->SetActive(false);
    adPanel_ = panel->Handle();

    // The banner strip at the top centre.
    SceneObject* banner = Child(*root, "Banner");
    Rect(*banner, {0.5f, 1}, {0.5f, 1}, {728, 90}, {0, 0}, {0.5f, 1});
    banner->AddComponent<Image>();
    // The listener holds `this`, so the tree must not outlive the overlay; the destructor destroys
    // it. The unit id is read at the time of the tap, because BannerChanged can replace it.
    banner->AddComponent<Button>()->onClick.AddListener([this] {
        if (!bannerUnit_.empty()) {
            AdMediationSdk::Instance().ClickBanner(bannerUnit_);
        }
    });
    bannerText_ = Label(*banner, "Text", 28, {0, 0}, {1, 1}, {0, 0}, {0, 0})->Owner().Handle();
    Get<Text>(bannerText_)->text = "Advertisement";
    banner->SetActive(false);
    banner_ = banner->Handle();
    SafeArea::Reserve(banner_);  // the screens keep clear of the strip while it shows

    // The mediation debugger: one line per ad unit.
    SceneObject* debugger = Child(*root, "MediationDebugger");
    Rect(*debugger, {0.1f, 0.1f}, {0.9f, 0.9f}, {0, 0}, {0, 0});
    debugger->AddComponent<Image>()->color = Color(0.12f, 0.12f, 0.16f, 0.97f);
    // Centred 20 below the middle and 120 shorter than the panel, the list starts 80 below the top
    // edge, clear of the title, which ends 64 below it.
    auto* lines = Label(*debugger, "Units", 22, {0, 0}, {1, 1}, {-40, -120}, {0, -20});
    lines->alignment = TextAnchor::UpperLeft;
    debuggerText_ = lines->Owner().Handle();
    Label(*debugger, "Title", 30, {0, 1}, {1, 1}, {0, 60}, {0, -34})->text = "Mediation debugger";
    SceneObject* closeDebugger = Child(*debugger, "Close");
    Rect(*closeDebugger, {1, 1}, {1, 1}, {140, 50}, {-16, -12}, {1, 1});
    closeDebugger->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f, 1);
    closeDebugger->AddComponent<Button>()->onClick.AddListener(
        [] { AdMediationSdk::Instance().CloseMediationDebugger(); });
    Label(*closeDebugger, "Text", 24, {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color(0.1f, 0.1f, 0.1f, 1))
        ->text = "Close";
    debugger->SetActive(false);
    debugger_ = debugger->Handle();
}

// Rewrites everything from the view, for a newly opened ad as for a changed one, so no text or
// button state carries over from the previous ad.
void AdOverlay::ShowAd(const FullScreenAdView& ad) {
    Build();
    if (Text* t = Get<Text>(title_)) {
        t->text = Title(ad.format);
    }
    if (Text* t = Get<Text>(countdown_)) {
        t->text = Countdown(ad);
    }
    if (SceneObject* close = closeButton_.Get()) {
        // Either condition is enough: the button also appears when the countdown has run out while
        // `canClose` is still false. CloseAd can still refuse the press.
        close->SetActive(ad.canClose || ad.secondsLeft <= 0.0f);
    }
    if (SceneObject* panel = adPanel_.Get()) {
        panel->SetActive(true);
    }
}

void AdOverlay::FullScreenAdOpened(const FullScreenAdView& ad) {
    ShowAd(ad);
}
void AdOverlay::FullScreenAdChanged(const FullScreenAdView& ad) {
    ShowAd(ad);
}

// Does not build: if the tree does not exist, there is nothing to hide.
void AdOverlay::FullScreenAdClosed() {
    if (SceneObject* panel = adPanel_.Get()) {
        panel->SetActive(false);
    }
}

// One strip serves every unit, so the banner reported last sets its id, colour, edge and
// visibility.
void AdOverlay::BannerChanged(const BannerView& banner) {
    Build();
    bannerUnit_ = banner.adUnitId;
    if (Image* strip = Get<Image>(banner_)) {
        strip->color = banner.background;
        Color bg = banner.background;
        // Weighted brightness picks readable text: a yellow strip (1, 1, 0) gives 0.9 and black
        // text, a blue one (0, 0, 1) gives 0.1 and white. Alpha is not considered.
        float light = 0.3f * bg.r + 0.6f * bg.g + 0.1f * bg.b;
        if (Text* t = Get<Text>(bannerText_)) {
            t->color = light > 0.5f ? Color::Black() : Color::White();
        }
        if (auto* rt = strip->Owner().GetComponent<RectTransform>()) {
            bool top = banner.position == BannerPosition::TopCenter;
            // Anchor and pivot move together, so with the zero offset from Build the strip lies
            // flush with the top or bottom edge.
            rt->anchorMin = rt->anchorMax = {0.5f, top ? 1.0f : 0.0f};
            rt->pivot = {0.5f, top ? 1.0f : 0.0f};
        }
        // A banner that is asked for but has no ad yet stays hidden, so no empty strip shows.
        strip->Owner().SetActive(banner.visible && banner.loaded);
    }
}

// Both opens the debugger and refreshes it, as each call rewrites the whole list and activates the
// panel.
void AdOverlay::DebuggerChanged(const std::vector<AdUnitStatus>& units) {
    Build();
    std::string text;
    for (const AdUnitStatus& u : units) {
        // Unit ids are identifiers: show only their last four characters.
        std::string id =
            u.adUnitId.size() > 4 ? "..." + u.adUnitId.substr(u.adUnitId.size() - 4) : u.adUnitId;
        text += std::string(AdFormatName(u.format)) + "  " + id + "  " + AdUnitStateName(u.state) +
                "  loads " + std::to_string(u.loadRequests) + "  shows " + std::to_string(u.shows) +
                (u.lastError.empty() ? "" : "  last error " + u.lastError) + "\n";
    }
    if (text.empty()) {
        text = "No ad units yet";
    }
    if (Text* t = Get<Text>(debuggerText_)) {
        t->text = text;
    }
    if (SceneObject* d = debugger_.Get()) {
        d->SetActive(true);
    }
}

void AdOverlay::DebuggerClosed() {
    if (SceneObject* d = debugger_.Get()) {
        d->SetActive(false);
    }
}

}  // namespace engine
