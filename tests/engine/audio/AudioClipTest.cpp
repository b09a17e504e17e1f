/*
 * Checks that sound bytes decode into float samples and that the game's sounds load by resource
 * name. The decoding tests build a small WAV file in memory, so they need nothing on disk, while
 * the last test goes through the resource loader and needs the game's content. A refusal shows as
 * an empty result, in several cases with an error text that names the reason.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/Resources.h"

namespace {

// A 16-bit PCM WAV file in memory.
std::string Wav(const std::vector<std::int16_t>& samples, int rate, int channels) {
    std::string b;
    auto put16 = [&](std::uint32_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>((v >> 8) & 0xff));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    b += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus the samples.
    put32(36 + bytes);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(static_cast<std::uint32_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint32_t>(channels * 2));
    put16(16);
    b += "data";
    put32(bytes);
    for (std::int16_t s : samples) {
        put16(static_cast<std::uint16_t>(s));
    }
    return b;
}

TEST(AudioClipTest, DecodesWavIntoFloatSamples) {
    std::string error;
    auto clip = engine::AudioClip::Decode("tone", Wav({0, 16384, -16384, 32767}, 22050, 1), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->Frames(), 4u);
    // 16384 / 32768 is 0.5; the tolerance also admits a decoder that divides by 32767.
    EXPECT_NEAR(clip->Samples()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[2], -0.5f, 1e-3f);
    EXPECT_NEAR(clip->Length(), 4.0f / 22050.0f, 1e-7f);

    auto stereo = engine::AudioClip::Decode("lr", Wav({100, -100, 200, -200}, 44100, 2), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->Frames(), 2u);
}

TEST(AudioClipTest, RefusesWhatIsNotASound) {
    std::string error;
    EXPECT_FALSE(engine::AudioClip::Decode("x", "hello, this is text", error));
    EXPECT_NE(error.find("neither a WAV nor an Ogg"), std::string::npos);
    // The header takes 44 bytes, so a cut at 30 ends 10 bytes into the 16-byte fmt body, before
    // the data chunk.
    std::string broken = Wav({1, 2, 3}, 8000, 1).substr(0, 30);
    EXPECT_FALSE(engine::AudioClip::Decode("x", broken, error));
    EXPECT_FALSE(engine::AudioClip::Decode("x", "OggS but not really vorbis", error));
}

TEST(AudioClipTest, LoadsTheGamesSoundsByResourceName) {
    engine::ContentError error;
    for (const char* name :
         {"EngineHum", "Sounds/Effects/Clicks/ClickSound", "Music/Background Music"}) {
        auto clip = engine::Resources::TryLoad(engine::AudioClip::StaticType(), name, error);
        ASSERT_TRUE(clip) << error.ToText();
        EXPECT_GT(static_cast<const engine::AudioClip*>(clip.get())->Length(), 0.01f) << name;
    }
    EXPECT_FALSE(engine::Resources::TryLoad(engine::AudioClip::StaticType(), "NoSuchSound", error));
    EXPECT_NE(error.ToText().find("NoSuchSound"), std::string::npos);
    // A name that climbs out with .. is refused as a name, with a different message from a missing
    // sound.
    EXPECT_FALSE(
        engine::Resources::TryLoad(engine::AudioClip::StaticType(), "../textures/Grass", error));
    EXPECT_NE(error.ToText().find("not a sound name"), std::string::npos);
}

}  // namespace
