// Writes the game's generated textures and sounds, and the demo farm scene, into a
// content folder:
//   cropline_assetgen [CONTENT_DIR]      (default: ./content)
// Every asset comes from fixed seeds and integer-hash noise, so a run repeats the same
// files; they are committed, and re-running the tool after changing a painter here is
// how they are updated.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ProductIcons.h"
#include "Scenes.h"
#include "Sounds.h"
#include "Textures.h"

int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? argv[1] : "content";
    std::error_code ec;
    std::filesystem::create_directories(root / "textures", ec);
    int failures = 0;
    std::vector<assetgen::TextureAsset> textures = assetgen::AllTextures();
    for (assetgen::TextureAsset& icon : assetgen::ProductIcons()) {
        textures.push_back(std::move(icon));
    }
    for (const assetgen::TextureAsset& t : textures) {
        std::filesystem::path file = root / "textures" / (t.name + ".png");
        if (!t.canvas.WritePng(file.string())) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    for (const assetgen::SoundAsset& s : assetgen::AllSounds()) {
        std::filesystem::path file = root / "sounds" / (s.name + ".wav");
        std::filesystem::create_directories(file.parent_path(), ec);
        std::vector<unsigned char> bytes = assetgen::EncodeWav(s.samples, assetgen::kSoundRate);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    {
        std::filesystem::path file = root / "scenes" / "FarmDemo.json";
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary);
        out << assetgen::FarmDemoScene();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    std::printf("assets written under %s%s\n", root.c_str(), failures ? " (with failures)" : "");
    return failures ? 1 : 0;
}
