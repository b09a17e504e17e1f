/*
 * Turns the bytes of an XML ad schedule into an AdSchedule and, on request, lists what is wrong or
 * doubtful in it by line. A Reader parses the text, indexes the sections by tag, and then lets one
 * step per section fill its part of the schedule. Every complaint goes through Report; the first
 * one that fails the read decides that the caller gets an error instead of a schedule, yet the
 * later steps still run so that one pass can list more problems. The checks on how requests would
 * be dispatched come last, because they compare the events with the failure stack.
 */
#include "game/ads/AdScheduleReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "game/ads/AdText.h"
#include "game/ads/FailoverWalk.h"
#include "game/ads/XmlWalk.h"

namespace game {
namespace {

// The pointer to member names a settings field without needing a settings object. The reader only
// passes it on inside an Identifier; it writes no setting itself.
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
    // Chartboost has no row in the table, so without this early answer its entries would be
    // reported as a network no setting takes.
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
    // The limit counts bytes of the text, not the quotes or dots: 40 bytes are quoted whole, while
    // 41 bytes give the first 40 followed by three dots inside the closing quote.
    constexpr std::size_t kLongest = 40;
    std::string out = "\"";
    out.append(text.substr(0, kLongest));
    if (text.size() > kLongest) {
        out += "...";
    }
    out += "\"";
    return out;
}

// The parser has already decoded entities, and this puts three of them back, so a decoded "a&b"
// becomes "a&amp;b". Quote characters stay as they are. Each input character is looked at once, so
// the & of an inserted entity is not escaped again.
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

// These four are the white space characters of XML; here they mark where the name in an end tag
// stops.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Why a number's text does not read: not written as one, or past what the reader holds.
std::string WhyNotWhole(std::string_view text) {
    // Meant for text that ParseInt has just refused. If it still has the form of a whole number,
    // as 2147483648 has, only its size can be the reason.
    return adtext::LooksLikeInt(text)
               ? " is out of range: whole numbers go from -2147483648 to 2147483647"
               : " is not a whole number";
}
std::string WhyNotNumber(std::string_view text) {
    return adtext::LooksLikeFloat(text) ? " is out of range for a number" : " is not a number";
}

// "A -> B -> C": the networks a failover tries, in order.
std::string Path(const std::vector<AdvertisementType>& networks) {
    std::string out;
    for (AdvertisementType n : networks) {
        out += (out.empty() ? "" : " -> ") + std::string(AdvertisementTypeName(n));
    }
    return out;
}

// What a child node of a FailureStack that is not an AdvertisementType element is.
std::string StrayChild(pugi::xml_node child) {
    // Every kind of node can end up here, not just elements, because each child of a FailureStack
    // takes a slot.
    switch (child.type()) {
        case pugi::node_comment:
            return "a comment";
        case pugi::node_pi:
        case pugi::node_declaration:
            return "a processing instruction";
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return "the text " + Quote(child.value());
        default:
            return std::string("the element <") + child.name() + ">";
    }
}

using xmlwalk::FindInside;
using xmlwalk::InnerText;
using xmlwalk::NextInTree;

// Holds the state of one read and is used once, since Run moves the schedule and the messages out.
// The node handles kept in the index, in usedEvents_ and in firstStack_ point into doc_ and are
// valid only while it lives. The text is held as a view, so the caller's bytes must outlive the
// Reader.
class Reader {
public:
    Reader(std::string_view bytes, bool collect)
        : bytes_(bytes), lines_(bytes), collect_(collect) {}

    // Collect has to come first, as the other steps find their sections through its index. The
    // steps do not stop at a failure; each leaves out what it could not read and carries on.
    AdScheduleReadResult Run() {
        AdScheduleReadResult result;
        // Comments and processing instructions are dropped by the default flags, but
        // ReadFailureStack counts them as slots, so both are asked for here. load_buffer parses
        // its own copy, which leaves bytes_ unchanged for the line lookups and for Malformed.
        const pugi::xml_parse_result parsed =
            doc_.load_buffer(bytes_.data(), bytes_.size(),
                             pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
        if (!parsed) {
            Fail(LineOfOffset(parsed.offset), Malformed(parsed));
        } else if (!doc_.document_element()) {
            // There is no element to point at, so the message goes to the first line.
            Fail(1, "no root element");
        } else {
            Collect();
            ReadBrandAndDelay();
            ReadIcons();
            ReadEvents();
            ReadFailureStack();
            ReadIdentifiers();
            ReadDialogues();
            // These checks yield warnings only, so they are skipped when nobody collects them.
            // They read the finished events and stack, and must run before the schedule is moved
            // into the result below.
            if (collect_) {
                LintDispatch();
            }
        }
        result.problems = std::move(problems_);
        // One failing problem withholds the whole schedule, even when the other sections were read
        // well, so a caller is not handed a partly filled one.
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

    // The parser's complaint, with the element the text holds open where it gave up.
    std::string Malformed(const pugi::xml_parse_result& parsed) const {
        // Builds the message from the original bytes instead of the document, because a failed
        // parse leaves no complete tree to ask. A negative offset is treated as the start of the
        // text.
        const std::string head = "not well-formed XML: ";
        const std::size_t at = parsed.offset < 0 ? 0 : static_cast<std::size_t>(parsed.offset);
        const xmlwalk::OpenAt open = xmlwalk::OpenElementsAt(bytes_, at, lines_);
        auto named = [](const xmlwalk::OpenAt::Element& e) {
            return "<" + e.name + ">, opened at line " + std::to_string(e.line);
        };
        // This status covers two situations, told apart by the bytes before the offset. If they
        // are "</", an end tag has the wrong name: for <a><b></a> with the offset at 8, bytes 6
        // and 7 are "</", the name read is "a", and the message says that </a> does not close <b>.
        // Otherwise, with an element still open, the message says that the text ended too early.
        if (parsed.status == pugi::status_end_element_mismatch) {
            if (at >= 2 && at <= bytes_.size() && bytes_.substr(at - 2, 2) == "</") {
                // The name ends at white space, at '>', at the end of the text or after 40 bytes,
                // so a tag that is never closed cannot pull the rest of the file into the message.
                std::size_t end = at;
                while (end < bytes_.size() && end - at < 40 && !IsBlank(bytes_[end]) &&
                       bytes_[end] != '>') {
                    ++end;
                }
                return head + "the end tag </" + std::string(bytes_.substr(at, end - at)) + ">" +
                       (open.element ? " does not close " + named(*open.element)
                                     : " closes no element");
            }
            if (open.element) {
                return head + "the file ends with " + named(*open.element) + ", still open";
            }
        }
        // For the other errors the parser's own description is kept, and a place is added. An
        // unfinished start tag is preferred to the enclosing element, as it is the closer of the
        // two.
        std::string out = head + parsed.description();
        if (open.startTag) {
            out += ", in the start tag of <" + open.startTag->name + "> at line " +
                   std::to_string(open.startTag->line);
        } else if (open.element) {
            out += ", inside " + named(*open.element);
        }
        return out;
    }

    int LineOf(pugi::xml_node node) const { return LineOfOffset(node.offset_debug()); }

    // The single way out for messages. firstError_ keeps the first failure in the order of the
    // reading steps, not of the lines: a bad icon is reported before a bad event even if it stands
    // lower in the file. The message is copied into firstError_ before it is moved into the list,
    // so the two blocks cannot change places. Without collection, only that first failure is kept.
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
    void LintWarning(pugi::xml_node at, std::string message) {
        Report(LineOf(at), false, false, std::move(message));
    }

    // The attribute's escaped markup text, or nothing when absent.
    std::optional<std::string> Attribute(pugi::xml_node node, const char* name) {
        // An absent attribute gives nothing, while a present but empty one gives an empty string;
        // callers rely on the difference.
        pugi::xml_attribute a = node.attribute(name);
        if (!a) {
            return std::nullopt;
        }
        std::string escaped = Escape(a.value());
        // Escape only ever lengthens a text, so a different length means that something was
        // replaced. "a&b" has 3 bytes and its escaped form 7.
        if (collect_ && escaped.size() != std::string_view(a.value()).size()) {
            LintWarning(node, std::string(node.name()) + " attribute " + name +
                                  " holds &, < or >; it is read as its markup text " +
                                  Quote(escaped));
        }
        return escaped;
    }

    // Only absence is a failure here; an empty value is passed on. The caller still gets control
    // back, usually to skip the element and look at the next one.
    std::optional<std::string> RequiredAttribute(pugi::xml_node node, const char* name,
                                                 const std::string& what) {
        std::optional<std::string> value = Attribute(node, name);
        if (!value) {
            Fail(node, what + ": the attribute " + name + " is missing");
        }
        return value;
    }

    // Looks at direct children only and takes the first with that name. A missing child has no
    // line of its own, so the message points at the parent.
    std::optional<std::string> RequiredChildText(pugi::xml_node node, const char* name,
                                                 const std::string& what) {
        pugi::xml_node child = node.child(name);
        if (!child) {
            Fail(node, what + ": the child " + name + " is missing");
            return std::nullopt;
        }
        return InnerText(child);
    }

    // A missing child was already reported by RequiredChildText, so returning quietly avoids a
    // second message. Text that is no number is reported at the child's own line, which is why the
    // child is looked up again.
    std::optional<float> RequiredChildFloat(pugi::xml_node node, const char* name,
                                            const std::string& what) {
        std::optional<std::string> text = RequiredChildText(node, name, what);
        if (!text) {
            return std::nullopt;
        }
        std::optional<float> value = adtext::ParseFloat(*text);
        if (!value) {
            Fail(node.child(name), what + ": " + name + " " + Quote(*text) + WhyNotNumber(*text));
        }
        return value;
    }

    // Follows the same pattern as RequiredChildFloat, but a fraction or a value outside the 32-bit
    // range fails the read.
    std::optional<int> RequiredChildInt(pugi::xml_node node, const char* name,
                                        const std::string& what) {
        std::optional<std::string> text = RequiredChildText(node, name, what);
        if (!text) {
            return std::nullopt;
        }
        std::optional<int> value = adtext::ParseInt(*text);
        if (!value) {
            Fail(node.child(name), what + ": " + name + " " + Quote(*text) + WhyNotWhole(*text));
        }
        return value;
    }

    // Walks the whole tree instead of the root's children, so a section is found at whatever depth
    // it stands. Names are compared exactly, including case. The lists keep the order of the walk,
    // which gives First and Last their meaning.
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
    // The lookup creates an empty list for a tag the document lacks, so callers can loop without a
    // test; that is also why this is not const. References into a std::map stay valid when other
    // tags are added.
    const std::vector<pugi::xml_node>& All(const char* tag) { return byTag_[tag]; }
    // Used for the brand, the delay and the icons, where an earlier duplicate wins. A null node,
    // which tests false, stands for "none".
    pugi::xml_node First(const char* tag) {
        const auto& all = All(tag);
        return all.empty() ? pugi::xml_node() : all.front();
    }
    // Used for the dialogues, where a later duplicate wins.
    pugi::xml_node Last(const char* tag) {
        const auto& all = All(tag);
        return all.empty() ? pugi::xml_node() : all.back();
    }

    // Both elements are optional. A brand without Value only earns a warning, and a delay that is
    // absent or empty leaves adShowDelay unset. A delay whose text is not empty and not a number
    // fails the read.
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
                    Fail(delay, "AdShowDelay: Value " + Quote(*text) + WhyNotNumber(*text));
                }
            }
        }
    }

    // Records the section as a sequence of steps instead of one merged result, because a later
    // delay or list overrides an earlier one when the steps are applied in order. A section
    // without usable children still sets hasIcons.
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
                    Fail(child, "DelayPerAd: Value " + Quote(*text) + WhyNotNumber(*text));
                    continue;
                }
                AdSchedule::IconsStep step;
                step.isDelay = true;
                step.delayText = *text;
                step.delay = *seconds;
                schedule_.iconSteps.push_back(std::move(step));
            } else if (name == "Icons") {
                // An Icons element without icons still adds a step, whose empty list replaces the
                // earlier one.
                AdSchedule::IconsStep step;
                int index = 0;
                for (pugi::xml_node icon : child.children()) {
                    if (icon.type() != pugi::node_element) {
                        continue;  // comments and text between icons are not icons
                    }
                    // Counts from 1 and includes icons that are refused below, so the number in a
                    // message matches the icon's position in the file. Any child element counts as
                    // an icon, whatever its name.
                    ++index;
                    const std::string what = "icon " + std::to_string(index) + " of Icons";
                    pugi::xml_node picture = FindInside(icon, "Icon");
                    pugi::xml_node store = FindInside(icon, "PlayStoreURL");
                    if (!picture || !store) {
                        // When both elements are missing, only Icon is named.
                        Fail(icon, what + ": an element " + (picture ? "PlayStoreURL" : "Icon") +
                                       " is missing");
                        continue;
                    }
                    // Both attributes are read before either is tested, so an icon lacking both
                    // gets two messages. It is added only when both are present.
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

    // Reads every event into the schedule, including unknown and repeated ones. Only the first of
    // each known type is also noted in usedEvents_, which limits the dispatch checks to events
    // that can answer a request.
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
            bool used = false;
            // The unknown words must be tested first. They all become Default, so if they reached
            // the emplace below, two different misspelt events would be reported as repeats of
            // each other. The emplace keeps the existing entry, so a third repeat still refers to
            // the first line.
            if (!IsKnownAdvertisementEventWord(*word)) {
                LintWarning(node, what +
                                      ": not an event word; the event becomes Default, which the "
                                      "game never raises, so it never shows an ad");
            } else if (auto [it, isNew] = firstLine.emplace(event.DefinedName, LineOf(node));
                       !isNew) {
                LintWarning(node,
                            what + ": the same event as line " + std::to_string(it->second) +
                                "; only the first one is used, so this one never shows an ad");
            } else {
                used = true;
            }

            // Filled whether or not problems are collected, since it is stored with the schedule.
            // It stays empty when the count was read.
            std::string skipNote;
            if (pugi::xml_node skip = node.child("SkipCount")) {
                const std::string text = InnerText(skip);
                if (std::optional<int> count = adtext::ParseInt(text)) {
                    event.SkipCount = *count;
                    if (*count < 0) {
                        LintWarning(skip, what + ": SkipCount " + std::to_string(*count) +
                                              " is negative; it skips no request, as 0 does");
                    }
                } else {
                    // Unlike a bad Percentage, a bad SkipCount does not fail the read; the event
                    // keeps its initial count.
                    skipNote = "SkipCount " + Quote(text) + " of event " + *word +
                               WhyNotWhole(text) + "; the skip count is 0";
                    LintWarning(skip, what + ": SkipCount " + Quote(text) + WhyNotWhole(text) +
                                          "; the reader uses 0, so no request is skipped");
                }
            } else {
                skipNote = "Event " + *word + " has no SkipCount; the skip count is 0";
            }

            // Runs parallel to event.Advertisements: both grow together below, and refused entries
            // enter neither. LintDispatch depends on this to point from entry i to its element.
            std::vector<pugi::xml_node> entryNodes;
            for (pugi::xml_node entry : node.children("AdvertisementType")) {
                std::optional<std::string> network =
                    RequiredAttribute(entry, "Name", what + " AdvertisementType");
                if (!network) {
                    continue;
                }
                const std::string entryWhat = what + " network " + Quote(*network);
                if (!IsKnownAdvertisementTypeWord(*network)) {
                    LintWarning(entry, entryWhat +
                                           ": not a network word; it becomes Admob, which never "
                                           "shows an ad and passes the request on");
                }
                std::optional<int> percentage = RequiredChildInt(entry, "Percentage", entryWhat);
                if (!percentage) {
                    continue;
                }
                // Zero is allowed and gives the entry no share of the draw. Refusing negative
                // weights keeps the running sum of the draw from ever going down.
                if (*percentage < 0) {
                    Fail(entry.child("Percentage"), entryWhat + ": Percentage must be 0 or more");
                    continue;
                }
                AdvertisementInfo info;
                info.Type = AdvertisementTypeFromWord(*network);
                info.RawType = *network;
                info.Percentage = *percentage;
                event.Advertisements.push_back(std::move(info));
                entryNodes.push_back(entry);
            }
            // Tests the elements and not the list of accepted entries. An event whose entries were
            // all refused has already been reported, and only one without any such child needs
            // this message.
            if (!node.child("AdvertisementType")) {
                Fail(node, what + ": no AdvertisementType child");
                continue;
            }
            if (collect_) {
                LintNestedEntries(node, what);
                bool anyWeight =
                    std::any_of(event.Advertisements.begin(), event.Advertisements.end(),
                                [](const AdvertisementInfo& i) { return i.Percentage > 0; });
                // An empty list is left out because the failures of its entries already explain
                // it.
                if (!anyWeight && !event.Advertisements.empty()) {
                    LintWarning(node,
                                what + ": every Percentage is 0; the event never shows an ad");
                }
            }
            // The size before the push is the index the event is about to get: with two events
            // stored, this one becomes events[2]. Noting it after the push would point one too
            // far.
            if (used) {
                usedEvents_.push_back({schedule_.events.size(), node, std::move(entryNodes)});
            }
            // Events and notes are pushed side by side, so the same index finds both.
            schedule_.events.push_back(std::move(event));
            schedule_.skipCountNotes.push_back(std::move(skipNote));
        }
    }

    // Network entries wrapped in another element inside an event are not read: only the
    // event's own AdvertisementType children are its networks.
    void LintNestedEntries(pugi::xml_node event, const std::string& what) {
        // Visits all descendants of the event and skips its direct children, which ReadEvents has
        // handled.
        for (pugi::xml_node n = event.first_child(); n; n = NextInTree(n, event)) {
            if (n.type() != pugi::node_element || n.parent() == event ||
                std::string_view(n.name()) != "AdvertisementType") {
                continue;
            }
            pugi::xml_node owner = n.parent();
            // Climbs to the nearest enclosing event. The loop ends at the latest at the event
            // itself, as the walk stays below it. An entry that belongs to an inner event is left
            // to that event's own turn, since Collect indexes nested events too.
            while (owner != event && std::string_view(owner.name()) != "Advertisement") {
                owner = owner.parent();
            }
            if (owner != event) {
                continue;  // an event of its own inside this one holds it
            }
            pugi::xml_attribute name = n.attribute("Name");
            LintWarning(n, what + " network " + Quote(name ? Escape(name.value()) : "") +
                               ": inside <" + n.parent().name() +
                               ">, not directly in the event, so the reader skips it and it is "
                               "never drawn");
        }
    }

    // Joins all FailureStack elements into one list. Each child node takes a slot, but the named
    // networks are packed at the front and the remaining slots become NONE. Children in the order
    // comment, Vungle, UnityAd count 3 slots and give Vungle, UnityAd, NONE.
    void ReadFailureStack() {
        std::size_t slots = 0;
        std::vector<AdvertisementType> filled;
        std::vector<pugi::xml_node> stray;
        for (pugi::xml_node stack : All("FailureStack")) {
            // Warnings about the stack as a whole are attached to the first element, even when
            // several were joined.
            firstStack_ = firstStack_ ? firstStack_ : stack;
            for (pugi::xml_node child : stack.children()) {
                ++slots;
                if (child.type() != pugi::node_element ||
                    std::string_view(child.name()) != "AdvertisementType") {
                    stray.push_back(child);
                    continue;
                }
                std::optional<std::string> network =
                    RequiredAttribute(child, "Name", "FailureStack AdvertisementType");
                if (!network) {
                    continue;
                }
                if (!IsKnownAdvertisementTypeWord(*network)) {
                    LintWarning(child, "FailureStack network " + Quote(*network) +
                                           ": not a network word; it becomes Admob, so the "
                                           "network meant here is never tried");
                }
                filled.push_back(AdvertisementTypeFromWord(*network));
            }
        }
        // A stack that names no network counts as absent, so failureStackFromFile stays false and
        // LintDispatch leaves it alone.
        if (filled.empty()) {
            return;  // the default stack stays
        }
        // Copied before the padding, because filled is moved into the schedule while the checks
        // below still need the named networks alone.
        const std::vector<AdvertisementType> named = filled;
        filled.resize(std::max(slots, filled.size()), AdvertisementType::NONE);
        schedule_.failureStack = std::move(filled);
        schedule_.failureStackFromFile = true;
        if (!collect_) {
            return;
        }
        // The empty slots come after every named network: the failover reaches the first of
        // them from the last named network, unless that network is named earlier too.
        const AdvertisementType last = named.back();
        // The failover continues from the first occurrence of a network. With Vungle, AppLovin,
        // Vungle and one empty slot, the last name is found at index 0, so AppLovin follows and
        // the slot is not reached. With Vungle, AppLovin and a slot, AppLovin is found at the last
        // named place and the slot comes next.
        const bool slotReached = std::find(named.begin(), named.end(), last) == named.end() - 1;
        for (pugi::xml_node child : stray) {
            std::string message =
                "FailureStack: " + StrayChild(child) + " takes a slot that stays NONE";
            if (slotReached) {
                message +=
                    std::string(", at the end of the stack: the failover stops there after ") +
                    AdvertisementTypeName(last) + " instead of going on to " +
                    AdvertisementTypeName(named.front());
            } else if (child.type() == pugi::node_element) {
                message += "; the network it was meant to name is not in the stack";
            } else {
                continue;  // a slot the failover never reaches loses nothing
            }
            Report(LineOf(child), false, false, std::move(message));
        }
    }

    // What the dispatcher then does with the events the game raises: draws that cannot
    // happen, and networks whose failover never reaches AppLovin, the only one with ads.
    void LintDispatch() {
        // Gathers each network that some event can really draw, once each. IconAd is kept out,
        // since an icon is placed without asking a network and so has no failover to follow.
        std::vector<AdvertisementType> drawn;
        for (const UsedEvent& used : usedEvents_) {
            const AdvertisementEvent& event = schedule_.events[used.index];
            const std::string what = "Advertisement " + Quote(event.RawName);
            // The draw's ranges: a running sum of the percentages that stays at the end of
            // the 32-bit range once it gets there.
            constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
            // Held in 64 bits so that adding a percentage cannot overflow before the sum is cut
            // back to the limit.
            std::int64_t sum = 0;
            bool iconDrawn = false;
            bool otherDrawn = false;
            for (std::size_t i = 0; i < event.Advertisements.size(); ++i) {
                const AdvertisementInfo& info = event.Advertisements[i];
                const std::string entryWhat = what + " network " + Quote(info.RawType);
                // With weights 2147483600, 100 and 5, the second entry passes the limit and gets a
                // range of 47 instead of 100, which is the "less often" warning. The sum then
                // stands at the limit, so the third gets the "never drawn" warning. A weight of 0
                // triggers neither.
                if (info.Percentage > 0 && sum >= kMost) {
                    LintWarning(used.entries[i],
                                entryWhat +
                                    ": the percentages before it already add up to "
                                    "2147483647, the most the draw can hold, so it is "
                                    "never drawn");
                } else if (sum + info.Percentage > kMost) {
                    LintWarning(used.entries[i],
                                entryWhat +
                                    ": the percentages add up past 2147483647 here, the "
                                    "most the draw can hold, so it is drawn less often "
                                    "than its weight says");
                }
                const std::int64_t start = sum;
                sum = std::min(sum + info.Percentage, kMost);
                // Only an entry that moved the sum has a range a draw can land in, so weights of 0
                // and entries behind a full range do not count as drawn.
                if (sum > start) {
                    if (info.Type == AdvertisementType::IconAd) {
                        iconDrawn = true;
                    } else {
                        otherDrawn = true;
                        if (std::find(drawn.begin(), drawn.end(), info.Type) == drawn.end()) {
                            drawn.push_back(info.Type);
                        }
                    }
                }
            }
            if (sum == 0) {
                continue;  // "every Percentage is 0" says it already
            }
            const bool singleIcon = event.Advertisements.size() == 1 &&
                                    event.Advertisements.front().Type == AdvertisementType::IconAd;
            if (singleIcon || !otherDrawn) {
                LintWarning(used.node,
                            what +
                                ": only IconAd can be drawn; the event places its icon ad but "
                                "never asks a network for an interstitial");
            } else if (iconDrawn && event.SkipCount > 0) {
                LintWarning(used.node,
                            what +
                                ": with a SkipCount, a draw that lands on IconAd starts the "
                                "skip count again instead of drawing again, so that request "
                                "shows no ad");
            }
        }
        if (!schedule_.failureStackFromFile) {
            return;  // the default stack takes every network to AppLovin
        }
        const std::vector<AdvertisementType>& stack = schedule_.failureStack;
        // Without AppLovin in the stack each walk below would fail for the same reason, so one
        // warning replaces one per network. It is left out when AppLovin is the only network
        // drawn.
        if (std::find(stack.begin(), stack.end(), AdvertisementType::AppLovin) == stack.end()) {
            if (std::any_of(drawn.begin(), drawn.end(),
                            [](AdvertisementType t) { return t != AdvertisementType::AppLovin; })) {
                LintWarning(firstStack_,
                            "FailureStack has no AppLovin entry: only AppLovin can show ads, so "
                            "an ad request that draws another network never shows one");
            }
            return;
        }
        for (AdvertisementType network : drawn) {
            if (network == AdvertisementType::AppLovin || network == AdvertisementType::NONE) {
                continue;
            }
            // Having AppLovin in the stack is not enough. With Vungle, UnityAd, Vungle, AppLovin,
            // the entry after Vungle is UnityAd and the one after UnityAd is Vungle, whose first
            // occurrence leads to UnityAd again, so the walk circles without getting there.
            const FailoverWalk walk = FailoverWalk::From(stack, network);
            if (walk.reachesAppLovin) {
                continue;
            }
            std::string message = std::string("FailureStack: a request that draws ") +
                                  AdvertisementTypeName(network) +
                                  " never reaches AppLovin, the only network that shows ads: "
                                  "the failover goes " +
                                  Path(walk.tried);
            message += walk.endsAtEmptySlot ? " and stops"
                                            : " and round again until the failure limit ends it";
            LintWarning(firstStack_, std::move(message));
        }
    }

    // Works in two passes: the first checks every entry and remembers the last one of each
    // network, the second goes through the table and picks values from the remembered entries. The
    // result therefore follows the order of the table and holds at most one value per row.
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
                // Called for its report alone. It covers entries that a later one replaces as
                // well, so a missing Name fails the read even where the value would not be used.
                for (pugi::xml_node id = entry.first_child(); id; id = NextInTree(id, entry)) {
                    if (id.type() == pugi::node_element &&
                        std::string_view(id.name()) == "AdvertisementIDName") {
                        RequiredAttribute(id, "Name", "AdvertisementIDName");
                    }
                }
                // A later entry replaces the earlier one as a whole, also across sections. The two
                // are not merged, so a key given only in the earlier entry is lost.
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
                // Read directly instead of through Attribute, because the first pass has already
                // given any warning about markup. Escaping it here keeps the comparison in the
                // same form as the network names.
                pugi::xml_attribute key = id.attribute("Name");
                if (!key || Escape(key.value()) != row.key) {
                    continue;
                }
                if (pugi::xml_node value = id.child("Value")) {
                    std::string text = InnerText(value);
                    // An empty or missing value adds nothing, so the setting it would replace is
                    // left as it is.
                    if (!text.empty()) {
                        schedule_.identifiers.push_back({row.setting, std::move(text)});
                    }
                }
                break;  // the first entry with the key decides, even when it is empty
            }
        }
    }

    // A dialogue is set only when all its parts were read, never half filled. The parts are read
    // before they are tested together, so each missing one gets its own message.
    void ReadDialogues() {
        if (pugi::xml_node update = Last("UpdateVersionDialogue")) {
            schedule_.hasUpdateDialogue = true;
            // Without LiveVersion the update dialogue is left unset with a warning at most, and
            // its SkipCount and Text are not looked at. hasUpdateDialogue still tells that the
            // element was there. The other two dialogues fail the read when a part is missing.
            if (pugi::xml_node live = update.child("LiveVersion")) {
                std::optional<std::string> text = RequiredAttribute(live, "Value", "LiveVersion");
                std::optional<float> version = text ? adtext::ParseFloat(*text) : std::nullopt;
                // A missing Value was reported by RequiredAttribute; testing text first avoids a
                // second message for it.
                if (text && !version) {
                    Fail(live, "LiveVersion: Value " + Quote(*text) + WhyNotNumber(*text));
                }
                std::optional<int> skip =
                    RequiredChildInt(update, "SkipCount", "UpdateVersionDialogue");
                std::optional<std::string> body =
                    RequiredChildText(update, "Text", "UpdateVersionDialogue");
                if (version && skip && body) {
                    // Filled by position, so this list must keep the order in which the struct
                    // declares its fields.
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
                // Heading goes first although Text is read first. Both are strings, so a swap here
                // or in the struct would still compile and exchange the two.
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
    // Controls warnings and the problem list only; the schedule or error that comes out is the
    // same either way.
    bool collect_;
    // Owns the tree behind every node handle stored in the members below.
    pugi::xml_document doc_;
    std::map<std::string, std::vector<pugi::xml_node>, std::less<>> byTag_;
    AdSchedule schedule_;
    // The events requests are answered from (the first of each known type), for the lint.
    struct UsedEvent {
        // An index and not a pointer, because the vector of events may move its elements while it
        // is still growing.
        std::size_t index;
        pugi::xml_node node;
        std::vector<pugi::xml_node> entries;  // one per entry of the event, in order
    };
    std::vector<UsedEvent> usedEvents_;
    pugi::xml_node firstStack_;
    // In the order the steps reported them, which need not be the order of the lines.
    std::vector<ScheduleProblem> problems_;
    // Empty means the read has not failed. A stored message begins with its line number, so it
    // cannot be mistaken for that.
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
