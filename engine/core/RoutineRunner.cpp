/*
 * Runs routines step by step, each from its start to its first wait and then onwards whenever
 * Advance finds the wait over. Steps may start or stop routines while the list is in use, so
 * entries are addressed by index and stopping only marks them as finished. Advance removes the
 * marked ones at the end of its pass.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Running r;
    r.id = ++nextId_;
    r.owner = ComponentHandle(&owner);
    r.routine = std::move(routine);
    running_.push_back(std::move(r));
    // Taken before the first steps run, since these may start other routines and raise nextId_.
    RoutineId id = nextId_;
    RunUntilWait(running_.size() - 1);
    return id;
}

bool RoutineRunner::WaitOver(const Running& r) const {
    switch (r.wait.kind) {
        case Wait::Kind::None:
        case Wait::Kind::Done:
            return true;
        case Wait::Kind::Seconds:
            return Time::GameTime() - r.startGame >= r.wait.amount;
        case Wait::Kind::RealSeconds:
            return Time::RealTimeSinceStartup() - r.startReal >= r.wait.amount;
        case Wait::Kind::Frames:
            // A one-frame wait set in frame 10 is over in frame 11.
            return static_cast<double>(Time::FrameCount() - r.startFrame) >= r.wait.amount;
        case Wait::Kind::Until:
            return !r.wait.condition || r.wait.condition();
    }
    return true;
}

void RoutineRunner::RunUntilWait(std::size_t index) {
    for (;;) {
        Running& r = running_[index];
        if (r.finished || !r.owner.Get()) {
            r.finished = true;
            return;
        }
        if (r.step >= r.routine.Steps().size()) {
            r.finished = true;
            return;
        }
        // Copy the step: running it may start routines and move running_.
        Routine::Step step = r.routine.Steps()[r.step];
        Wait next;
        try {
            next = step.run();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Exception in a routine of ") + r.owner->Type().name + ": " +
                       ex.what());
            running_[index].finished = true;
            return;
        }
        // Looked up again, because the step may have grown running_ and moved its entries.
        Running& after = running_[index];
        if (after.finished) {
            return;  // the step stopped its own routine
        }
        // A repeating step keeps its place until it returns Done; if it returns None, it runs
        // again at once within this same call.
        if (!(step.repeat && next.kind != Wait::Kind::Done)) {
            ++after.step;
        }
        if (next.kind == Wait::Kind::None || next.kind == Wait::Kind::Done) {
            continue;
        }
        after.wait = std::move(next);
        // The wait counts from the end of the step, not from when the previous wait was due.
        after.startGame = Time::GameTime();
        after.startReal = Time::RealTimeSinceStartup();
        after.startFrame = Time::FrameCount();
        // A condition that already holds costs no frame; the other waits last at least until the
        // next Advance.
        if (after.wait.kind == Wait::Kind::Until && WaitOver(after)) {
            continue;
        }
        return;
    }
}

void RoutineRunner::Advance() {
    // The count is fixed up front, so routines started during this pass, which have already run to
    // their first wait, are not advanced until the next one.
    std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = running_[i];
        if (r.finished || !r.owner.Get()) {
            r.finished = true;
            continue;
        }
        if (WaitOver(r)) {
            r.wait = Wait{};
            RunUntilWait(i);
        }
    }
    std::erase_if(running_, [](const Running& r) { return r.finished; });
}

void RoutineRunner::Stop(RoutineId id) {
    for (Running& r : running_) {
        if (r.id == id) {
            r.finished = true;
        }
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (Running& r : running_) {
        if (r.owner.Id() == owner.HandleId()) {
            r.finished = true;
        }
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const Running& r : running_) {
        if (r.id == id) {
            // A routine whose owner is gone counts as ended even before Advance has marked it.
            return !r.finished && r.owner.Get();
        }
    }
    return false;
}

std::size_t RoutineRunner::RunningCount() const {
    std::size_t n = 0;
    for (const Running& r : running_) {
        n += (!r.finished && r.owner.Get()) ? 1 : 0;
    }
    return n;
}

void RoutineRunner::Clear() {
    running_.clear();
}

}  // namespace engine
