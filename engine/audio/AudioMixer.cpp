/*
 * Loads mixer assets and passes their parameter calls on to AudioEngine, which holds the live
 * volumes. A static initializer registers LoadMixer for the type; each load then reads the file,
 * parses it and defines its groups in the engine. SetFloat and GetFloat therefore also reach
 * parameters that other mixers defined, while FindMatchingGroups searches just this mixer's own
 * list.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

std::shared_ptr<void> LoadMixer(const std::string& name, ContentError& error) {
    auto file = ContentPaths::Asset(name);
    std::string text, why;
    if (!FileReader::Read(file, FileReader::Kind::Content, text, why)) {
        // Only a missing file gets the mixer's name added; other read failures pass the reader's
        // reason on unchanged.
        error = {
            file.string(), "",
            why == FileReader::kNoSuchFile ? "no audio mixer \"" + name + "\" (" + why + ")" : why};
        return nullptr;
    }
    auto mixer = Resources::ReadDataAsset(text, file.string(), &AudioMixer::StaticType(), error);
    if (mixer) {
        static_cast<const AudioMixer*>(mixer.get())->Register();
    }
    return mixer;
}

[[maybe_unused]] const bool kLoader =
    (Resources::RegisterLoader(AudioMixer::StaticType(), &LoadMixer), true);

}  // namespace

CROPLINE_REGISTER_ASSET(AudioMixer)

bool AudioMixer::SetFloat(const std::string& parameter, float value) const {
    return AudioEngine::SetParameter(parameter, value);
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    return AudioEngine::GetParameter(parameter, value);
}

std::vector<std::string> AudioMixer::FindMatchingGroups(const std::string& path) const {
    std::vector<std::string> out;
    // Keeps the text after the last slash: "Master/Effects" gives "Effects", and a path without a
    // slash stays whole.
    std::string leaf =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    for (const AudioMixerGroupDesc& g : groups) {
        if (g.name == leaf || (g.parent + "/" + g.name) == path) {
            out.push_back(g.name);
        }
    }
    return out;
}

void AudioMixer::Register() const {
    for (const AudioMixerGroupDesc& g : groups) {
        // A nameless entry is skipped, since voices and parents refer to groups by name.
        if (!g.name.empty()) {
            AudioEngine::DefineGroup(g.name, g.parent, g.volumeParameter, g.volume);
        }
    }
}

const AudioMixer& AudioMixer::Default() {
    static const AudioMixer mixer = [] {
        AudioMixer m;
        m.groups = {{"Master", "", "MasterVolume", 0},
                    {"Music", "Master", "MusicVolume", 0},
                    {"Effects", "Master", "EffectsVolume", 0}};
        return m;
    }();
    return mixer;
}

}  // namespace engine
