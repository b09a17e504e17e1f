/*
 * Synthesises the game's sound effects and music as float samples and packs samples into WAV
 * bytes. Each generator sizes a buffer with Frames, adds up sines or hash noise sample by sample,
 * and scales the result with Normalise, so the sums before that may pass 1 freely. Loops carry
 * late events round to the buffer's start, while one-shot sounds let them fade or stop. AllSounds
 * collects the finished buffers under their file names, and EncodeWav turns one buffer into a
 * complete file in memory.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Canvas.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSoundRate);

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}
float T(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

// White noise from the hash: the same on every machine.
float White(std::size_t i, int seed) {
    return Hash(static_cast<int>(i), 0, seed) * 2 - 1;
}

// One-pole low-pass over a whole buffer, run twice around so that a loop's start
// continues its end.
void LowPass(std::vector<float>& s, float cutoff, bool loop) {
    // The usual one-pole coefficient: at 22050 Hz a cutoff of 180 gives about 0.05 and 3000 about
    // 0.57. For a loop the first pass only brings y to its state at the buffer's end; the second
    // writes, starting from that state.
    float a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    float y = 0;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
        for (float& x : s) {
            y += a * (x - y);
            if (pass == (loop ? 1 : 0)) {
                x = y;
            }
        }
    }
}

void Normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float x : s)
        m = std::max(m, std::fabs(x));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (m > 0) {
        for (float& x : s)
            x *= peak / m;
    }
}

std::vector<float> Click() {
    std::vector<float> s(Frames(0.05f));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        s[i] = std::exp(-t * 160) * (0.7f * std::sin(2 * kPi * 1800 * t) + 0.3f * White(i, 1));
    }
    Normalise(s, 0.8f);
    return s;
}

// A diesel at idle: 30 Hz firing with harmonics, a little rumble; one second, whole cycles.
std::vector<float> EngineHum() {
    std::vector<float> s(Frames(1.0f));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        float v = 0;
        for (int h = 1; h <= 8; ++h) {
            // Even harmonics are weakened: h = 2 gives 0.3, h = 3 gives 0.33. The phase offset
            // keeps the sines from all starting at zero together.
            float amp = 1.0f / static_cast<float>(h) * (h % 2 ? 1.0f : 0.6f);
            v += amp * std::sin(2 * kPi * 30.0f * static_cast<float>(h) * t +
                                static_cast<float>(h) * 0.7f);
        }
        // 15 Hz is half the firing rate, so every second pulse is louder; like the multiples of 30
        // Hz it fits whole cycles into the one-second buffer.
        float pulse = 0.75f + 0.25f * std::sin(2 * kPi * 15 * t);
        s[i] = v * pulse;
    }
    std::vector<float> rumble(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        rumble[i] = White(i, 2);
    LowPass(rumble, 180, true);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += rumble[i] * 2.5f;
    Normalise(s, 0.7f);
    return s;
}

// Grain running down a chute: dense little ticks over a hiss.
std::vector<float> GrainPour() {
    std::vector<float> s(Frames(1.0f));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = White(i, 3) * 0.25f;
    LowPass(s, 3000, true);
    for (int k = 0; k < 900; ++k) {
        // Ticks are added after the low-pass so that they stay sharp, and the modulo lets one that
        // begins near the end carry on at the start.
        auto at = static_cast<std::size_t>(Hash(k, 1, 4) * static_cast<float>(s.size()));
        float amp = 0.3f + 0.7f * Hash(k, 2, 4);
        for (std::size_t j = 0; j < 60; ++j) {
            std::size_t idx = (at + j) % s.size();
            s[idx] += amp * std::exp(-static_cast<float>(j) * 0.12f) * White(idx, 5);
        }
    }
    Normalise(s, 0.6f);
    return s;
}

// Water from a boom: a soft hiss with bubbling.
std::vector<float> Water() {
    std::vector<float> s(Frames(1.0f));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = White(i, 6);
    LowPass(s, 1400, true);
    for (int k = 0; k < 40; ++k) {
        auto at = static_cast<std::size_t>(Hash(k, 1, 7) * static_cast<float>(s.size()));
        float f0 = 400 + 600 * Hash(k, 2, 7);
        for (std::size_t j = 0; j < Frames(0.04f); ++j) {
            float t = T(j);
            std::size_t idx = (at + j) % s.size();
            // The phase f0 * (1 + 12t) * t has the slope f0 * (1 + 24t), so the bubble's pitch
            // rises and nearly doubles over its 0.04 s.
            s[idx] += 0.5f * std::exp(-t * 90) * std::sin(2 * kPi * f0 * (1 + t * 12) * t);
        }
    }
    Normalise(s, 0.6f);
    return s;
}

// A plucked string: three harmonics under a 5 ms linear attack (t * 200 reaches 1 at 0.005) and an
// exponential decay. Negative time means the note has not begun, so callers can pass t minus the
// start unchecked.
float Pluck(float t, float freq) {
    if (t < 0)
        return 0;
    float env = std::exp(-t * 3.2f) * std::min(1.0f, t * 200);
    return env * (std::sin(2 * kPi * freq * t) + 0.35f * std::sin(4 * kPi * freq * t) +
                  0.12f * std::sin(6 * kPi * freq * t));
}

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// A calm country tune: a pentatonic melody over a I-V-vi-IV pad in G, eight seconds.
std::vector<float> Music() {
    const float seconds = 8.0f;
    std::vector<float> s(Frames(seconds));
    const int chords[4][3] = {
        {-14, -10, -7}, {-16, -12, -9}, {-12, -8, -5}, {-9, -5, -2}};  // G D Em C
    const int melody[16] = {-2, 0, 2, 5, 2, 0, -2, -5, -3, -2, 0, 2, 0, -2, -5, -2};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        float v = 0;
        int bar = static_cast<int>(t / 2.0f) % 4;
        for (int n : chords[bar]) {
            float f = Note(n);
            v += 0.12f * std::sin(2 * kPi * f * t) * (0.8f + 0.2f * std::sin(2 * kPi * 0.5f * t));
        }
        for (int k = 0; k < 16; ++k) {
            // The last notes ring over the loop's start.
            float start = static_cast<float>(k) * 0.5f;
            // The second Pluck is the same note from the round before: the note at 7.5 s is half a
            // second old at t = 0 and still has about a fifth of its level.
            v += 0.35f *
                 (Pluck(t - start, Note(melody[k])) + Pluck(t + seconds - start, Note(melody[k])));
        }
        s[i] = v;
    }
    Normalise(s, 0.5f);
    return s;
}

std::vector<float> LevelComplete() {
    std::vector<float> s(Frames(1.4f));
    const int notes[4] = {-2, 2, 5, 10};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        float v = 0;
        for (int k = 0; k < 4; ++k)
            v += Pluck(t - static_cast<float>(k) * 0.14f, Note(notes[k]));
        s[i] = v;
    }
    Normalise(s, 0.7f);
    return s;
}

std::vector<float> GlassBreak() {
    std::vector<float> s(Frames(0.9f));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = White(i, 8) * std::exp(-T(i) * 14);
    for (int k = 0; k < 30; ++k) {
        // Shards start within the first 0.63 s and last 0.12 s; as this is a one-shot sound, the
        // inner loop stops at the buffer's end and does not wrap.
        auto at = static_cast<std::size_t>(Hash(k, 1, 9) * static_cast<float>(s.size()) * 0.7f);
        float f = 2500 + 4000 * Hash(k, 2, 9);
        for (std::size_t j = 0; j < Frames(0.12f) && at + j < s.size(); ++j) {
            float t = T(j);
            s[at + j] += 0.4f * std::exp(-t * 40) * std::sin(2 * kPi * f * t);
        }
    }
    Normalise(s, 0.75f);
    return s;
}

// Little-endian, as WAV requires: 0x1234 becomes 34 12. Higher bits are dropped.
void Put16(std::vector<unsigned char>& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

}  // namespace

std::vector<unsigned char> EncodeWav(const std::vector<float>& samples, int rate) {
    std::vector<unsigned char> b;
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 of the 44 header bytes: one second of sound has 44100
    // data bytes and stores 44136.
    Put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataBytes);
    for (float x : samples) {
        // Clamping first keeps the product within 32767 either way, so the narrowing cannot
        // overflow; the unsigned cast keeps the two's complement bits, -1 becoming ff ff.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        Put16(b, static_cast<std::uint16_t>(v));
    }
    return b;
}

std::vector<SoundAsset> AllSounds() {
    return {
        {"Effects/Clicks/ClickSound", Click()},
        {"Music/Background Music", Music()},
        {"EngineHum", EngineHum()},
        {"GrainPour", GrainPour()},
        {"Water", Water()},
        {"LevelComplete", LevelComplete()},
        {"GlassBreak", GlassBreak()},
    };
}

}  // namespace assetgen
