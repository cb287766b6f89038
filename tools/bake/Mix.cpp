/*
 * Plays a recipe's notes into one buffer of interleaved stereo floats, adds the room's echo, fits
 * the length and sets the level. The order matters: the echo must exist before a theme's tail is
 * wrapped round or an effect's silence is cut, and loudness is measured on the final length. The
 * sox and ffmpeg commands do the reverb and the MP3 encoding, both fed with the raw bytes of the
 * buffer.
 */
#include "Mix.h"

#include "Tools.h"
#include "Voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using Samples = std::vector<float>;

/// In decibels below full scale: an effect by its loudest moment, a theme by its whole length.
constexpr double effectLoudness = -19, themeLoudness = -30;
/// Leaves room for the overshoot of MP3 and for a theme underneath.
constexpr double ceiling = -3;
// In seconds. Also the least length that trimSilence leaves, so the window measured by loudness
// fits inside an effect.
constexpr double loudestMoment = 0.1;

// Counts both channels and is always even, so an offset made here lands on a left sample. At 44100
// samples a second, half a second gives 44100.
size_t samplesIn(double seconds) {
    return 2 * size_t(seconds * sampleRate);
}

// Minus 20 decibels gives 0.1, and 0 gives 1.
double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples) {
    return samples.empty() ? 0 : std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= float(gain);
}

void add(Samples& mix, const Note& note) {
    const Samples alone = play(note);
    const size_t start = samplesIn(note.start);
    // Pan becomes an angle from 0 to a quarter turn, which keeps the power constant: -1 is all
    // left, 0 gives both sides about 0.707, and 1 is all right.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    mix.resize(std::max(mix.size(), start + 2 * alone.size()));
    for (size_t i = 0; i < alone.size(); ++i) {
        mix[start + 2 * i] += alone[i] * float(std::cos(angle));
        mix[start + 2 * i + 1] += alone[i] * float(std::sin(angle));
    }
}

void reverberate(Mix& mix, double room) {
    constexpr double headroom = 0.1, longestEcho = 8;
    // Brings the peak down to 0.1 so that the echoes have room to add up. The peak must not be
    // zero, which the constructor has checked.
    amplify(mix.samples, headroom / peakOf(mix.samples));
    mix.samples.resize(mix.samples.size() + samplesIn(longestEcho * room));
    const Scratch scratch;
    // A room of 0.5 gives reverb 56 60 65 100 12.5 -3.5.
    const auto reverb =
        fmt::format("reverb {} 60 {} 100 {} {}", 20 + 72 * room, 30 + 70 * room, 25 * room, 9 * room - 8);
    // The options -R and -D keep the output repeatable, with fixed random numbers and no dither.
    run(commandLine("sox -R -D -V1 -t f32 -r 44100 -c 2 - -t f32", scratch.file("wet"), reverb),
        [&](const Feed& feed) { feed(mix.bytes()); });
    readFile(scratch.file("wet")).copy(reinterpret_cast<char*>(mix.samples.data()), mix.bytes().size());
}

// Folds what rings on past the loop's end onto its start, so the repeat sounds unbroken: with a
// length of 10, sample 23 is added to sample 3. A shorter sound is filled up with silence. The
// length must not be zero.
void wrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void trimSilence(Samples& samples) {
    const double inaudible = peakOf(samples) * amplitude(-66);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > inaudible; });
    // Rounds up to whole stereo pairs: if index 4 is the last audible one, 5 samples become 6.
    samples.resize(std::max(size_t(samples.rend() - last + 1) / 2 * 2, samplesIn(loudestMoment)));
}

/// The greatest root mean square of any stretch of that many samples.
double loudness(const Samples& samples, size_t stretch) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Slides the window by adding the newest square and dropping the one that leaves: with a
        // stretch of 4, index 4 drops index 0.
        energy += std::pow(samples[i], 2) - (i < stretch ? 0 : std::pow(samples[i - stretch], 2));
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(stretch));
}

} // namespace

Mix::Mix(const Recipe& recipe) {
    for (const auto& note : recipe.notes)
        add(samples, note);
    // Silence would lead to a division by zero in the gains below.
    if (peakOf(samples) == 0)
        throw Mistake("the sound is silent");
    if (recipe.room > 0)
        reverberate(*this, std::min(recipe.room, 1.0));
    const bool isTheme = recipe.loopLength.has_value();
    if (isTheme)
        wrapAround(samples, samplesIn(*recipe.loopLength));
    else
        trimSilence(samples);
    const double common = amplitude(isTheme ? themeLoudness : effectLoudness) /
                          loudness(samples, isTheme ? samples.size() : samplesIn(loudestMoment));
    const double most = amplitude(ceiling) / peakOf(samples);
    // The recipe's decibels count from the level that can really be reached. With common 2, most
    // 1.5 and -6 decibels the gain is about 0.75. The outer limit keeps positive decibels below
    // the ceiling too.
    amplify(samples, std::min(std::min(common, most) * amplitude(recipe.decibels), most));
}

std::string_view Mix::bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

std::string Mix::mp3() const {
    // Only a file that can be rewound gets the header which tells a decoder the exact first and last sample.
    const Scratch scratch;
    run(commandLine("ffmpeg -v error", ffmpegFormat, "-i - -c:a libmp3lame -q:a 2 -id3v2_version 0",
                    scratch.file("sound.mp3")),
        [&](const Feed& feed) { feed(bytes()); });
    return readFile(scratch.file("sound.mp3"));
}

} // namespace bake
