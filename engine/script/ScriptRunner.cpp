/*
 * Carries out parsed script commands one after another against the running game and stops at the
 * first that fails. Execute calls the step named in the command's table row; a step parses its
 * arguments, then acts or checks, and a failing one returns the false that Fail gives after
 * storing the message. Steps that let time pass run the game's frame callback from inside
 * themselves, through RunFrames or RunUntil. The log steps share a mark, a log sequence number
 * that Run sets to zero and clear-log moves up, so that older lines stop counting.
 */
#include "engine/script/ScriptRunner.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// The whole text must be a number: 1.5s fails because parsing stops at the s. Infinities, NaN and
// values too large for a double are refused by the finite check. On failure out may already have
// been overwritten.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Takes decimal whole numbers that fit 32 bits and writes out only on success. strtoll stops at
// the limits of long long when a number is too long, so the range test catches those as well.
bool ParseInt(const std::string& s, std::int32_t& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (!end || *end != '\0' || v > 2147483647LL || v < -2147483648LL) {
        return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ParseBool(const std::string& s, bool& out) {
    if (s == "true") {
        out = true;
        return true;
    }
    if (s == "false") {
        out = false;
        return true;
    }
    return false;
}

// A script argument as a value: quoted → text; true/false; whole number; number;
// (x,y) or (x,y,z); null; an unquoted word stays a text.
Value ArgumentValue(const std::string& s, bool quoted) {
    // Quotes switch off all the guessing below: "true" and "12" in quotes stay texts.
    if (quoted) {
        return Value(s);
    }
    bool b;
    std::int32_t i;
    double d;
    if (ParseBool(s, b)) {
        return Value(b);
    }
    // Whole numbers are tried before general ones, so 3 becomes an integer and 3.0 a float.
    // 2147483648 does not fit an integer and ends up as a float too.
    if (ParseInt(s, i)) {
        return Value(i);
    }
    if (ParseDouble(s, d)) {
        return Value(static_cast<float>(d));
    }
    if (s == "null") {
        return Value();
    }
    if (s.size() > 2 && s.front() == '(' && s.back() == ')') {
        std::vector<float> parts;
        std::size_t start = 1;
        // Cuts at commas up to the closing bracket. For (1,2.5), of length 7, the first part runs
        // from 1 to the comma at 2; the next starts at 3, finds no comma and ends at the bracket
        // at 6, giving two parts and so a Vector2.
        while (start < s.size() - 1) {
            std::size_t comma = s.find(',', start);
            if (comma == std::string::npos || comma > s.size() - 1) {
                comma = s.size() - 1;
            }
            // One part that is not a number makes the whole argument a text, as does a count of
            // parts other than two or three.
            if (!ParseDouble(s.substr(start, comma - start), d)) {
                return Value(s);
            }
            parts.push_back(static_cast<float>(d));
            start = comma + 1;
        }
        if (parts.size() == 2) {
            return Value(Vector2{parts[0], parts[1]});
        }
        if (parts.size() == 3) {
            return Value(Vector3{parts[0], parts[1], parts[2]});
        }
    }
    // A path becomes a handle only if an object is there now; otherwise it is passed on as text.
    if (s.front() == '/') {
        if (SceneObject* o = ScriptRunner::FindObject(s)) {
            return Value(o->Handle());
        }
    }
    return Value(s);
}

// The leading slash is dropped before the search from the root. A path of just "/" gives null, not
// the root itself.
SceneObject* FindPathIncludingHidden(SceneObject& root, const std::string& path) {
    std::string_view rest = path;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    return rest.empty() ? nullptr : root.FindChild(rest);
}

// A difference equal to the tolerance still passes.
bool Near(float a, double b, double tolerance) {
    return std::fabs(static_cast<double>(a) - b) <= tolerance;
}

// Compares a field's value with what the script expects, in the field's own kind.
bool FieldMatches(const Value& actual, const TypeDesc& type, const std::string& expected,
                  double tolerance) {
    double d;
    // The tolerance matters for floats and Vector3 only; the other kinds compare exactly.
    switch (type.kind) {
        case FieldKind::Float: {
            float f;
            return actual.ToFloat(f) && ParseDouble(expected, d) && Near(f, d, tolerance);
        }
        case FieldKind::Enum: {
            std::int32_t i;
            if (!actual.ToInt(i)) {
                return false;
            }
            const std::string* name = type.enumInfo->NameOf(i);
            // An enum may be written by name or by number, so a value that has no name can still
            // be checked.
            return (name && *name == expected) || std::to_string(i) == expected;
        }
        case FieldKind::Vector3: {
            const Vector3* v = actual.As<Vector3>();
            Value e = ArgumentValue(expected, false);
            const Vector3* ev = e.As<Vector3>();
            // Each axis must be within the tolerance by itself. Expected text that does not parse
            // to three numbers leaves ev null and fails the match.
            return v && ev && Near(v->x, ev->x, tolerance) && Near(v->y, ev->y, tolerance) &&
                   Near(v->z, ev->z, tolerance);
        }
        case FieldKind::Object: {
            const ObjectHandle* h = actual.As<ObjectHandle>();
            if (expected == "null") {
                // A handle whose object can no longer be found counts as null, like a field with
                // no handle.
                return !h || !h->Get();
            }
            return h && h->Get() && h->Get()->Path() == expected;
        }
        default:
            return actual.ToText() == expected;
    }
}

}  // namespace

ScriptRunner::ScriptRunner(std::function<void()> frame, float frameSeconds)
    : frame_(std::move(frame)), frameSeconds_(frameSeconds) {}

SceneObject* ScriptRunner::FindObject(const std::string& path) {
    World& world = World::Current();
    if (!path.empty() && path.front() == '/') {
        // When both scenes have an object at the path, the active scene's one wins.
        if (SceneObject* o = FindPathIncludingHidden(world.ActiveScene().Root(), path)) {
            return o;
        }
        return FindPathIncludingHidden(world.PersistentScene().Root(), path);
    }
    return world.FindObject(path);
}

void ScriptRunner::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        frame_();
    }
}

// Runs frames until done holds or the limit is passed. The condition is tested before each frame,
// so one that already holds costs no frame. Time is counted as frameSeconds_ per frame, not read
// from a clock: with 0.5 s frames and a limit of 1, three frames run before it gives up.
// frameSeconds_ must be above zero, or a condition that stays false loops forever.
bool ScriptRunner::RunUntil(const std::function<bool()>& done, double maxRealSeconds) {
    double waited = 0;
    while (!done()) {
        if (waited > maxRealSeconds) {
            return false;
        }
        frame_();
        waited += frameSeconds_;
    }
    return true;
}

// Returns false so that a step can store its message and fail in one return statement.
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + "\n  " + message;
    return false;
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, const std::string& file) {
    file_ = file;
    logMark_ = 0;  // lines the game wrote while starting count too
    for (const ScriptCommand& c : commands) {
        if (!Execute(c)) {
            return false;
        }
    }
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    // A command that did not come from ParseScript may lack its row, so the word is looked up
    // here.
    const ScriptWord* word = c.command ? c.command : FindScriptWord(c.word);
    if (!word) {
        return Fail(c, "unknown command");
    }
    return (this->*word->run)(c);
}

// On null the failure is already stored, so callers just return false; a second Fail would
// overwrite the message.
SceneObject* ScriptRunner::Target(const ScriptCommand& c) {
    SceneObject* o = FindObject(c.args[0]);
    if (!o) {
        Fail(c, "no object at " + c.args[0]);
    }
    return o;
}

// --- Scenes, frames and time ---

bool ScriptRunner::Load(const ScriptCommand& c) {
    const std::string& scene = c.args[0];
    if (!SceneManager::SceneExists(scene)) {
        return Fail(c, "no scene \"" + scene + "\"");
    }
    if (c.word == "load") {
        SceneManager::LoadScene(scene);
    } else {
        SceneManager::LoadSceneAsync(scene);
    }
    // Both forms wait here, frame by frame, until the requested scene's name is the active one;
    // only the call that starts the load differs.
    if (!RunUntil([&] { return SceneManager::ActiveSceneName() == scene; }, 60.0)) {
        return Fail(c, "the scene did not become active; the active scene is \"" +
                           SceneManager::ActiveSceneName() + "\"");
    }
    return true;
}

bool ScriptRunner::Frames(const ScriptCommand& c) {
    std::int32_t n = 0;
    if (!ParseInt(c.args[0], n) || n < 0) {
        return Fail(c, "expected a frame count");
    }
    RunFrames(n);
    return true;
}

bool ScriptRunner::Wait(const ScriptCommand& c) {
    double d = 0;
    if (!ParseDouble(c.args[0], d) || d < 0) {
        return Fail(c, "expected seconds");
    }
    const bool real = c.word == "wait-real";
    const double start = real ? Time::RealTimeSinceStartup() : Time::GameTime();
    // A limit in counted frame time. Real waits get one second to spare; game waits get four times
    // what the current time scale calls for, and at least 60 s: wait 30 at scale 0.5 allows 30 * 4
    // / 0.5 = 240 s. The 1e-9 keeps a scale of 0 from dividing by zero, and the huge result is
    // then cut to 3600 below.
    const double maxReal =
        real ? d + 1.0
             : std::max(60.0, d * 4.0 / std::max(1e-9, static_cast<double>(Time::TimeScale())));
    if (!RunUntil(
            [&] {
                // The small slack keeps rounding in the clock values from costing an extra frame.
                return (real ? Time::RealTimeSinceStartup() : Time::GameTime()) - start >= d - 1e-9;
            },
            std::min(maxReal, 3600.0))) {
        return Fail(
            c, "game time did not advance (time scale " + std::to_string(Time::TimeScale()) + ")");
    }
    return true;
}

bool ScriptRunner::WaitLog(const ScriptCommand& c) {
    double d = 0;
    if (!ParseDouble(c.args[1], d) || d < 0) {
        return Fail(c, "expected a timeout in seconds");
    }
    // Lines written since the mark count, including those from before this command, so a text
    // logged by the previous step is found without running a frame.
    if (!RunUntil([&] { return Log::Find(c.args[0], true, logMark_) != nullptr; }, d)) {
        return Fail(c, "no log line containing \"" + c.args[0] + "\" within " + c.args[1] + " s");
    }
    return true;
}

bool ScriptRunner::TimeScale(const ScriptCommand& c) {
    double d = 0;
    if (!ParseDouble(c.args[0], d)) {
        return Fail(c, "expected a number");
    }
    Time::SetTimeScale(static_cast<float>(d));
    return true;
}

bool ScriptRunner::ExpectScene(const ScriptCommand& c) {
    std::string found = SceneManager::ActiveSceneName();
    return found == c.args[0] ? true : Fail(c, "the active scene is \"" + found + "\"");
}

// --- Stored keys ---

bool ScriptRunner::SetInt(const ScriptCommand& c) {
    std::int32_t i = 0;
    if (!ParseInt(c.args[1], i)) {
        return Fail(c, "expected a whole number");
    }
    PreferenceStore::SetInt(c.args[0], i);
    return true;
}

bool ScriptRunner::SetFloat(const ScriptCommand& c) {
    double d = 0;
    if (!ParseDouble(c.args[1], d)) {
        return Fail(c, "expected a number");
    }
    PreferenceStore::SetFloat(c.args[0], static_cast<float>(d));
    return true;
}

bool ScriptRunner::SetString(const ScriptCommand& c) {
    PreferenceStore::SetString(c.args[0], c.args[1]);
    return true;
}

bool ScriptRunner::ExpectInt(const ScriptCommand& c) {
    std::int32_t i = 0;
    if (!ParseInt(c.args[1], i)) {
        return Fail(c, "expected a whole number");
    }
    std::int32_t found = PreferenceStore::GetInt(c.args[0]);
    return found == i ? true : Fail(c, "found " + std::to_string(found));
}

bool ScriptRunner::ExpectFloat(const ScriptCommand& c) {
    double d = 0;
    // Stored values are floats while the script's number is a double: 0.1 as a float is off by
    // about 1.5e-9, so an exact comparison would fail.
    double tol = 1e-4;
    if (!ParseDouble(c.args[1], d) || (c.args.size() > 2 && !ParseDouble(c.args[2], tol))) {
        return Fail(c, "expected numbers");
    }
    float found = PreferenceStore::GetFloat(c.args[0]);
    return Near(found, d, tol) ? true : Fail(c, "found " + Value(found).ToText());
}

bool ScriptRunner::ExpectString(const ScriptCommand& c) {
    std::string found = PreferenceStore::GetString(c.args[0]);
    return found == c.args[1] ? true : Fail(c, "found \"" + found + "\"");
}

bool ScriptRunner::ExpectKey(const ScriptCommand& c) {
    const std::string& want = c.args[1];
    // Checked first so that a misspelt word fails as such and is not taken for absent.
    if (want != "present" && want != "absent") {
        return Fail(c, "expected present or absent");
    }
    bool has = PreferenceStore::HasKey(c.args[0]);
    return has == (want == "present") ? true
                                      : Fail(c, has ? "the key is present" : "the key is absent");
}

// --- Input ---

bool ScriptRunner::Axis(const ScriptCommand& c) {
    double d = 0;
    if (!ParseDouble(c.args[1], d)) {
        return Fail(c, "expected a number");
    }
    Input::SetVirtualAxis(c.args[0], static_cast<float>(d));
    return true;
}

bool ScriptRunner::Button(const ScriptCommand& c) {
    const std::string& state = c.args[1];
    // Without this check a misspelt down would count as up.
    if (state != "down" && state != "up") {
        return Fail(c, "expected down or up");
    }
    Input::SetVirtualButton(c.args[0], state == "down");
    return true;
}

// --- Log lines ---

bool ScriptRunner::ExpectLog(const ScriptCommand& c) {
    // expect-log asks for the full text of a line and expect-log-contains for a part of one; both
    // look only past the mark.
    if (Log::Find(c.args[0], c.word == "expect-log-contains", logMark_)) {
        return true;
    }
    const auto& lines = Log::Captured();
    std::string recent;
    std::size_t shown = 0;
    // Walks back from the newest line, at most five and none from before the mark. Each is put in
    // front of the earlier text, so the message shows them in the order they were written.
    for (auto it = lines.rbegin(); it != lines.rend() && shown < 5 && it->sequence > logMark_;
         ++it, ++shown) {
        recent = "\n    " + it->text + recent;
    }
    return Fail(c, "no such log line; the last lines were:" +
                       (recent.empty() ? std::string(" (none)") : recent));
}

// Matches part of a line, so a longer line holding the text fails the check too. It covers only
// the lines written so far.
bool ScriptRunner::ExpectNoLog(const ScriptCommand& c) {
    const LogLine* line = Log::Find(c.args[0], true, logMark_);
    return line ? Fail(c, "found the line \"" + line->text + "\"") : true;
}

bool ScriptRunner::ClearLog(const ScriptCommand& /*c*/) {
    // Nothing is deleted from the log; the lines up to now merely fall behind the mark.
    logMark_ = Log::LastSequence();
    return true;
}

bool ScriptRunner::Echo(const ScriptCommand& c) {
    Log::Debug(c.args[0]);
    return true;
}

// --- Objects ---

bool ScriptRunner::ExpectActive(const ScriptCommand& c) {
    SceneObject* o = Target(c);
    if (!o) {
        return false;
    }
    bool b = false;
    if (!ParseBool(c.args[1], b)) {
        return Fail(c, "expected true or false");
    }
    // The state that counts includes the parents: an object switched on under a hidden parent is
    // hidden here, and the message says so.
    bool found = o->ActiveInHierarchy();
    return found == b ? true
                      : Fail(c, std::string("the object is ") + (found ? "active" : "hidden") +
                                    (o->ActiveSelf() && !found ? " (a parent is hidden)" : ""));
}

bool ScriptRunner::Call(const ScriptCommand& c) {
    SceneObject* o = Target(c);
    if (!o) {
        return false;
    }
    const auto& a = c.args;
    const bool press = c.word == "press";
    // press is a call of Press with no type and no argument, so the first component that has such
    // a method takes it.
    std::string method = press ? "Press" : a[1];
    std::string typeName;
    // Splits at the first dot: Door.Open asks for Open on a component of type Door, while plain
    // Open accepts a component of another type as well.
    if (auto dot = method.find('.'); dot != std::string::npos) {
        typeName = method.substr(0, dot);
        method = method.substr(dot + 1);
    }
    Value arg = a.size() > 2 ? ArgumentValue(a[2], c.quoted[2]) : Value();
    for (const auto& comp : o->Components()) {
        if (!typeName.empty() && comp->Type().name != typeName) {
            continue;
        }
        // The first component with the method gets the call and decides the result; later ones are
        // not tried, even if it fails.
        if (comp->Type().FindMethod(method)) {
            // Taken before the call, so that a failure is explained by a line logged during it and
            // not by an older one.
            std::uint64_t before = Log::LastSequence();
            bool ok = comp->CallMethod(method, arg);
            if (!ok) {
                const LogLine* why = Log::Find("", true, before);
                return Fail(c, why ? why->text : "the call failed");
            }
            return true;
        }
    }
    return Fail(c, press ? "no button or toggle at " + a[0]
                         : "no component on " + a[0] + " has a method " + a[1]);
}

bool ScriptRunner::ExpectField(const ScriptCommand& c) {
    SceneObject* o = Target(c);
    if (!o) {
        return false;
    }
    const auto& a = c.args;
    const bool text = c.word == "expect-text";
    // expect-text names no type, so it reads the field called text from the first component that
    // has one.
    std::string typeName, field = "text";
    if (!text) {
        auto dot = a[1].find('.');
        if (dot == std::string::npos) {
            return Fail(c, "write the field as Type.field");
        }
        typeName = a[1].substr(0, dot);
        field = a[1].substr(dot + 1);
    }
    // expect-text has no field argument, which moves its expected value one place forward.
    const std::string& expected = text ? a[1] : a[2];
    double tol = 1e-4;
    if (a.size() > 3 && !ParseDouble(a[3], tol)) {
        return Fail(c, "expected a tolerance");
    }
    for (const auto& comp : o->Components()) {
        if (!typeName.empty() && comp->Type().name != typeName) {
            continue;
        }
        const FieldInfo* f = comp->Type().FindField(field);
        // Components without the field are passed over. The first one that has it settles the
        // check, so a second component of the same type is never compared.
        if (!f) {
            continue;
        }
        Value v = f->get(comp.get());
        return FieldMatches(v, *f->type, expected, tol) ? true : Fail(c, "found " + v.ToText());
    }
    return Fail(c, text ? "no text widget at " + a[0]
                        : "no " + typeName + " with a field " + field + " on " + a[0]);
}

}  // namespace engine
