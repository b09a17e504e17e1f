/*
 * Turns the JSON behaviour file into an AdMediationConfig and works out what a given ad unit does.
 * FromJson walks the top-level keys and hands values to the small readers above it; a reader
 * checks the type, then fills an optional or a patch, or else writes a message with the place,
 * which FromJson prefixes with the file name. The first problem ends the parse, and the caller's
 * config is assigned only once the whole file has passed. Format entries are merged into the
 * defaults during the parse, while unit entries stay patches that BehaviourFor lays over them at
 * each call.
 */
#include "engine/platform/ads/AdMediationConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Compares against AdFormatName for each index, so the file accepts exactly the names that
// function gives, case included. The enumerators must run from 0 to kAdFormatCount - 1 without
// gaps. `out` is left alone when nothing matches.
bool FormatFromName(std::string_view name, AdFormat& out) {
    for (std::size_t i = 0; i < kAdFormatCount; ++i) {
        auto f = static_cast<AdFormat>(i);
        if (name == AdFormatName(f)) {
            out = f;
            return true;
        }
    }
    return false;
}

bool ReadBool(const Json& v, const std::string& place, std::optional<bool>& out,
              std::string& error) {
    // get<bool>() throws on any other JSON type, so the type is tested first; 1 and "true" are
    // refused, not converted.
    if (!v.is_boolean()) {
        error = place + ": expected true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool ReadSeconds(const Json& v, const std::string& place, bool allowNegative,
                 std::optional<float>& out, std::string& error) {
    if (!v.is_number()) {
        error = place + ": expected a number of seconds";
        return false;
    }
    const double d = v.get<double>();
    // The range is checked on the double, before narrowing to float. With allowNegative false, 2
    // passes and -1 fails; 1e6 itself still passes, 1000001 does not.
    if (!std::isfinite(d) || (!allowNegative && d < 0.0) || std::fabs(d) > 1e6) {
        error = place + ": " + v.dump() + " is not a usable number of seconds";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Fields whose keys are absent stay unset in the patch, which is what lets it be laid over other
// values. After a failure `out` may already hold the keys read before the bad one, so callers drop
// it.
bool ReadPatch(const Json& obj, const std::string& place, AdUnitBehaviourPatch& out,
               std::string& error) {
    if (!obj.is_object()) {
        error = place + ": expected an object of behaviour keys";
        return false;
    }
    for (const auto& [key, v] : obj.items()) {
        const std::string at = place + "." + key;
        bool ok = true;
        if (key == "fill") {
            ok = ReadBool(v, at, out.fill, error);
        } else if (key == "loadSeconds") {
            ok = ReadSeconds(v, at, false, out.loadSeconds, error);
        } else if (key == "displayFails") {
            ok = ReadBool(v, at, out.displayFails, error);
        } else if (key == "adSeconds") {
            ok = ReadSeconds(v, at, false, out.adSeconds, error);
        } else if (key == "watchToEnd") {
            ok = ReadBool(v, at, out.watchToEnd, error);
        } else if (key == "closeAfterSeconds") {
            // The one duration that may be negative: AdMediationSdk::Show then plans no close
            // press for the scripted user.
            ok = ReadSeconds(v, at, true, out.closeAfterSeconds, error);
        } else if (key == "clicks") {
            ok = ReadBool(v, at, out.clicks, error);
        } else {
            error = at +
                    ": unknown behaviour key (fill, loadSeconds, displayFails, adSeconds, "
                    "watchToEnd, closeAfterSeconds, clicks)";
            return false;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

int LineOfByte(std::string_view text, std::size_t byte) {
    int line = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

}  // namespace

std::array<AdUnitBehaviour, kAdFormatCount> AdMediationConfig::DefaultFormats() {
    // Values not set below come from the member initialisers of AdUnitBehaviour, so a change there
    // reaches the formats here.
    std::array<AdUnitBehaviour, kAdFormatCount> f{};
    f[static_cast<std::size_t>(AdFormat::Rewarded)].adSeconds = 15.0f;
    f[static_cast<std::size_t>(AdFormat::RewardedInterstitial)].adSeconds = 15.0f;
    return f;
}

AdUnitBehaviour AdMediationConfig::BehaviourFor(AdFormat format, std::string_view adUnitId) const {
    // A copy, so the patch below changes this answer and not the format's defaults. A rewarded
    // unit with the patch fill = false gets fill false and keeps adSeconds 15.
    AdUnitBehaviour b = formats[static_cast<std::size_t>(format)];
    // The map's std::less<> allows a lookup by string_view without building a string. Units are
    // keyed by id alone, so a patch applies whatever format is asked for.
    if (auto it = units.find(adUnitId); it != units.end()) {
        it->second.ApplyTo(b);
    }
    return b;
}

bool AdMediationConfig::FromJson(std::string_view text, const std::string& file,
                                 AdMediationConfig& out, std::string& error) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and LineOfByte takes an offset from 0. Without the
        // subtraction, an error at a newline would be reported one line too low; the test for 0
        // keeps the unsigned value from wrapping.
        error = file + ": line " + std::to_string(LineOfByte(text, e.byte > 0 ? e.byte - 1 : 0)) +
                ": not valid JSON (" + e.what() + ")";
        return false;
    }
    // Starts from the built-in defaults, so a key missing from the file keeps its default.
    AdMediationConfig config;
    auto fail = [&](const std::string& why) {
        error = file + ": " + why;
        return false;
    };
    if (!root.is_object()) {
        return fail("expected an object at the top");
    }
    for (const auto& [key, v] : root.items()) {
        std::string why;
        if (key == "initializeSeconds") {
            std::optional<float> s;
            if (!ReadSeconds(v, key, false, s, why)) {
                return fail(why);
            }
            config.initializeSeconds = *s;
        } else if (key == "scriptedUser") {
            std::optional<bool> b;
            if (!ReadBool(v, key, b, why)) {
                return fail(why);
            }
            config.scriptedUser = *b;
        } else if (key == "formats") {
            if (!v.is_object()) {
                return fail("formats: expected an object keyed by format name");
            }
            for (const auto& [name, behaviour] : v.items()) {
                AdFormat format{};
                if (!FormatFromName(name, format)) {
                    return fail("formats." + name +
                                ": unknown format (interstitial, rewarded, rewardedInterstitial, "
                                "appOpen, banner)");
                }
                AdUnitBehaviourPatch patch;
                if (!ReadPatch(behaviour, "formats." + name, patch, why)) {
                    return fail(why);
                }
                patch.ApplyTo(config.Format(format));
            }
        } else if (key == "units") {
            if (!v.is_object()) {
                return fail("units: expected an object keyed by ad unit id");
            }
            for (const auto& [unit, behaviour] : v.items()) {
                AdUnitBehaviourPatch patch;
                // The place names the entry by position: unit ids stay out of messages.
                const std::string place = "units[" + std::to_string(config.units.size()) + "]";
                // Json iterates object keys in sorted order, so the number in `place` counts ids
                // alphabetically, not as written in the file.
                if (!ReadPatch(behaviour, place, patch, why)) {
                    return fail(why);
                }
                // Stored unmerged, because the entry does not say which format it belongs to; it
                // also makes the order of "formats" and "units" irrelevant.
                config.units[unit] = patch;
            }
        } else {
            return fail(key + ": unknown key (initializeSeconds, scriptedUser, formats, units)");
        }
    }
    out = std::move(config);
    return true;
}

}  // namespace engine
