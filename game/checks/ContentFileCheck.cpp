#include "game/checks/ContentFileCheck.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/ads/AdMediationConfig.h"
#include "engine/render/BakedFont.h"
#include "engine/render/ImageData.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Font.h"
#include "game/ads/BrandsFileReader.h"
#include "game/ads/ScheduleLint.h"
#include "game/appservices/ZEKTSettings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Messages that start with the file's own name lose it: the check's lines name it already.
std::string WithoutFile(const fs::path& file, std::string message) {
    const std::string prefix = file.string() + ": ";
    if (message.rfind(prefix, 0) == 0) {
        message.erase(0, prefix.size());
    }
    return message;
}

bool Picture(const fs::path& file, const std::string&, std::string& why) {
    engine::ImageData image;
    if (!engine::ImageData::LoadFile(file, image, why)) {
        why = WithoutFile(file, why);
        return false;
    }
    return true;
}

bool Sound(const fs::path&, const std::string& name, std::string& why) {
    engine::ContentError error;
    if (!engine::Resources::TryLoad(engine::AudioClip::StaticType(), name, error)) {
        why = error.message;
        return false;
    }
    return true;
}

// A font is read by both of the game's loaders: the text renderer's baked fonts (.ttf
// only), then the UI's faces, which log what they refuse or fall back from (those lines
// become the problem; they are not echoed twice).
bool Face(const fs::path& file, const std::string& name, std::string& why) {
    if (file.extension() == ".ttf") {
        engine::ContentError error;
        if (!engine::Resources::TryLoad(engine::BakedFont::StaticType(), name, error)) {
            why = error.message;
            return false;
        }
    }
    const std::uint64_t before = engine::Log::LastSequence();
    const bool echo = engine::Log::Echo();
    engine::Log::SetEcho(false);
    engine::FontStyle synthetic = engine::FontStyle::Normal;
    const engine::Font* face = engine::Font::Get(name, engine::FontStyle::Normal, synthetic);
    engine::Log::SetEcho(echo);
    for (const engine::LogLine& line : engine::Log::Captured()) {
        if (line.sequence > before && line.level != engine::LogLevel::Debug &&
            (line.text.find(file.string()) != std::string::npos ||
             line.text.find('"' + name + '"') != std::string::npos)) {
            why = "the UI's font loader: " + line.text;
            return false;
        }
    }
    if (face == nullptr) {
        why = "the UI's font loader does not read it";
        return false;
    }
    return true;
}

// The schedule lint's error lines, without the file name they start with; warnings are
// what the ads start-up survives and do not fail the check.
bool Schedule(const fs::path& file, const std::string&, std::string& why) {
    std::ostringstream out;
    if (LintSchedule(file, out) == 0) {
        return true;
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": error: ") == std::string::npos) {
            continue;
        }
        line = WithoutFile(file, line);
        const std::string prefix = file.string() + ":";
        if (line.rfind(prefix, 0) == 0) {
            line = "line " + line.substr(prefix.size());
        }
        why += (why.empty() ? "" : "; ") + line;
    }
    if (why.empty()) {
        why = "the schedule lint refuses it";
    }
    return false;
}

bool TextAsset(const std::string& name, std::string& text, std::string& why) {
    engine::ContentError error;
    auto asset = std::static_pointer_cast<const engine::TextAsset>(
        engine::Resources::TryLoad(engine::TextAsset::StaticType(), name, error));
    if (!asset) {
        why = error.message;
        return false;
    }
    text = asset->text;
    return true;
}

// content/text: the schedule and the brands file the settings name, the ad mediation SDK's
// behaviour file, and other text assets, each read as the game reads it.
bool Text(const fs::path& file, const std::string& name, std::string& why) {
    const ZEKTSettings& settings = ZEKTSettings::Instance();
    if (name == settings.AdsFile.Name()) {
        return Schedule(file, name, why);
    }
    std::string text;
    if (!TextAsset(name, text, why)) {
        return false;
    }
    if (name == settings.BrandsFile.Name()) {
        const BrandsFileReadResult read = ReadBrandsFile(text);
        if (!read.ok) {
            why = "not a brands file: " + read.error;
            return false;
        }
    } else if (name == "AdMediationSdk") {
        engine::AdMediationConfig config;
        if (!engine::AdMediationConfig::FromJson(text, file.string(), config, why)) {
            why = WithoutFile(file, why);
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<engine::ContentFileKind> ContentFileCheck::Kinds() {
    return {
        {"fonts", {".ttf", ".otf"}, &Face},
        {"textures", {".png", ".jpg", ".tga", ".bmp"}, &Picture},
        {"sounds", {".wav", ".ogg"}, &Sound},
        {"text", {".xml", ".json", ".txt"}, &Text},
        {"ZEKTAds/ManualXML", {".xml"}, &Schedule},
    };
}

bool ContentFileCheck::Run(std::vector<engine::ContentError>& problems, std::size_t& checkedFiles) {
    const std::size_t before = problems.size();
    engine::CheckContentFiles(Kinds(), problems, checkedFiles);
    // The files the settings name must be there: the ads start-up stops without them.
    const ZEKTSettings& settings = ZEKTSettings::Instance();
    const std::pair<const char*, const std::string*> named[] = {
        {"AdsFile", &settings.AdsFile.Name()}, {"BrandsFile", &settings.BrandsFile.Name()}};
    for (const auto& [field, name] : named) {
        std::string text, why;
        if (!name->empty() && !TextAsset(*name, text, why)) {
            problems.push_back(
                {engine::ContentPaths::Asset(ZEKTSettings::kResourceName).string(), field,
                 "names the text asset \"" + *name + "\", which cannot be read: " + why});
        }
    }
    return problems.size() == before;
}

}  // namespace game
