/*
 * Checks how JSON text becomes the simulated behaviour of ad units. FromJson either fills the
 * config or returns false with a message that starts with the given file name and the place of the
 * problem. BehaviourFor then builds the answer for one unit in layers: built-in defaults, then the
 * entry for the format, then the entry for the unit.
 */
#include "engine/platform/ads/AdMediationConfig.h"

#include <gtest/gtest.h>

#include "engine/core/DataAsset.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

TEST(AdMediationConfigTest, UnitEntriesChangeOnlyTheirKeysOverTheFormatDefaults) {
    AdMediationConfig config;
    std::string error;
    ASSERT_TRUE(AdMediationConfig::FromJson(R"({
        "initializeSeconds": 2, "scriptedUser": false,
        "formats": { "rewarded": { "loadSeconds": 4, "adSeconds": 20 } },
        "units": { "0123456789abcdef": { "fill": false } } })",
                                            "behaviour.json", config, error))
        << error;
    EXPECT_FLOAT_EQ(config.initializeSeconds, 2.0f);
    EXPECT_FALSE(config.scriptedUser);
    // The unit entry sets only fill. The 4 and 20 seconds come from the rewarded format beneath
    // it.
    const AdUnitBehaviour unit = config.BehaviourFor(AdFormat::Rewarded, "0123456789abcdef");
    EXPECT_FALSE(unit.fill);
    EXPECT_FLOAT_EQ(unit.loadSeconds, 4.0f);
    EXPECT_FLOAT_EQ(unit.adSeconds, 20.0f);
    // Neither this format nor this unit has an entry, so the built-in values show through: 5
    // seconds, not the 20 given for rewarded.
    const AdUnitBehaviour other = config.BehaviourFor(AdFormat::Interstitial, "fedcba9876543210");
    EXPECT_TRUE(other.fill);
    EXPECT_FLOAT_EQ(other.adSeconds, 5.0f);
}

TEST(AdMediationConfigTest, ProblemsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A bad unit entry is named by its position, units[0], so that the message need not quote the
    // id.
    const Case cases[] = {
        {"{ \"formats\": {\n \"rewarded\": { \"fill\": 1 } } }",
         "b.json: formats.rewarded.fill: expected true or false"},
        {"{ \"formats\": { \"video\": {} } }", "b.json: formats.video: unknown format"},
        {"{ \"units\": { \"0123456789abcdef\": { \"loadSeconds\": -1 } } }",
         "b.json: units[0].loadSeconds: -1 is not a usable number of seconds"},
        {"{ \"speed\": 1 }", "b.json: speed: unknown key"},
        {"{\n\n \"formats\": [ }", "b.json: line 3: not valid JSON"},
        {"[]", "b.json: expected an object at the top"},
    };
    for (const Case& c : cases) {
        AdMediationConfig config;
        std::string error;
        EXPECT_FALSE(AdMediationConfig::FromJson(c.text, "b.json", config, error)) << c.text;
        // rfind from position 0 matches only at the start, so a message may go on after the
        // expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_EQ(error.find("0123456789abcdef"), std::string::npos)
            << "unit ids stay out: " << error;
    }
}

TEST(AdMediationConfigTest, PackagedBehaviourFileReads) {
    ContentError problem;
    auto text = std::static_pointer_cast<const TextAsset>(
        Resources::TryLoad(TextAsset::StaticType(), "AdMediationSdk", problem));
    ASSERT_NE(text, nullptr) << problem.ToText();
    AdMediationConfig config;
    std::string error;
    EXPECT_TRUE(AdMediationConfig::FromJson(text->text, "AdMediationSdk.json", config, error))
        << error;
}

}  // namespace
}  // namespace engine
