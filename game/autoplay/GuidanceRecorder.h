#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace game {
class GamePlayController;
}

namespace game::autoplay {

// What the farm's guidance shows at one moment: the objective line, and which of the
// hub's arrows and map markers are shown (their indices in the hub's lists, ascending).
struct GuidanceState {
    std::string objective;
    std::vector<int> arrows;
    std::vector<int> markers;

    bool operator==(const GuidanceState& o) const {
        return objective == o.objective && arrows == o.arrows && markers == o.markers;
    }
    bool operator!=(const GuidanceState& o) const { return !(*this == o); }
};

// Writes one line each time the guidance a player sees changes during a level:
//   guidance t=12.34 objective="Harvest Your Crops" arrows=[16] markers=[2]
// It only reads the hub's objective text and the shown state of its arrow and marker
// objects, so recording never changes how a level plays.
class GuidanceRecorder {
public:
    // Sends lines to `path` (created or emptied); false and `why` when it cannot be written.
    bool Open(const std::string& path, std::string& why);
    bool IsOpen() const { return out_.is_open(); }

    // Starts a level: writes "level <index> <mission>" and forgets the last state, so the
    // level's first guidance is always written.
    void BeginLevel(int index, const std::string& mission);
    // Looks at the hub; writes a line when what is shown differs from the last line.
    // Returns the line written (empty when nothing changed).
    std::string Observe(const GamePlayController& hub, double levelSeconds);
    // The level's end as the pilot saw it ("completed", or the reason it failed).
    void EndLevel(const std::string& outcome);

    static GuidanceState Look(const GamePlayController& hub);
    static std::string Line(const GuidanceState& state, double levelSeconds);

private:
    void Write(const std::string& line);

    std::ofstream out_;
    GuidanceState last_;
    bool haveLast_ = false;
};

}  // namespace game::autoplay
