#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// The publisher identity the app is listed under: its store and social links and the ad
// mediation SDK key of its account.
struct ApplicationBrand {
    CROPLINE_RECORD(ApplicationBrand)
    std::string BrandName;
    std::string MoreAppURL_Android;
    std::string MoreAppsURL_iOS;
    std::string FB_URL;
    std::string Twitter_URL;
    std::string Instagram_URL;
    std::string GPlus_URL;
    std::string Youtube_URL;
    std::string AppLovinAppID;  // the brand account's SDK key (not an app id); never logged

    static void Bind(engine::TypeBuilder<ApplicationBrand>& t) {
        t.Field("BrandName", &ApplicationBrand::BrandName)
            .Field("MoreAppURL_Android", &ApplicationBrand::MoreAppURL_Android)
            .Field("MoreAppsURL_iOS", &ApplicationBrand::MoreAppsURL_iOS)
            .Field("FB_URL", &ApplicationBrand::FB_URL)
            .Field("Twitter_URL", &ApplicationBrand::Twitter_URL)
            .Field("Instagram_URL", &ApplicationBrand::Instagram_URL)
            .Field("GPlus_URL", &ApplicationBrand::GPlus_URL)
            .Field("Youtube_URL", &ApplicationBrand::Youtube_URL)
            .Field("AppLovinAppID", &ApplicationBrand::AppLovinAppID);
    }
};

}  // namespace game
