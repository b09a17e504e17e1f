#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct SoundAsset {
    std::string name;            // content/sounds/NAME.wav
    std::vector<float> samples;  // mono, -1..1
};

constexpr int kSoundRate = 22050;

// Every sound of the game, synthesised from fixed seeds. Loops (engine, grain, water,
// music) repeat without a click.
std::vector<SoundAsset> AllSounds();
// 16-bit mono PCM WAV bytes.
std::vector<unsigned char> EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace assetgen
