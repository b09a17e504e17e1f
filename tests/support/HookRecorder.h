/*
 * Gives tests a component that leaves a trace each time the engine calls one of its hooks. The
 * overridden hooks all go through Note, which appends to one shared log, so entries from several
 * instances interleave in call order. Apart from that, the public methods change plain fields and
 * leave the log alone. Bind lists the fields and those methods by name for the engine's type
 * system, and the fields span numbers, text, an enum, a record list, references, an event, a
 * vector and a colour.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testsupport {

// Every hook call of every Recorder, as "name:Hook", in the order they ran.
std::vector<std::string>& HookLog();

// A plain record for list and record fields.
struct Spot {
    CROPLINE_RECORD(Spot)
    int count = 0;
    std::string name;
    engine::ObjectHandle marker;
    // The strings are the names the members are bound under, so renaming one changes the name seen
    // by whatever looks it up.
    static void Bind(engine::TypeBuilder<Spot>& t) {
        t.Field("count", &Spot::count).Field("name", &Spot::name).Field("marker", &Spot::marker);
    }
};

enum class Crop { Wheat, Rice, Cotton };
CROPLINE_ENUM(Crop, "Wheat", "Rice", "Cotton")

// Writes its hooks to HookLog() under its `label` field.
class Recorder : public engine::Component {
    CROPLINE_COMPONENT(Recorder, engine::Component)
public:
    std::string label = "r";
    int counter = 0;
    float total = 0.0f;
    engine::ObjectHandle other;
    engine::ComponentRef<Recorder> peer;
    std::string text;
    Crop crop = Crop::Wheat;
    std::vector<Spot> spots;
    engine::Event<> clicked;
    engine::Vector3 offset;
    engine::Color tint;
    int presses = 0;

    void Count() { ++counter; }
    // 0.01 has no exact float form, so total drifts slightly from the true sum over many calls,
    // while counter goes up by exactly 1 each time.
    void AddHundredth() {
        total += 0.01f;
        ++counter;
    }
    void Add(int n) { counter += n; }
    void SetLabel(std::string value) { label = std::move(value); }
    // The count goes up before the event fires, so a listener that reads presses already sees this
    // press.
    void Press() {
        ++presses;
        clicked.Invoke();
    }

    static void Bind(engine::TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label)
            .Field("counter", &Recorder::counter)
            .Field("total", &Recorder::total)
            .Field("other", &Recorder::other)
            .Field("peer", &Recorder::peer)
            .Field("text", &Recorder::text)
            .Field("crop", &Recorder::crop)
            .Field("spots", &Recorder::spots)
            .Field("clicked", &Recorder::clicked)
            .Field("offset", &Recorder::offset)
            .Field("tint", &Recorder::tint)
            .Field("presses", &Recorder::presses)
            .Method("Press", &Recorder::Press)
            .Method("Count", &Recorder::Count)
            .Method("AddHundredth", &Recorder::AddHundredth)
            .Method("Add", &Recorder::Add)
            .Method("SetLabel", &Recorder::SetLabel);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

    // Reads label at the moment of the call, so a new label affects later entries only. With the
    // default label, Awake logs "r:Awake".
    void Note(const char* hook) { HookLog().push_back(label + ":" + hook); }
};

// A Recorder whose hooks run before every order-0 type.
class EarlyRecorder : public Recorder {
    CROPLINE_COMPONENT(EarlyRecorder, Recorder)
public:
    static void Bind(engine::TypeBuilder<EarlyRecorder>& t) { t.ExecutionOrder(-100); }
};

// The log without per-frame hooks, which most tests do not care about.
std::vector<std::string> LifecycleOnly();

}  // namespace testsupport
