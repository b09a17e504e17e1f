#pragma once

namespace game {

// The steps of the ads start-up that AdInitializer runs once per process: the settings,
// frame pacing and schedule first (Begin; the schedule reader goes on to the brand and
// the identifiers), and, once the identifiers are in, which start-up dialogues are due this
// launch (DecideDialogues). They read and write AdInitializer's process-wide state and
// throw AdStartupError on bad data; AdInitializer catches it in one place.
class AdStartup {
public:
    static void Begin();
    // The update, privacy and information decisions, in that order; without a privacy
    // notice due, the tracking-consent and notifications handlers are made.
    static void DecideDialogues();

private:
    static void DecideUpdateDialogue();
    static void DecidePrivacyDialogue();
    static void DecideInformationDialogue();
};

}  // namespace game
