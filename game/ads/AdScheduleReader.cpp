#include "game/ads/AdScheduleReader.h"

#include <algorithm>
#include <map>
#include "game/ads/AdText.h"
#include "game/ads/XmlWalk.h"

namespace game {
namespace {

struct IdentifierRow {
    const char* network;
    const char* key;
    std::string ZEKTSettings::*setting;
};

// Which identifier of which network replaces which setting. Network names are compared
// exactly, keys too.
const IdentifierRow kIdentifierRows[] = {
    {"AppLovin", "AppLovinBannerAdUnitID", &ZEKTSettings::APPLOVIN_BANNER_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinInterstitialAdUnitID",
     &ZEKTSettings::APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinRewardedAdUnitID", &ZEKTSettings::APPLOVIN_REWARDED_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinAppOpenAdUnitID", &ZEKTSettings::APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID},
    {"FacebookAd", "FacebookBannerPlacementID",
     &ZEKTSettings::FACEBOOK_BANNER_PLACEMENT_ID_ANDROID},
    {"FacebookAd", "FacebookInterPlacementID", &ZEKTSettings::FACEBOOK_INTER_PLACEMENT_ID_ANDROID},
    {"FacebookAd", "FacebookRewardedPlacementID",
     &ZEKTSettings::FACEBOOK_REWARDED_PLACEMENT_ID_ANDROID},
    {"UnityAd", "UnityAds", &ZEKTSettings::UNITY_ADS_ANDROID},
    {"Admob", "AdmobAppID", &ZEKTSettings::AD_APP_ID_ANDROID},
    {"Admob", "AdmobAdUnitAppOpen", &ZEKTSettings::AD_UNIT_ID_APP_OPEN_ANDROID},
    {"Admob", "AdmobAdUnitBannerID", &ZEKTSettings::AD_UNIT_ID_BANNER_ANDROID},
    {"Admob", "AdmobAdUnitInterstetialID", &ZEKTSettings::AD_UNIT_ID_INTERSTETIAL_ANDROID},
    {"Admob", "AdmobAdUnitRewardedID", &ZEKTSettings::AD_UNIT_ID_REWARDED_ANDROID},
    {"Admob", "AdmobAdUnitRewardedInterstetialID",
     &ZEKTSettings::AD_UNIT_ID_REWARDED_INTER_ANDROID},
    {"Admob", "AdmobAdUnitNative", &ZEKTSettings::AD_UNIT_ID_NATIVE_ANDROID},
    {"AdColony", "AdColonyAppID", &ZEKTSettings::ADCOLONY_APP_ID_ANDROID},
    {"AdColony", "AdColonyAppZoneID", &ZEKTSettings::ADCOLONY_APP_ZONE_ID_ANDROID},
    {"Vungle", "VungleAppIDs", &ZEKTSettings::VUNGLE_APP_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceID", &ZEKTSettings::VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceIDBanner",
     &ZEKTSettings::VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceIDRewarded",
     &ZEKTSettings::VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID},
    {"Flurry", "FlurryAPI", &ZEKTSettings::FLURRY_API_ANDROID},
};

// Networks whose identifier entries are read; Chartboost's keys are read and not stored.
bool IsIdentifierNetwork(std::string_view name) {
    if (name == "Chartboost") {
        return true;
    }
    for (const IdentifierRow& row : kIdentifierRows) {
        if (name == row.network) {
            return true;
        }
    }
    return false;
}

// Quoted file text in messages stays short: a broken file can hold anything.
std::string Quote(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string out = "\"";
    out.append(text.substr(0, kLongest));
    if (text.size() > kLongest) {
        out += "...";
    }
    out += "\"";
    return out;
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

using xmlwalk::FindInside;
using xmlwalk::InnerText;
using xmlwalk::NextInTree;

class Reader {
public:
    Reader(std::string_view bytes, bool collect)
        : bytes_(bytes), lines_(bytes), collect_(collect) {}

    AdScheduleReadResult Run() {
        AdScheduleReadResult result;
        const pugi::xml_parse_result parsed =
            doc_.load_buffer(bytes_.data(), bytes_.size(),
                             pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
        if (!parsed) {
            Fail(LineOfOffset(parsed.offset),
                 std::string("not well-formed XML: ") + parsed.description());
        } else if (!doc_.document_element()) {
            Fail(1, "no root element");
        } else {
            Collect();
            ReadBrandAndDelay();
            ReadIcons();
            ReadEvents();
            ReadFailureStack();
            ReadIdentifiers();
            ReadDialogues();
        }
        result.problems = std::move(problems_);
        if (firstError_.empty()) {
            result.schedule = std::move(schedule_);
        } else {
            result.error = std::move(firstError_);
        }
        if (!collect_) {
            result.problems.clear();
        }
        return result;
    }

private:
    int LineOfOffset(std::ptrdiff_t offset) const { return lines_.LineOf(offset); }
    int LineOf(pugi::xml_node node) const { return LineOfOffset(node.offset_debug()); }

    void Report(int line, bool error, bool failsRead, std::string message) {
        if (failsRead && firstError_.empty()) {
            firstError_ = "line " + std::to_string(line) + ": " + message;
        }
        if (collect_) {
            problems_.push_back({line, error, failsRead, std::move(message)});
        }
    }
    void Fail(int line, std::string message) { Report(line, true, true, std::move(message)); }
    void Fail(pugi::xml_node at, std::string message) { Fail(LineOf(at), std::move(message)); }
    void LintError(pugi::xml_node at, std::string message) {
        Report(LineOf(at), true, false, std::move(message));
    }
    void LintWarning(pugi::xml_node at, std::string message) {
        Report(LineOf(at), false, false, std::move(message));
    }

    // The attribute's escaped markup text, or nothing when absent.
    std::optional<std::string> Attribute(pugi::xml_node node, const char* name) {
        pugi::xml_attribute a = node.attribute(name);
        if (!a) {
            return std::nullopt;
        }
        std::string escaped = Escape(a.value());
        if (collect_ && escaped.size() != std::string_view(a.value()).size()) {
            LintWarning(node, std::string(node.name()) + " attribute " + name +
                                  " holds &, < or >; it is read as its markup text " +
                                  Quote(escaped));
        }
        return escaped;
    }

    std::optional<std::string> RequiredAttribute(pugi::xml_node node, const char* name,
                                                 const std::string& what) {
        std::optional<std::string> value = Attribute(node, name);
        if (!value) {
            Fail(node, what + ": the attribute " + name + " is missing");
        }
        return value;
    }

    std::optional<std::string> RequiredChildText(pugi::xml_node node, const char* name,
                                                 const std::string& what) {
        pugi::xml_node child = node.child(name);
        if (!child) {
            Fail(node, what + ": the child " + name + " is missing");
            return std::nullopt;
        }
        return InnerText(child);
    }

    std::optional<float> RequiredChildFloat(pugi::xml_node node, const char* name,
                                            const std::string& what) {
        std::optional<std::string> text = RequiredChildText(node, name, what);
        if (!text) {
            return std::nullopt;
        }
        std::optional<float> value = adtext::ParseFloat(*text);
        if (!value) {
            Fail(node.child(name), what + ": " + name + " " + Quote(*text) + " is not a number");
        }
        return value;
    }

    std::optional<int> RequiredChildInt(pugi::xml_node node, const char* name,
                                        const std::string& what) {
        std::optional<std::string> text = RequiredChildText(node, name, what);
        if (!text) {
            return std::nullopt;
        }
        std::optional<int> value = adtext::ParseInt(*text);
        if (!value) {
            Fail(node.child(name),
                 what + ": " + name + " " + Quote(*text) + " is not a whole number");
        }
        return value;
    }

    void Collect() {
        const pugi::xml_node root = doc_;
        for (pugi::xml_node n = root.first_child(); n; n = NextInTree(n, root)) {
            if (n.type() != pugi::node_element) {
                continue;
            }
            const std::string_view name = n.name();
            if (name == "ApplicationBrandName" || name == "AdShowDelay" ||
                name == "AdvertisementIcons" || name == "Advertisement" || name == "FailureStack" ||
                name == "AdvertisementIDs" || name == "UpdateVersionDialogue" ||
                name == "InformationDialogue" || name == "PrivacyDialogue") {
                byTag_[std::string(name)].push_back(n);
            }
        }
    }
    const std::vector<pugi::xml_node>& All(const char* tag) { return byTag_[tag]; }
    pugi::xml_node First(const char* tag) {
        const auto& all = All(tag);
        return all.empty() ? pugi::xml_node() : all.front();
    }
    pugi::xml_node Last(const char* tag) {
        const auto& all = All(tag);
        return all.empty() ? pugi::xml_node() : all.back();
    }

    void ReadBrandAndDelay() {
        if (pugi::xml_node brand = First("ApplicationBrandName")) {
            if (std::optional<std::string> value = Attribute(brand, "Value")) {
                schedule_.brandName = *value;
            } else {
                LintWarning(brand,
                            "ApplicationBrandName has no attribute Value; the brand name is empty");
            }
        }
        if (pugi::xml_node delay = First("AdShowDelay")) {
            std::optional<std::string> text = Attribute(delay, "Value");
            if (text && !text->empty()) {
                if (std::optional<float> seconds = adtext::ParseFloat(*text)) {
                    schedule_.adShowDelay = *seconds;
                } else {
                    Fail(delay, "AdShowDelay: Value " + Quote(*text) + " is not a number");
                }
            }
        }
    }

    void ReadIcons() {
        pugi::xml_node section = First("AdvertisementIcons");
        if (!section) {
            return;
        }
        schedule_.hasIcons = true;
        for (pugi::xml_node child : section.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const std::string_view name = child.name();
            if (name == "DelayPerAd") {
                std::optional<std::string> text = RequiredAttribute(child, "Value", "DelayPerAd");
                if (!text) {
                    continue;
                }
                std::optional<float> seconds = adtext::ParseFloat(*text);
                if (!seconds) {
                    Fail(child, "DelayPerAd: Value " + Quote(*text) + " is not a number");
                    continue;
                }
                AdSchedule::IconsStep step;
                step.isDelay = true;
                step.delayText = *text;
                step.delay = *seconds;
                schedule_.iconSteps.push_back(std::move(step));
            } else if (name == "Icons") {
                AdSchedule::IconsStep step;
                int index = 0;
                for (pugi::xml_node icon : child.children()) {
                    if (icon.type() != pugi::node_element) {
                        continue;  // comments and text between icons are not icons
                    }
                    ++index;
                    const std::string what = "icon " + std::to_string(index) + " of Icons";
                    pugi::xml_node picture = FindInside(icon, "Icon");
                    pugi::xml_node store = FindInside(icon, "PlayStoreURL");
                    if (!picture || !store) {
                        Fail(icon, what + ": an element " + (picture ? "PlayStoreURL" : "Icon") +
                                       " is missing");
                        continue;
                    }
                    std::optional<std::string> iconUrl =
                        RequiredAttribute(picture, "Value", what + " Icon");
                    std::optional<std::string> storeUrl =
                        RequiredAttribute(store, "Value", what + " PlayStoreURL");
                    if (iconUrl && storeUrl) {
                        step.icons.push_back({*iconUrl, *storeUrl});
                    }
                }
                schedule_.iconSteps.push_back(std::move(step));
            }
        }
    }

    void ReadEvents() {
        std::map<AdvertisementEventType, int> firstLine;
        for (pugi::xml_node node : All("Advertisement")) {
            std::optional<std::string> word = RequiredAttribute(node, "Name", "Advertisement");
            if (!word) {
                continue;
            }
            AdvertisementEvent event;
            event.RawName = *word;
            event.DefinedName = AdvertisementEventTypeFromWord(*word);
            const std::string what = "Advertisement " + Quote(*word);
            if (!IsKnownAdvertisementEventWord(*word)) {
                LintError(
                    node,
                    what + ": not an event word; the event becomes Default and never shows an ad");
            } else if (auto [it, isNew] = firstLine.emplace(event.DefinedName, LineOf(node));
                       !isNew) {
                LintWarning(node, what + ": the same event as line " + std::to_string(it->second) +
                                      "; only the first one is used");
            }

            std::string skipNote;
            if (pugi::xml_node skip = node.child("SkipCount")) {
                const std::string text = InnerText(skip);
                if (std::optional<int> count = adtext::ParseInt(text)) {
                    event.SkipCount = *count;
                } else {
                    skipNote = "SkipCount " + Quote(text) + " of event " + *word +
                               " is not a whole number; the skip count is 0";
                    LintError(skip, what + ": SkipCount " + Quote(text) +
                                        " is not a whole number; the reader uses 0");
                }
            } else {
                skipNote = "Event " + *word + " has no SkipCount; the skip count is 0";
            }

            for (pugi::xml_node entry : node.children("AdvertisementType")) {
                std::optional<std::string> network =
                    RequiredAttribute(entry, "Name", what + " AdvertisementType");
                if (!network) {
                    continue;
                }
                const std::string entryWhat = what + " network " + Quote(*network);
                if (!IsKnownAdvertisementTypeWord(*network)) {
                    LintError(entry, entryWhat + ": not a network word; it becomes Admob");
                }
                std::optional<int> percentage = RequiredChildInt(entry, "Percentage", entryWhat);
                if (!percentage) {
                    continue;
                }
                if (*percentage < 0) {
                    Fail(entry.child("Percentage"), entryWhat + ": Percentage must be 0 or more");
                    continue;
                }
                AdvertisementInfo info;
                info.Type = AdvertisementTypeFromWord(*network);
                info.RawType = *network;
                info.Percentage = *percentage;
                event.Advertisements.push_back(std::move(info));
            }
            if (!node.child("AdvertisementType")) {
                Fail(node, what + ": no AdvertisementType child");
                continue;
            }
            if (collect_) {
                bool anyWeight =
                    std::any_of(event.Advertisements.begin(), event.Advertisements.end(),
                                [](const AdvertisementInfo& i) { return i.Percentage > 0; });
                if (!anyWeight && !event.Advertisements.empty()) {
                    LintWarning(node,
                                what + ": every Percentage is 0; the event never shows an ad");
                }
            }
            schedule_.events.push_back(std::move(event));
            schedule_.skipCountNotes.push_back(std::move(skipNote));
        }
    }

    void ReadFailureStack() {
        std::size_t slots = 0;
        std::vector<AdvertisementType> filled;
        pugi::xml_node firstStack;
        for (pugi::xml_node stack : All("FailureStack")) {
            firstStack = firstStack ? firstStack : stack;
            for (pugi::xml_node child : stack.children()) {
                ++slots;
                if (child.type() != pugi::node_element ||
                    std::string_view(child.name()) != "AdvertisementType") {
                    continue;
                }
                std::optional<std::string> network =
                    RequiredAttribute(child, "Name", "FailureStack AdvertisementType");
                if (!network) {
                    continue;
                }
                if (!IsKnownAdvertisementTypeWord(*network)) {
                    LintError(child, "FailureStack network " + Quote(*network) +
                                         ": not a network word; it becomes Admob");
                }
                filled.push_back(AdvertisementTypeFromWord(*network));
            }
        }
        if (filled.empty()) {
            return;  // the default stack stays
        }
        filled.resize(std::max(slots, filled.size()), AdvertisementType::NONE);
        if (collect_ &&
            std::find(filled.begin(), filled.end(), AdvertisementType::AppLovin) == filled.end()) {
            LintError(firstStack,
                      "FailureStack has no AppLovin entry: only AppLovin can show ads, so an ad "
                      "request that draws another network never shows one");
        }
        schedule_.failureStack = std::move(filled);
        schedule_.failureStackFromFile = true;
    }

    void ReadIdentifiers() {
        const auto& sections = All("AdvertisementIDs");
        schedule_.hasIdentifiers = !sections.empty();
        std::map<std::string, pugi::xml_node, std::less<>> lastOfNetwork;
        for (pugi::xml_node section : sections) {
            for (pugi::xml_node entry : section.children("AdvertisementID")) {
                std::optional<std::string> network =
                    RequiredAttribute(entry, "Name", "AdvertisementID");
                if (!network) {
                    continue;
                }
                if (collect_ && !IsIdentifierNetwork(*network)) {
                    LintWarning(entry,
                                "AdvertisementID " + Quote(*network) +
                                    ": no setting takes identifiers of this network; ignored");
                }
                for (pugi::xml_node id = entry.first_child(); id; id = NextInTree(id, entry)) {
                    if (id.type() == pugi::node_element &&
                        std::string_view(id.name()) == "AdvertisementIDName") {
                        RequiredAttribute(id, "Name", "AdvertisementIDName");
                    }
                }
                lastOfNetwork[*network] = entry;
            }
        }
        for (const IdentifierRow& row : kIdentifierRows) {
            auto it = lastOfNetwork.find(row.network);
            if (it == lastOfNetwork.end()) {
                continue;
            }
            pugi::xml_node entry = it->second;
            for (pugi::xml_node id = entry.first_child(); id; id = NextInTree(id, entry)) {
                if (id.type() != pugi::node_element ||
                    std::string_view(id.name()) != "AdvertisementIDName") {
                    continue;
                }
                pugi::xml_attribute key = id.attribute("Name");
                if (!key || Escape(key.value()) != row.key) {
                    continue;
                }
                if (pugi::xml_node value = id.child("Value")) {
                    std::string text = InnerText(value);
                    if (!text.empty()) {
                        schedule_.identifiers.push_back({row.setting, std::move(text)});
                    }
                }
                break;  // the first entry with the key decides, even when it is empty
            }
        }
    }

    void ReadDialogues() {
        if (pugi::xml_node update = Last("UpdateVersionDialogue")) {
            schedule_.hasUpdateDialogue = true;
            if (pugi::xml_node live = update.child("LiveVersion")) {
                std::optional<std::string> text = RequiredAttribute(live, "Value", "LiveVersion");
                std::optional<float> version = text ? adtext::ParseFloat(*text) : std::nullopt;
                if (text && !version) {
                    Fail(live, "LiveVersion: Value " + Quote(*text) + " is not a number");
                }
                std::optional<int> skip =
                    RequiredChildInt(update, "SkipCount", "UpdateVersionDialogue");
                std::optional<std::string> body =
                    RequiredChildText(update, "Text", "UpdateVersionDialogue");
                if (version && skip && body) {
                    schedule_.updateDialogue = AdSchedule::UpdateDialogue{*body, *skip, *version};
                }
            } else if (collect_) {
                LintWarning(
                    update,
                    "UpdateVersionDialogue has no LiveVersion; the update dialogue is not set");
            }
        }
        if (pugi::xml_node info = Last("InformationDialogue")) {
            std::optional<std::string> text =
                RequiredChildText(info, "Text", "InformationDialogue");
            std::optional<std::string> heading =
                RequiredChildText(info, "Heading", "InformationDialogue");
            std::optional<float> version =
                RequiredChildFloat(info, "InformationVersion", "InformationDialogue");
            if (text && heading && version) {
                schedule_.informationDialogue =
                    AdSchedule::InformationDialogue{*heading, *text, *version};
            }
        }
        if (pugi::xml_node privacy = Last("PrivacyDialogue")) {
            std::optional<std::string> text = RequiredChildText(privacy, "Text", "PrivacyDialogue");
            std::optional<std::string> url =
                RequiredChildText(privacy, "PrivacyURL", "PrivacyDialogue");
            if (text && url) {
                schedule_.privacyDialogue = AdSchedule::PrivacyDialogue{*text, *url};
            }
        }
    }

    std::string_view bytes_;
    xmlwalk::LineIndex lines_;
    bool collect_;
    pugi::xml_document doc_;
    std::map<std::string, std::vector<pugi::xml_node>, std::less<>> byTag_;
    AdSchedule schedule_;
    std::vector<ScheduleProblem> problems_;
    std::string firstError_;
};

}  // namespace

AdScheduleReadResult ReadAdSchedule(std::string_view bytes, bool collectProblems) {
    try {
        return Reader(bytes, collectProblems).Run();
    } catch (const std::bad_alloc&) {
        AdScheduleReadResult result;
        result.error = "line 0: the schedule is too large to read";
        return result;
    }
}

const char* BuiltInAdScheduleText() {
    return "<TavoNumbers_SERVER>"
           "<Advertisement Name=\"GameComplete\"><SkipCount>0</SkipCount>"
           "<AdvertisementType Name=\"UnityAd\"><Percentage>50</Percentage></AdvertisementType>"
           "<AdvertisementType Name=\"Admob\"><Percentage>50</Percentage></AdvertisementType>"
           "</Advertisement>"
           "<Advertisement Name=\"GameFail\">"
           "<AdvertisementType Name=\"UnityAd\"><Percentage>50</Percentage></AdvertisementType>"
           "<AdvertisementType Name=\"Admob\"><Percentage>50</Percentage></AdvertisementType>"
           "</Advertisement>"
           "<Advertisement Name=\"PlayButtonPress\">"
           "<AdvertisementType Name=\"Chartboost\"><Percentage>100</Percentage></AdvertisementType>"
           "</Advertisement>"
           "<Advertisement Name=\"GameplayHome\">"
           "<AdvertisementType Name=\"UnityAd\"><Percentage>50</Percentage></AdvertisementType>"
           "<AdvertisementType Name=\"Admob\"><Percentage>50</Percentage></AdvertisementType>"
           "</Advertisement>"
           "</TavoNumbers_SERVER>";
}

}  // namespace game
