#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

// Runs the routines of all components; the world advances it once per frame.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    void Advance();
    std::size_t RunningCount() const;
    void Clear();

private:
    struct Running {
        RoutineId id = 0;
        ComponentHandle owner;
        Routine routine;
        std::size_t step = 0;
        Wait wait;
        double startGame = 0.0;
        double startReal = 0.0;
        std::uint64_t startFrame = 0;
        bool finished = false;
    };

    // Runs steps until one leaves a wait that has not ended yet, or the routine ends.
    void RunUntilWait(std::size_t index);
    bool WaitOver(const Running& r) const;

    std::vector<Running> running_;
    RoutineId nextId_ = 0;
};

}  // namespace engine
