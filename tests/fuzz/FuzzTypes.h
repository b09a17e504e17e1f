/*
 * Declares the enum, record, data asset and component that fuzzed content is read into. Each
 * structured type has a Bind that ties a content name to a member, and both the asset and the
 * component hold a list of Entry, so records are reached by two routes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"

// Types with one field of every kind, so that fuzzed content reaches every conversion.
namespace fuzz {

enum class Mode { Off, Slow, Fast };
// The texts follow the order of the enumerators, so a new mode has to be added at the same place
// in both lists.
CROPLINE_ENUM(Mode, "Off", "Slow", "Fast")

struct Entry {
    CROPLINE_RECORD(Entry)
    int count = 0;
    std::string name;
    engine::ObjectHandle target;
    std::vector<Entry> nested;
    static void Bind(engine::TypeBuilder<Entry>& t) {
        t.Field("count", &Entry::count).Field("name", &Entry::name).Field("target", &Entry::target);
    }
};

struct Settings {
    CROPLINE_ASSET(Settings)
    int number = 0;
    float amount = 0;
    std::string text;
    std::vector<Entry> entries;
    static void Bind(engine::TypeBuilder<Settings>& t) {
        t.Field("number", &Settings::number)
            .Field("amount", &Settings::amount)
            .Field("text", &Settings::text)
            .Field("entries", &Settings::entries);
    }
};

class Everything : public engine::Component {
    CROPLINE_COMPONENT(Everything, engine::Component)
public:
    bool flag = false;
    int number = 0;
    float amount = 0;
    std::string text;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Quaternion rotation;
    engine::Color colour;
    Mode mode = Mode::Off;
    engine::ObjectHandle object;
    // The reference is to the component's own type, so content may make components point at each
    // other or at themselves.
    engine::ComponentRef<Everything> peer;
    engine::AssetRef<Settings> settings;
    std::vector<float> numbers;
    std::vector<Entry> entries;
    engine::Event<int> changed;
    // Takes an int as the event `changed` does, which gives that event a bound method it can call.
    void Poke(int n) { number += n; }
    // A new field needs a line here as well, or content cannot reach it and its conversion goes
    // unfuzzed.
    static void Bind(engine::TypeBuilder<Everything>& t) {
        t.Field("flag", &Everything::flag)
            .Field("number", &Everything::number)
            .Field("amount", &Everything::amount)
            .Field("text", &Everything::text)
            .Field("v2", &Everything::v2)
            .Field("v3", &Everything::v3)
            .Field("rotation", &Everything::rotation)
            .Field("colour", &Everything::colour)
            .Field("mode", &Everything::mode)
            .Field("object", &Everything::object)
            .Field("peer", &Everything::peer)
            .Field("settings", &Everything::settings)
            .Field("numbers", &Everything::numbers)
            .Field("entries", &Everything::entries)
            .Field("changed", &Everything::changed)
            .Method("Poke", &Everything::Poke);
    }
};

}  // namespace fuzz
