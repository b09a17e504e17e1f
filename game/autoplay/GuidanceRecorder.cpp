/*
 * Keeps a transcript of the guidance on screen, one line per change. Observe takes a snapshot
 * through Look, compares it with the last one kept and, only when they differ, formats it with
 * Line and writes it. BeginLevel has to come before a level's first Observe, since it clears that
 * comparison. Until Open has succeeded lines are dropped, although Observe still returns them.
 */
#include "game/autoplay/GuidanceRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/ui/Text.h"
#include "game/autoplay/SceneQuery.h"
#include "game/gameplay/GamePlayController.h"

namespace game::autoplay {

namespace {

std::string IndexList(const std::vector<int>& indices) {
    std::string s = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) {
            s += ',';
        }
        s += std::to_string(indices[i]);
    }
    return s + "]";
}

// Walks the list in order, so the result is ascending and two snapshots with the same objects
// shown compare equal.
std::vector<int> ShownIndices(const std::vector<engine::ObjectHandle>& objects) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (SceneQuery::Shown(objects[i])) {
            shown.push_back(static_cast<int>(i));
        }
    }
    return shown;
}

// The objective as one line: quotes and backslashes escaped, line breaks as \n, so a
// transcript line can always be read back as one record.
std::string Quoted(const std::string& text) {
    std::string s = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            s += '\\';
            s += ch;
        } else if (ch == '\n') {
            s += "\\n";
        } else if (ch == '\r') {
            s += "\\r";
        } else {
            s += ch;
        }
    }
    return s + "\"";
}

}  // namespace

bool GuidanceRecorder::Open(const std::string& path, std::string& why) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_.is_open()) {
        why = path + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

GuidanceState GuidanceRecorder::Look(const GamePlayController& hub) {
    GuidanceState s;
    // With no text object the objective stays empty, and it is recorded as an empty pair of
    // quotes.
    if (const engine::Text* text = hub.ObjectiveText.Get()) {
        s.objective = text->text;
    }
    s.arrows = ShownIndices(hub.Arrows);
    s.markers = ShownIndices(hub.MapPoints);
    return s;
}

std::string GuidanceRecorder::Line(const GuidanceState& state, double levelSeconds) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", levelSeconds);
    return std::string("guidance t=") + t + " objective=" + Quoted(state.objective) +
           " arrows=" + IndexList(state.arrows) + " markers=" + IndexList(state.markers);
}

void GuidanceRecorder::BeginLevel(int index, const std::string& mission) {
    haveLast_ = false;
    Write("level " + std::to_string(index) + " " + mission);
}

std::string GuidanceRecorder::Observe(const GamePlayController& hub, double levelSeconds) {
    GuidanceState now = Look(hub);
    // The time is not part of the state, so its passing alone never produces a line.
    if (haveLast_ && now == last_) {
        return {};
    }
    last_ = std::move(now);
    haveLast_ = true;
    // Formatted from `last_`, because `now` has been moved from by this point.
    std::string line = Line(last_, levelSeconds);
    Write(line);
    return line;
}

void GuidanceRecorder::EndLevel(const std::string& outcome) {
    Write("end " + outcome);
}

void GuidanceRecorder::Write(const std::string& line) {
    if (out_.is_open()) {
        out_ << line << '\n';
        // Flushed line by line, so a run that ends abruptly does not lose lines still sitting in
        // the stream's buffer.
        out_.flush();
    }
}

}  // namespace game::autoplay
