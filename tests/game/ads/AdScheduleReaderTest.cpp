/*
 * Drives ReadAdSchedule with small XML texts built in place and compares what comes back, either a
 * filled AdSchedule or an error text. Tests of accepted input go through Read, which reports a
 * refusal itself and still hands back a schedule, while tests of refused or damaged input call
 * ReadAdSchedule directly to see the error. Root and Entry supply the repeated markup around the
 * part under test. The tests share no variables, so they can run in any order.
 */
#include "game/ads/AdScheduleReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace game {
namespace {

using T = AdvertisementType;

// A refused text is reported with its error and XML, then an empty schedule is returned so the
// caller can continue. Callers that index into a list therefore check its size with ASSERT first
// where an empty one would be read out of bounds.
AdSchedule Read(const std::string& xml) {
    AdScheduleReadResult r = ReadAdSchedule(xml);
    // EXPECT, not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a schedule.
    EXPECT_TRUE(r.schedule.has_value()) << r.error << "\n" << xml;
    return r.schedule ? *r.schedule : AdSchedule{};
}

std::string Root(const std::string& body) {
    return "<TavoNumbers_SERVER>" + body + "</TavoNumbers_SERVER>";
}

// Written on a single line so that it does not shift the line numbers expected in the error cases.
// The network name goes in as given, including odd case or a trailing space.
std::string Entry(const std::string& network, int percentage) {
    return "<AdvertisementType Name=\"" + network + "\"><Percentage>" + std::to_string(percentage) +
           "</Percentage></AdvertisementType>";
}

TEST(AdScheduleReaderTest, WithoutFailureStackTheDefaultStackApplies) {
    // The text has an event but no FailureStack. The network of the event does not influence the
    // stack, and the vector comparison fixes the order of the defaults as well as their number.
    AdSchedule s = Read(
        Root("<Advertisement Name=\"GameFail\">" + Entry("AppLovin", 100) + "</Advertisement>"));
    EXPECT_EQ(s.failureStack,
              (std::vector<T>{T::Vungle, T::UnityAd, T::AppLovin, T::AdColony, T::Admob}));
    EXPECT_FALSE(s.failureStackFromFile);
}

TEST(AdScheduleReaderTest, FailureStackHasASlotPerChildNodeWithNoneSlotsLast) {
    AdSchedule s = Read(Root(
        "<FailureStack><AdvertisementType Name=\"AppLovin\"/><!-- spare -->"
        "<AdvertisementType Name=\"UnityAd\"/><AdvertisementType Name=\"Admob\"/></FailureStack>"));
    // The section has four child nodes, one of them the comment in second place. That gives four
    // slots, with the three networks moved up in file order and the slot of the comment left as
    // NONE at the end.
    EXPECT_EQ(s.failureStack, (std::vector<T>{T::AppLovin, T::UnityAd, T::Admob, T::NONE}));
    EXPECT_TRUE(s.failureStackFromFile);

    // Every FailureStack of the document adds to the one stack, found at any depth.
    AdSchedule two =
        Read(Root("<FailureStack><AdvertisementType Name=\"Vungle\"/></FailureStack>"
                  "<Deeper><FailureStack><AdvertisementType Name=\"AppLovin\"/>"
                  "<Note/></FailureStack></Deeper>"));
    // One child in the first stack and two in the nested one make three slots. Note names no
    // network, so its slot is the NONE.
    EXPECT_EQ(two.failureStack, (std::vector<T>{T::Vungle, T::AppLovin, T::NONE}));

    // Children that are not network entries only: the default stack.
    AdSchedule none = Read(Root("<FailureStack><!-- none yet --></FailureStack>"));
    // The comment would count for one slot, but without a single network the result is not a stack
    // of one NONE: the flag stays false and the five defaults return.
    EXPECT_FALSE(none.failureStackFromFile);
    EXPECT_EQ(none.failureStack.size(), 5u);
}

TEST(AdScheduleReaderTest, EventAndNetworkWordsAreMatchedWithoutRegardToCase) {
    // Only letter case is forgiven. A space inside or after the word makes it another word, and an
    // unmatched event is read as Default instead of being refused.
    const std::pair<const char*, AdvertisementEventType> events[] = {
        {"GameComplete", AdvertisementEventType::GameComplete},
        {"gamecomplete", AdvertisementEventType::GameComplete},
        {"GAMECOMPLETE", AdvertisementEventType::GameComplete},
        {"gAmEcOmPlEtE", AdvertisementEventType::GameComplete},
        {"GameComplete ", AdvertisementEventType::Default},
        {"Game Complete", AdvertisementEventType::Default},
        {"Level", AdvertisementEventType::Default},
    };
    for (auto [word, expected] : events) {
        AdSchedule s = Read(Root(std::string("<Advertisement Name=\"") + word + "\">" +
                                 Entry("Admob", 1) + "</Advertisement>"));
        ASSERT_EQ(s.events.size(), 1u);
        EXPECT_EQ(s.events[0].DefinedName, expected) << word;
        // The raw name keeps the spelling of the file, trailing space included, even where the
        // type fell back to Default.
        EXPECT_EQ(s.events[0].RawName, word);
    }
    // An unmatched network becomes Admob, not NONE, which only the word None yields here. UnityAds
    // shows that one letter too many is enough to miss UnityAd.
    const std::pair<const char*, T> networks[] = {
        {"AppLovin", T::AppLovin}, {"applovin", T::AppLovin}, {"None", T::NONE},
        {"ICONAD", T::IconAd},     {"AppLovin ", T::Admob},   {"UnityAds", T::Admob},
    };
    for (auto [word, expected] : networks) {
        AdSchedule s =
            Read(Root("<Advertisement Name=\"GameFail\">" + Entry(word, 1) + "</Advertisement>"));
        // The quotes in the message make a trailing space visible when the check fails.
        EXPECT_EQ(s.events[0].Advertisements[0].Type, expected) << '"' << word << '"';
        EXPECT_EQ(s.events[0].Advertisements[0].RawType, word);
    }
}

TEST(AdScheduleReaderTest, EventsKeepFileOrderAndAnAbsentOrBadSkipCountIsZeroWithANote) {
    // One event for each state of SkipCount: a number with spaces around it, a word, and none at
    // all. The element between the two networks of the first event is passed over, so Vungle lands
    // at index 1.
    AdSchedule s = Read(Root("<Advertisement Name=\"GameFail\"><SkipCount> 3 </SkipCount>" +
                             Entry("AppLovin", 60) + "<Other/>" + Entry("Vungle", 40) +
                             "</Advertisement>"
                             "<Advertisement Name=\"GameStart\"><SkipCount>two</SkipCount>" +
                             Entry("AppLovin", 1) +
                             "</Advertisement>"
                             "<Advertisement Name=\"GamePause\">" +
                             Entry("AppLovin", 1) + "</Advertisement>"));
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].SkipCount, 3);
    ASSERT_EQ(s.events[0].Advertisements.size(), 2u);
    EXPECT_EQ(s.events[0].Advertisements[1].Percentage, 40);
    // skipCountNotes runs parallel to events, and an empty note means the count was read. The note
    // is what tells a real 0 from one that stands in for a bad or absent count. Unlike a bad
    // Percentage, neither refuses the schedule.
    EXPECT_TRUE(s.skipCountNotes[0].empty());
    EXPECT_EQ(s.events[1].SkipCount, 0);
    EXPECT_NE(s.skipCountNotes[1].find("not a whole number"), std::string::npos);
    EXPECT_EQ(s.events[2].SkipCount, 0);
    EXPECT_NE(s.skipCountNotes[2].find("no SkipCount"), std::string::npos);
}

TEST(AdScheduleReaderTest, AttributesAreTakenAsTheirEscapedMarkupText) {
    AdSchedule s =
        Read(Root("<ApplicationBrandName Value=\"Fields &amp; Farms\"/><ApplicationBrandName "
                  "Value=\"Second\"/>"
                  "<AdvertisementIcons><DelayPerAd Value=\"4.5\"/><Icons>"
                  "<First><Icon Value=\"https://i.example/a.png?x=1&amp;y=2\"/><PlayStoreURL "
                  "Value=\"https://s.example/a\"/></First>"
                  "<!-- between icons -->"
                  "<Any><Wrapped><Icon Value=\"https://i.example/b.png\"/></Wrapped><PlayStoreURL "
                  "Value=\"https://s.example/b\"/></Any>"
                  "</Icons></AdvertisementIcons>"));
    EXPECT_EQ(s.brandName, "Fields &amp; Farms");  // the first one
    ASSERT_TRUE(s.hasIcons);
    // The steps follow the file: the delay is step 0 and the whole Icons block is step 1, holding
    // both icons. The comment between them does not become an icon.
    ASSERT_EQ(s.iconSteps.size(), 2u);
    EXPECT_TRUE(s.iconSteps[0].isDelay);
    EXPECT_EQ(s.iconSteps[0].delayText, "4.5");
    EXPECT_FLOAT_EQ(s.iconSteps[0].delay, 4.5f);
    ASSERT_EQ(s.iconSteps[1].icons.size(), 2u);
    EXPECT_EQ(s.iconSteps[1].icons[0].IconURL, "https://i.example/a.png?x=1&amp;y=2");
    // This Icon sits one level deeper, inside Wrapped, and is still paired with the PlayStoreURL
    // of the same child of Icons. The names of those children do not matter.
    EXPECT_EQ(s.iconSteps[1].icons[1].IconURL, "https://i.example/b.png");
    EXPECT_EQ(s.iconSteps[1].icons[1].PlayStoreURL, "https://s.example/b");
}

TEST(AdScheduleReaderTest, IdentifiersComeFromTheLastEntryOfANetworkAndItsFirstKey) {
    // Two opposite rules meet here. Among entries of one network the last replaces the earlier
    // ones whole, without merging their keys; among equal keys inside that entry the first wins,
    // so 2222222222222222 beats 3333333333333333.
    AdSchedule s = Read(Root(
        "<AdvertisementIDs><AdvertisementID Name=\"AppLovin\">"
        "<AdvertisementIDName "
        "Name=\"AppLovinBannerAdUnitID\"><Value>1111111111111111</Value></AdvertisementIDName>"
        "</AdvertisementID></AdvertisementIDs>"
        "<AdvertisementIDs><AdvertisementID Name=\"AppLovin\">"
        "<AdvertisementIDName "
        "Name=\"AppLovinInterstitialAdUnitID\"><Value>2222222222222222</Value></"
        "AdvertisementIDName>"
        "<AdvertisementIDName "
        "Name=\"AppLovinInterstitialAdUnitID\"><Value>3333333333333333</Value></"
        "AdvertisementIDName>"
        "<AdvertisementIDName "
        "Name=\"AppLovinRewardedAdUnitID\"><Value></Value></AdvertisementIDName>"
        "</AdvertisementID>"
        "<AdvertisementID Name=\"applovin\"><AdvertisementIDName Name=\"AppLovinAppOpenAdUnitID\">"
        "<Value>4444444444444444</Value></AdvertisementIDName></AdvertisementID>"
        "<AdvertisementID Name=\"Chartboost\"><AdvertisementIDName Name=\"AppID\"><Value>cb</Value>"
        "</AdvertisementIDName></AdvertisementID>"
        "</AdvertisementIDs>"));
    EXPECT_TRUE(s.hasIdentifiers);
    // The banner key is in an earlier AppLovin entry only, the rewarded value is empty, the
    // lower-case network name is another network: none of them gives a value.
    ASSERT_EQ(s.identifiers.size(), 1u);
    // Compares which setting the identifier refers to, not the text stored in it. The Chartboost
    // key yields no identifier either, which the size of 1 above also covers.
    EXPECT_EQ(s.identifiers[0].setting, &ZEKTSettings::APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID);
    EXPECT_EQ(s.identifiers[0].value, "2222222222222222");
}

TEST(AdScheduleReaderTest, DialoguesComeFromTheLastSectionOfEachKind) {
    // The two update sections differ in every field, so a mix of old and new values would show.
    // The live version is read from a Value attribute, the information version from element text.
    AdSchedule s = Read(
        Root("<UpdateVersionDialogue><SkipCount>1</SkipCount><Text>old</Text><LiveVersion "
             "Value=\"1.1\"/></UpdateVersionDialogue>"
             "<UpdateVersionDialogue><SkipCount>3</SkipCount><Text>Update!</Text><LiveVersion "
             "Value=\"2.5\"/></UpdateVersionDialogue>"
             "<InformationDialogue><Text>News</Text><Heading>Hello</"
             "Heading><InformationVersion>1.5</InformationVersion></InformationDialogue>"
             "<PrivacyDialogue><Text>Ads use "
             "ids</Text><PrivacyURL>https://p.example/privacy</PrivacyURL></PrivacyDialogue>"));
    ASSERT_TRUE(s.updateDialogue);
    EXPECT_EQ(s.updateDialogue->Text, "Update!");
    EXPECT_EQ(s.updateDialogue->SkipCount, 3);
    EXPECT_FLOAT_EQ(s.updateDialogue->LiveVersion, 2.5f);
    ASSERT_TRUE(s.informationDialogue);
    EXPECT_EQ(s.informationDialogue->Heading, "Hello");
    EXPECT_FLOAT_EQ(s.informationDialogue->InformationVersion, 1.5f);
    ASSERT_TRUE(s.privacyDialogue);
    EXPECT_EQ(s.privacyDialogue->PrivacyURL, "https://p.example/privacy");

    // The last update section decides: without LiveVersion the dialogue is not set.
    AdSchedule unset =
        Read(Root("<UpdateVersionDialogue><SkipCount>1</SkipCount><Text>a</Text><LiveVersion "
                  "Value=\"2\"/></UpdateVersionDialogue>"
                  "<UpdateVersionDialogue><Text>b</Text></UpdateVersionDialogue>"));
    // The flag records that a section exists, the optional that it gave a dialogue. There is no
    // return to the earlier complete section, and the missing SkipCount is no error here, though
    // it is one when LiveVersion is present.
    EXPECT_TRUE(unset.hasUpdateDialogue);
    EXPECT_FALSE(unset.updateDialogue);
}

TEST(AdScheduleReaderTest, FileErrorsRefuseTheScheduleAndNameTheLine) {
    struct Case {
        std::string xml;
        std::string expected;  // start of the error
    };
    // A valid network entry, so that a case using it is refused for its own fault and not for lack
    // of a network.
    const std::string ok = Entry("AppLovin", 1);
    const Case cases[] = {
        {"<TavoNumbers_SERVER>\n<Advertisement Name=\"GameFail\">", "line 2: not well-formed XML"},
        {"", "line 1: not well-formed XML"},
        {Root("\n<Advertisement>" + ok + "</Advertisement>"),
         "line 2: Advertisement: the attribute Name is missing"},
        {Root("<Advertisement Name=\"GameFail\">\n<AdvertisementType "
              "Name=\"AppLovin\"/></Advertisement>"),
         "line 2: Advertisement \"GameFail\" network \"AppLovin\": the child Percentage is "
         "missing"},
        {Root("<Advertisement Name=\"GameFail\"><AdvertisementType "
              "Name=\"AppLovin\">\n<Percentage>half</Percentage>"
              "</AdvertisementType></Advertisement>"),
         "line 2: Advertisement \"GameFail\" network \"AppLovin\": Percentage \"half\" is not a "
         "whole number"},
        {Root("<Advertisement Name=\"GameFail\"><AdvertisementType "
              "Name=\"AppLovin\"><Percentage>-5</Percentage>"
              "</AdvertisementType></Advertisement>"),
         "line 1: Advertisement \"GameFail\" network \"AppLovin\": Percentage must be 0 or more"},
        {Root("<Advertisement Name=\"GameFail\">" + ok +
              "</Advertisement>\n<Advertisement Name=\"GameStart\">"
              "<SkipCount>1</SkipCount></Advertisement>"),
         "line 2: Advertisement \"GameStart\": no AdvertisementType child"},
        {Root("<AdvertisementType "
              "Name=\"AppLovin\"/><FailureStack><AdvertisementType/></FailureStack>"),
         "line 1: FailureStack AdvertisementType: the attribute Name is missing"},
        {Root("<AdShowDelay Value=\"soon\"/>"),
         "line 1: AdShowDelay: Value \"soon\" is not a number"},
        {Root("<AdvertisementIcons><DelayPerAd Value=\"1s\"/></AdvertisementIcons>"),
         "line 1: DelayPerAd: Value \"1s\" is not a number"},
        {Root("<AdvertisementIcons><Icons><A><Icon Value=\"x\"/></A></Icons></AdvertisementIcons>"),
         "line 1: icon 1 of Icons: an element PlayStoreURL is missing"},
        {Root("<AdvertisementIDs><AdvertisementID><AdvertisementIDName "
              "Name=\"k\"/></AdvertisementID></AdvertisementIDs>"),
         "line 1: AdvertisementID: the attribute Name is missing"},
        {Root("<UpdateVersionDialogue><Text>t</Text><LiveVersion "
              "Value=\"2\"/></UpdateVersionDialogue>"),
         "line 1: UpdateVersionDialogue: the child SkipCount is missing"},
        {Root("<UpdateVersionDialogue><SkipCount>0</SkipCount><Text>t</Text><LiveVersion "
              "Value=\"v2\"/>"
              "</UpdateVersionDialogue>"),
         "line 1: LiveVersion: Value \"v2\" is not a number"},
        {Root("<InformationDialogue><Text>t</Text><InformationVersion>1</InformationVersion></"
              "InformationDialogue>"),
         "line 1: InformationDialogue: the child Heading is missing"},
        {Root("<PrivacyDialogue><Text>t</Text></PrivacyDialogue>"),
         "line 1: PrivacyDialogue: the child PrivacyURL is missing"},
    };
    for (const Case& c : cases) {
        AdScheduleReadResult r = ReadAdSchedule(c.xml);
        EXPECT_FALSE(r.schedule.has_value()) << c.xml;
        // Searching backwards from position 0 can match only at the start, so 0 means the error
        // begins with the expected text. Whatever follows it is free to change.
        EXPECT_EQ(r.error.rfind(c.expected, 0), 0u) << "got: " << r.error << "\nfor: " << c.xml;
    }
}

TEST(AdScheduleReaderTest, BuiltInScheduleReadsAsItsFourEvents) {
    // The built-in text passes through the same reader as any other, so a change that makes it
    // unreadable fails here.
    AdSchedule s = Read(BuiltInAdScheduleText());
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].DefinedName, AdvertisementEventType::GameComplete);
    EXPECT_EQ(s.events[2].DefinedName, AdvertisementEventType::PlayButtonPress);
    EXPECT_EQ(s.events[2].Advertisements[0].Type, T::Chartboost);
    EXPECT_EQ(s.events[3].Advertisements[1].Type, T::Admob);
    EXPECT_FALSE(s.failureStackFromFile);
    EXPECT_FALSE(s.hasIcons);
    EXPECT_FALSE(s.hasIdentifiers);
}

// Bytes in, schedule or error out: whatever the input. The fuzz target drives the same entry.
TEST(AdScheduleReaderTest, MalformedInputGivesAScheduleOrAnErrorNeverACrash) {
    // The explicit length keeps the three null bytes, since a plain literal would end at the first
    // one. The rest covers cut-off tags, two roots, an external entity, markup inside CDATA and a
    // character reference out of range.
    std::vector<std::string> inputs = {
        std::string("\0\0\0", 3),
        "<",
        "<<<>>>",
        "<a",
        "<a/><b/>",
        "\xEF\xBB\xBF",
        "\xFF\xFE<\0a\0/\0>\0",
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
        "<x><![CDATA[<Advertisement>]]></x>",
        "<?xml version=\"1.0\"?>",
        "<x>&#xFFFFFFFF;</x>",
        std::string(100000, '<'),
    };
    // Deep nesting that is never closed: code that recursed once per level could run out of stack.
    std::string deep;
    for (int i = 0; i < 200000; ++i) {
        deep += "<FailureStack>";
    }
    inputs.push_back(deep);
    // The same idea with every element closed. This text is well formed, so the depth can reach
    // the code behind the XML parser instead of ending in a syntax error.
    deep.clear();
    for (int i = 0; i < 100000; ++i) {
        deep += "<Advertisement Name=\"GameFail\">";
    }
    deep += Entry("AppLovin", 1);
    for (int i = 0; i < 100000; ++i) {
        deep += "</Advertisement>";
    }
    inputs.push_back(deep);
    // Seeded mutations of a full schedule: flipped, dropped and doubled bytes.
    const std::string full = Root(
        "<ApplicationBrandName Value=\"B\"/><AdShowDelay Value=\"30\"/>"
        "<AdvertisementIcons><DelayPerAd Value=\"2\"/><Icons><I><Icon Value=\"a\"/><PlayStoreURL "
        "Value=\"b\"/></I></Icons>"
        "</AdvertisementIcons><Advertisement Name=\"GameFail\"><SkipCount>1</SkipCount>" +
        Entry("AppLovin", 50) + Entry("IconAd", 50) +
        "</Advertisement><FailureStack><AdvertisementType Name=\"AppLovin\"/></FailureStack>"
        "<AdvertisementIDs><AdvertisementID Name=\"AppLovin\"><AdvertisementIDName "
        "Name=\"AppLovinBannerAdUnitID\">"
        "<Value>v</Value></AdvertisementIDName></AdvertisementID></AdvertisementIDs>"
        "<UpdateVersionDialogue><SkipCount>1</SkipCount><Text>t</Text><LiveVersion "
        "Value=\"2\"/></UpdateVersionDialogue>"
        "<InformationDialogue><Text>t</Text><Heading>h</Heading><InformationVersion>1</"
        "InformationVersion></InformationDialogue>"
        "<PrivacyDialogue><Text>t</Text><PrivacyURL>u</PrivacyURL></PrivacyDialogue>");
    // The fixed seed and the plain remainders make the same mutations on every run, so a failing
    // input can be produced again. The library distributions would not promise equal results
    // across platforms.
    std::mt19937 random(1234);
    for (int i = 0; i < 2000; ++i) {
        std::string m = full;
        // One to four edits per text, each applied to the result of the one before.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            const std::size_t at = random() % m.size();
            switch (random() % 3) {
                case 0:
                    m[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // erase stops at the end of the text, so a count of 8 at the last byte removes
                    // just that byte.
                    m.erase(at, 1 + random() % 8);
                    break;
                default:
                    // substr makes its own copy before the insertion, so a run of up to 16 bytes
                    // can be doubled in place.
                    m.insert(at, m.substr(at, 1 + random() % 16));
            }
            // An erase can take the last bytes away. The next edit takes a remainder by the size,
            // which must not be 0.
            if (m.empty()) {
                m = "<";
            }
        }
        inputs.push_back(m);
    }
    for (const std::string& input : inputs) {
        for (bool collect : {false, true}) {
            AdScheduleReadResult r = ReadAdSchedule(input, collect);
            // Exactly one of the two must be there. A schedule with an empty error compares true
            // with false and passes; both together or neither gives equal sides and fails.
            EXPECT_NE(r.schedule.has_value(), !r.error.empty());
        }
    }
}

}  // namespace
}  // namespace game
