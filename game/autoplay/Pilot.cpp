/*
 * Plays the levels as a state machine that BeforeFrame advances: StartLevel asks for the scene,
 * FindScene waits for the new hub and builds the plan, Play ticks that plan, and EndLevel records
 * the result and returns to Start. A plan that finishes does not end a level; the complete panel
 * does, while failures and timeouts end it early. Context, hands and plan are made anew for each
 * level, and the context's scene pointers are filled in only once FindScene has found the scene.
 */
#include "game/autoplay/Pilot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleManager.h"
#include "game/autoplay/MissionKind.h"
#include "game/autoplay/PlanBook.h"
#include "game/autoplay/SceneQuery.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/FarmerController.h"
#include "game/gameplay/GamePlayController.h"

namespace game::autoplay {

Pilot::Pilot(Settings settings) : settings_(std::move(settings)) {
    if (settings_.levels.empty()) {
        phase_ = Phase::Done;
    }
}

Pilot::~Pilot() = default;

void Pilot::BeforeFrame(float dt) {
    switch (phase_) {
        case Phase::Start:
            StartLevel();
            break;
        case Phase::Loading:
            // The scene is first looked for on the third frame after the load request, and given
            // up on if it is still missing on frame 601.
            if (++loadingFrames_ >= 3 && FindScene()) {
                // FindScene also returns true after ending the level itself, which has moved the
                // phase back to Start; play must not begin then.
                if (phase_ == Phase::Loading) {
                    phase_ = Phase::Playing;
                    startTime_ = engine::Time::GameTime();
                    guidance_.BeginLevel(current_.index, current_.mission);
                }
            } else if (loadingFrames_ > 600) {
                EndLevel(false, "the scene \"" + settings_.scene + "\" did not load");
            }
            break;
        case Phase::Playing:
            Play(dt);
            break;
        case Phase::Done:
            break;
    }
}

void Pilot::StartLevel() {
    if (next_ >= settings_.levels.size()) {
        phase_ = Phase::Done;
        return;
    }
    current_ = LevelResult{};
    current_.index = settings_.levels[next_++];
    current_.coinsBefore = StoredKeys::Get(StoredKeys::TotalCoins);
    // FindScene compares against this handle so that the previous level's hub, if it is still
    // found while the load is pending, is not taken for the new one.
    oldHub_ = GamePlayController::instance.Get() ? GamePlayController::instance->Owner().Handle()
                                                 : engine::ObjectHandle{};
    if (ctx_) {
        ctx_->hands.ReleaseAll();
    }
    // Replaced before human_ is reset, since the old context holds a raw pointer to the old hand.
    ctx_ = std::make_unique<PilotContext>();
    human_.reset();
    if (settings_.human) {
        // Each level gets its own seed, so its timing does not depend on which levels ran before
        // it: seed 2 and level 5 give 2 * 1000003 + 5 = 2000011.
        human_ = std::make_unique<HumanHand>(
            settings_.humanTiming,
            settings_.seed * 1000003u + static_cast<std::uint64_t>(current_.index));
        ctx_->human = human_.get();
        ctx_->hands.SetHuman(human_.get());
    }
    plan_ = MissionPlan{};
    completeSeen_ = 0.0f;
    realSeconds_ = 0.0;
    // As level selection does: remember the level, then load the farm. An end panel left
    // the clock slowed; its home button puts it back to normal before the menus.
    StoredKeys::Set(StoredKeys::LevelNo, current_.index);
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(settings_.scene);
    loadingFrames_ = 0;
    phase_ = Phase::Loading;
}

bool Pilot::FindScene() {
    auto* hub = engine::World::Current().FindObjectOfType<GamePlayController>();
    if (!hub || hub->Owner().Handle() == oldHub_) {
        return false;
    }
    PilotContext& c = *ctx_;
    c.hub = hub;
    c.farmer = engine::World::Current().FindObjectOfType<FarmerController>();
    c.vehicles = hub->VehiclesController.Get();
    c.levelIndex = current_.index;
    if (!hub->HasSelectedLevel()) {
        EndLevel(false, "the scene has no level " + std::to_string(current_.index));
        return true;
    }
    c.level = &hub->SelectedLevelInfo;
    const MissionKind kind = KindOf(*c.level);
    current_.mission = MissionName(kind);
    std::string why;
    if (!c.farmer || !c.vehicles) {
        EndLevel(false, "the scene has no farmer or vehicle kit");
        return true;
    }
    if (!PlanBook::Build(kind, c, plan_, why)) {
        EndLevel(false, why);
        return true;
    }
    return true;
}

void Pilot::DismissPanels(float realDt) {
    GamePlayController& hub = *ctx_->hub;
    if (human_) {
        // A person answers a panel a moment after it comes up, not on the frame it shows.
        const bool any = SceneQuery::Shown(hub.HelpingArt) || SceneQuery::Shown(hub.Manual) ||
                         SceneQuery::Shown(hub.PausedController);
        // Called with nothing shown too, so that the wait can reset. Until the tap lands no panel
        // is answered; one tap then answers whichever of the three are shown.
        if (!human_->Tap(HumanHand::TapOn::Panel, any, realDt)) {
            return;
        }
    }
    // The start-up question about help, and the manual, are answered as a player who
    // knows the game answers them.
    if (SceneQuery::Shown(hub.HelpingArt)) {
        PlayerHands::PressChild(hub.HelpingArt, "No");
    }
    if (SceneQuery::Shown(hub.Manual)) {
        PlayerHands::PressChild(hub.Manual, "Skip");
    }
    // The timed in-play ad pauses the game; a player resumes it.
    if (SceneQuery::Shown(hub.PausedController)) {
        PlayerHands::PressChild(hub.PausedController, "Resume");
    }
}

void Pilot::Play(float dt) {
    if (phase_ != Phase::Playing) {
        return;
    }
    GamePlayController* hub = ctx_->hub;
    if (!hub || GamePlayController::instance.Get() != hub) {
        EndLevel(false, "the scene changed under the pilot");
        return;
    }
    // Comes before the end checks, so the frame that ends the level is observed too.
    guidance_.Observe(*hub, engine::Time::GameTime() - startTime_);
    if (SceneQuery::Shown(hub->OutOfFuelController)) {
        EndLevel(false, "out of fuel at step \"" + plan_.CurrentName() + "\"");
        return;
    }
    if (SceneQuery::Shown(hub->GameOverController)) {
        EndLevel(false, "time over at step \"" + plan_.CurrentName() + "\"");
        return;
    }
    if (SceneQuery::Shown(hub->GameCompleteController)) {
        // The game-over panel follows the complete panel's own timing; a short look makes
        // sure it is a real completion.
        completeSeen_ += dt;
        // Frames of 0.05 s end the level on the third one, as a sum of 0.1 is not yet past the
        // mark.
        if (completeSeen_ > 0.1f) {
            EndLevel(true, {});
        }
        return;
    }
    realSeconds_ += dt;
    // Counts frame time, because a clock at scale 0 would never reach the game-time limit below;
    // the default timeout gives 480 * 2 + 60 = 1020 s.
    if (realSeconds_ > settings_.levelTimeout * 2.0 + 60.0) {
        EndLevel(false, "the game clock stood still (time scale " +
                            std::to_string(engine::Time::TimeScale()) + ") at step \"" +
                            plan_.CurrentName() + "\"");
        return;
    }
    if (engine::Time::GameTime() - startTime_ > settings_.levelTimeout) {
        EndLevel(false, "not completed in " +
                            std::to_string(static_cast<int>(settings_.levelTimeout)) +
                            " game s, at step \"" + plan_.CurrentName() + "\"");
        return;
    }
    // Steps live in game time: a 0.02 s frame at scale 0.5 gives them 0.01 s, and at scale 0 their
    // clocks stand still. DismissPanels takes the unscaled dt, or a human's reaction time would
    // not run down while the game is paused.
    ctx_->dt = dt * engine::Time::TimeScale();
    ctx_->hands.BeginFrame(ctx_->dt);
    DismissPanels(dt);
    // The limits above still run, so an end panel that never comes fails the level.
    if (plan_.Finished()) {
        return;  // waiting for the end panel
    }
    const std::size_t before = plan_.CurrentIndex();
    const StepResult r = plan_.Tick(*ctx_);
    if (std::getenv("AUTOPLAY_TRACE") && (before != plan_.CurrentIndex() || ctx_->firstTick)) {
        std::fprintf(stderr, "[%.1f] level %d step %zu %s\n", engine::Time::GameTime() - startTime_,
                     current_.index, plan_.CurrentIndex(), plan_.CurrentName().c_str());
    }
    // Prints about once per game second: at 3.01 s with a 0.02 s frame, the remainder 0.01 is
    // below the frame time.
    if (std::getenv("AUTOPLAY_TRACE") && ctx_->Driven() &&
        std::fmod(ctx_->stepSeconds, 1.0f) < ctx_->dt) {
        const VehiclePose p = SceneQuery::PoseOf(*ctx_->Driven());
        std::fprintf(stderr, "  t=%.1f pos=(%.1f %.1f) fwd=(%.2f %.2f) v=%.1f wp=%zu/%zu rec=%d\n",
                     static_cast<double>(ctx_->stepSeconds), static_cast<double>(p.position.x),
                     static_cast<double>(p.position.z), static_cast<double>(p.forward.x),
                     static_cast<double>(p.forward.z), static_cast<double>(p.forwardSpeed),
                     ctx_->driver.Target(), ctx_->driver.Path().size(), ctx_->driver.Recoveries());
    }
    if (r.state == StepResult::State::Failed) {
        EndLevel(false, r.why);
    }
}

void Pilot::EndLevel(bool completed, const std::string& why) {
    current_.completed = completed;
    current_.why = why;
    // The phase must still be the old one here, so it is changed last. A level that ended while
    // loading has no start time of its own and guidance was not begun for it, so it gets 0 s and
    // no guidance ending.
    current_.gameSeconds = phase_ == Phase::Playing ? engine::Time::GameTime() - startTime_ : 0.0;
    if (phase_ == Phase::Playing) {
        guidance_.EndLevel(completed ? "completed" : "failed: " + why);
    }
    current_.coinsAfter = StoredKeys::Get(StoredKeys::TotalCoins);
    current_.unsaved = engine::PreferenceStore::UnsavedReason();
    if (current_.mission.empty()) {
        current_.mission = "?";
    }
    if (ctx_) {
        ctx_->hands.ReleaseAll();
    }
    report_.Add(current_);
    if (printer_) {
        printer_(LevelReport::Line(current_));
    }
    if (errorPrinter_ && !current_.unsaved.empty()) {
        errorPrinter_(LevelReport::ErrorLine(current_));
    }
    // The next BeforeFrame starts the next level, or sets Done when the list is used up, so
    // Finished turns true one call after the last level ends.
    phase_ = Phase::Start;
}

}  // namespace game::autoplay
