#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdSchedule.h"

namespace game {

// A problem of a schedule file at a line (1-based; 0 when the place is unknown).
struct ScheduleProblem {
    int line = 0;
    bool error = true;       // false: a warning (the ads start-up survives it)
    bool failsRead = false;  // the reader refuses the file for it (else only the lint reports it)
    std::string message;
};

struct AdScheduleReadResult {
    std::optional<AdSchedule> schedule;  // set when the file was read
    std::string error;                   // else the first problem that refuses it: "line 4: ..."
    // With collectProblems: every problem found, in document order, with the warnings only
    // the lint reports: what the reader accepts but the dispatcher then loses (unknown words,
    // duplicate events, skip counts and percentages that do not do what they say, draws that
    // can only land on IconAd, failure stacks through which a network never reaches AppLovin)
    // and escaped characters.
    std::vector<ScheduleProblem> problems;
};

// Reads an ad schedule from its bytes. Total: any input gives a schedule or an error and
// never throws or crashes, so the function is the fuzzing entry of the reader.
//
// Format: elements are found by tag anywhere in the document; the first ApplicationBrandName,
// AdShowDelay and AdvertisementIcons are used, every Advertisement, FailureStack and
// AdvertisementIDs, and the last UpdateVersionDialogue, InformationDialogue and
// PrivacyDialogue. Attributes are taken as their escaped markup text ("&" reads "&amp;");
// a named child is the first child element of that name, taken as its text content.
AdScheduleReadResult ReadAdSchedule(std::string_view bytes, bool collectProblems = false);

// The reader's own schedule, used when neither a stored nor a project schedule exists.
const char* BuiltInAdScheduleText();

}  // namespace game
