#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/DataFolders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/platform/ads/AdMediationSystem.h"
#include "engine/platform/desktop/ExternalProgram.h"
#include "engine/platform/links/UrlOpener.h"
#include "engine/platform/net/NetworkReachability.h"
#include "engine/platform/notify/LocalNotifications.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdServices.h"
#include "game/ads/AdvertisementHandler.h"
#include "game/ads/AppLovinAdHander.h"
#include "game/appservices/NotificationsHandler.h"
#include "game/appservices/ZEKTSettings.h"
#include "game/appservices/iOSATTHandler.h"

// A fresh process for the ads framework in every test: no stored values, no reader, adapter
// or SDK state, settings built in code, and data and content folders of the test's own.
namespace adstest {

namespace fs = std::filesystem;

inline constexpr float kFrame = 0.25f;  // exact in binary: real time adds up exactly
inline const std::string kBannerUnit = "5c2a8f9d13e7b046";
inline const std::string kInterUnit = "9b41e0c7d2a8f315";
inline const std::string kRewardedUnit = "e3d7a9150bc4f862";
inline const std::string kAppOpenUnit = "0f6b2d8e4a19c753";
inline const std::string kPackage = "com.example.cropline.test";

inline engine::AssetRef<engine::TextAsset> Text(const std::string& name, std::string text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = std::move(text);
    return engine::AssetRef<engine::TextAsset>(std::move(asset), name);
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A schedule with one event and the given failure stack (empty: none in the file).
inline std::string Schedule(const std::string& body) {
    return "<TavoNumbers_SERVER><ApplicationBrandName Value=\"Test Brand\"/>" + body +
           "</TavoNumbers_SERVER>";
}

inline std::string Event(const std::string& name, int skip,
                         const std::vector<std::pair<std::string, int>>& entries) {
    std::string xml =
        "<Advertisement Name=\"" + name + "\"><SkipCount>" + std::to_string(skip) + "</SkipCount>";
    for (const auto& [network, percentage] : entries) {
        xml += "<AdvertisementType Name=\"" + network + "\"><Percentage>" +
               std::to_string(percentage) + "</Percentage></AdvertisementType>";
    }
    return xml + "</Advertisement>";
}

inline const char* kBrands =
    "<Brands><Brand Name=\"Test Brand\"><FB_URL Value=\"https://fb.example/test\"/>"
    "<AppLovinAppID Value=\"brand-sdk-key-0001\"/></Brand></Brands>";

// Settings with valid AppLovin ids and the given packaged files.
inline game::ZEKTSettings MakeSettings(const std::string& schedule,
                                       const std::string& brands = kBrands) {
    game::ZEKTSettings s;
    s.ANDROID_PACKAGE = kPackage;
    s.NAME = "Cropline Test";
    s.BUNDLE_VERSION = "1.0";
    s.AD_SHOW_DELAY = 60.0f;
    s.APPLOVIN_BANNER_ADUNIT_ID_ANDROID = kBannerUnit;
    s.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID = kInterUnit;
    s.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID = kRewardedUnit;
    s.APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID = kAppOpenUnit;
    s.Brand.BrandName = "Asset Brand";
    s.Brand.AppLovinAppID = "asset-sdk-key-0002";
    s.Brand.FB_URL = "https://fb.example/asset";
    s.Brand.Instagram_URL = "https://instagram.example/asset";
    s.Brand.Youtube_URL = "https://youtube.example/asset";
    s.AdsFile = Text("TestSchedule", schedule);
    s.BrandsFile = Text("TestBrands", brands);
    return s;
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Log::ClearCapture();
        engine::PreferenceStore::Close();
        ResetProcess();
        root = fs::temp_directory_path() /
               ("cropline-ads-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        dataDir = root / "data";
        contentDir = root / "content";
        fs::create_directories(dataDir);
        fs::create_directories(contentDir);
        engine::DataFolders::SetOverride(dataDir);
        engine::ContentPaths::SetOverride(contentDir);
        if (!systemAdded_) {  // SetUp may run again inside a table test
            world.AddSystem(system);
            systemAdded_ = true;
        }
        StartProcess();
    }

    // The app ends and starts again: the scenes and every process-wide state are gone; the
    // data folder stays, and so do the stored values once the test has opened the store's
    // file (UseStoreFile).
    void Relaunch() {
        for (const auto& child : world.PersistentScene().Root().Children()) {
            world.Destroy(*child);
        }
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Relaunched"));
        world.Frame(kFrame);
        const fs::path store = engine::PreferenceStore::File();
        ResetProcess();
        engine::Time::Reset();
        engine::Log::ClearCapture();
        if (!store.empty()) {
            engine::PreferenceStore::Open(store);
        }
        StartProcess();
    }
    void UseStoreFile() { engine::PreferenceStore::Open(dataDir / "prefs.sqlite"); }

    // A copy of one of the game's own templates (content/templates), placed in the scene as
    // the game places it; the test's content folder stays in use for everything else.
    engine::SceneObject* PlacePackagedTemplate(const std::string& name) {
        engine::ContentPaths::SetOverride({});
        engine::TemplateLibrary::Clear();
        engine::ContentError error;
        engine::SceneObject* original = engine::TemplateLibrary::Get(name, error);
        engine::SceneObject* copy = original ? world.Instantiate(*original) : nullptr;
        EXPECT_NE(copy, nullptr) << error.ToText();
        engine::ContentPaths::SetOverride(contentDir);
        return copy;
    }

    void TearDown() override {
        ResetProcess();
        engine::DataFolders::SetOverride({});
        engine::ContentPaths::SetOverride({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Settings built in code and a ready-to-use SDK: quick loads and a scripted user who
    // watches to the end.
    static void StartProcess() {
        game::ZEKTSettings::SetInstance(MakeSettings(Schedule("")));
        engine::AdMediationConfig config;
        config.initializeSeconds = 0.5f;
        for (engine::AdUnitBehaviour& b : config.formats) {
            b.loadSeconds = 1.0f;
            b.adSeconds = 5.0f;
        }
        engine::AdMediationSdk::Instance().Configure(config);
    }

    static void ResetProcess() {
        game::AdInitializer::ResetProcessState();
        game::AdvertisementHandler::DestroyInstance();
        game::AppLovinAdHander::ResetInstance();
        engine::AdMediationSdk::Instance().Reset();
        game::AdServices::Reset();
        game::ZEKTSettings::ResetInstance();
        game::NotificationsHandler::ResetInstance();
        game::iOSATTHandler::ResetInstance();
        engine::LocalNotifications::Reset();
        // Reachable unless a test says otherwise: this machine may have no network.
        engine::NetworkReachability::SetForced(true);
        engine::UrlOpener::Reset();
        engine::ExternalProgram::SetLaunching(false);
        engine::ExternalProgram::ClearHistory();
        engine::PreferenceStore::Close();
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            world.Frame(kFrame);
        }
    }

    fs::path StoredSchedulePath() const { return dataDir / (kPackage + ".xml"); }
    fs::path ProjectSchedulePath() const {
        return contentDir / "ZEKTAds" / "ManualXML" / (kPackage + ".xml");
    }

    static bool Logged(const std::string& text, bool substring = false) {
        return engine::Log::Find(text, substring) != nullptr;
    }
    // Debug lines since `after` that start with `prefix`, in order.
    static std::vector<std::string> LinesStartingWith(const std::string& prefix,
                                                      std::uint64_t after = 0) {
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            if (line.sequence > after && line.text.rfind(prefix, 0) == 0) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    // Index of the first line equal to `text` since `after`, or -1.
    static long IndexOf(const std::string& text, std::uint64_t after = 0) {
        long i = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            if (line.sequence > after) {
                if (line.text == text) {
                    return i;
                }
                ++i;
            }
        }
        return -1;
    }

    engine::AdMediationSystem system;  // outlives the world that holds it
    engine::World world;
    bool systemAdded_ = false;
    fs::path root;
    fs::path dataDir;
    fs::path contentDir;
};

// The packaged dialogues animate their show and hide; tweens run as in the game.
struct AnimatedUI {
    explicit AnimatedUI(engine::World& w) : world(w) { world.AddSystem(tweens); }
    ~AnimatedUI() { world.RemoveSystem(tweens); }
    AnimatedUI(const AnimatedUI&) = delete;
    AnimatedUI& operator=(const AnimatedUI&) = delete;
    engine::World& world;
    engine::TweenSystem tweens;
};

}  // namespace adstest
