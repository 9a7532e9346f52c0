/*
 * Checks the WAVE reader against files built byte by byte in memory. Wav16 writes a well-formed
 * 16-bit PCM file from the small little-endian writers above it, and the tests either read its
 * samples back or damage a copy and expect a null clip with the reason in the log. The damage is
 * done at fixed byte offsets, so it depends on the exact order in which Wav16 writes its fields.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "tests/support/TestWorld.h"

namespace {
// Writes the low byte first whatever the host's byte order, as WAVE files need: 36 becomes 36, 0,
// 0, 0.
void Put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void Tag(std::vector<unsigned char>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

// A 16-bit PCM file of interleaved samples.
std::vector<unsigned char> Wav16(int channels, int rate, const std::vector<int16_t>& samples) {
    std::vector<unsigned char> b;
    Tag(b, "RIFF");
    // The size leaves out the tag and the size field themselves: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data header make 36, plus two bytes a sample.
    Put32(b, static_cast<uint32_t>(36 + samples.size() * 2));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}
}  // namespace

TEST(WaveFile, ReadsSixteenBitStereo) {
    TestWorld w;
    // Eight samples in two channels are four frames, which last 1 s at 4 Hz. A sample is divided
    // by 32768, so 16384 reads as 0.5.
    auto clip = AudioClip::FromWavBytes("Horn", Wav16(2, 4, {16384, -16384, 0, 32767, -32768, 0, 8192, 8192}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 4);
    EXPECT_EQ(clip->sampleCount(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_FLOAT_EQ(clip->SampleAt(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->SampleAt(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(clip->SampleAt(0.5, 0), -1.0f);
    // 0.125 s × 4 Hz is frame 0.5, between 0.5 and 0 on the left channel.
    EXPECT_FLOAT_EQ(clip->SampleAt(0.125, 0), 0.25f) << "halfway between the first two frames";
    EXPECT_FLOAT_EQ(clip->SampleAt(2.0, 0), 0) << "past the end";
}

TEST(WaveFile, BrokenFilesAreReportedAndGiveNoClip) {
    TestWorld w;
    auto good = Wav16(1, 8000, {1, 2, 3, 4});
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    auto truncated = good;
    // The data chunk still declares 8 bytes, but 5 are left.
    truncated.resize(good.size() - 3);
    auto noData = good;
    noData.resize(36);  // header and format only
    auto adpcm = good;
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of chunk tag and
    // size.
    adpcm[20] = 2;  // a compressed format we do not read
    const Case cases[] = {
        {"empty", {}, "no RIFF/WAVE header"},
        {"not a wave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "no RIFF/WAVE header"},
        {"truncated", truncated, "a chunk runs past the end"},
        {"no data", noData, "no data chunk"},
        {"compressed", adpcm, "format 2 at 16 bits"},
    };
    for (const Case& k : cases) {
        // Cleared for each case, so that an earlier case's message cannot satisfy this one's
        // check.
        w.log.Clear();
        EXPECT_EQ(AudioClip::FromWavBytes("Bad", k.bytes), nullptr) << k.what;
        EXPECT_TRUE(w.log.Contains(std::string("AudioClip: 'Bad' is not a readable WAVE file (") + k.reason + ")")) << k.what;
    }
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/robocity/horn.wav"), nullptr);
    EXPECT_TRUE(w.log.Contains("AudioClip: '/nonexistent/robocity/horn.wav' is not a readable WAVE file (cannot open the file)"));
}
