/*
 * Synthesises one note as mono samples. Performance fills a buffer with the raw sound of the
 * voice, either summed sine partials, noise or ticks, then runs the filters that the note asks for
 * over it, and last scales it to its peak and lays the envelope on it. All randomness comes from
 * one generator seeded by the note, so the same note gives the same samples as long as the order
 * of the draws stays the same. The voices themselves are a constant table, to which a note holds a
 * pointer.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

using Samples = std::vector<float>;
using Source = Voice::Source;

constexpr double fullTurn = 2 * std::numbers::pi;
// 18522 Hz, kept below half the sample rate of 22050 Hz. Partials above it would fold back as
// false tones, and the tangent in the filter would run off towards infinity.
constexpr double highestPitch = 0.42 * sampleRate;

/// Every `stride`th harmonic, weaker by `slope` powers of its number and damped in step with it.
std::vector<Voice::Partial> harmonics(int count, int stride, double slope, double damping = 0) {
    std::vector<Voice::Partial> partials;
    // `harmonics(6, 2, 2)` gives the numbers 1, 3, 5, 7, 9 and 11 with strengths 1, 1/9, 1/25 and
    // so on. The first harmonic gets no damping, as n - 1 is zero.
    for (int n = 1; std::ssize(partials) < count; n += stride)
        partials.push_back({double(n), std::pow(n, -slope), damping * (n - 1)});
    return partials;
}

/// Three players who are never quite in tune.
std::vector<Voice::Partial> ensemble() {
    std::vector<Voice::Partial> partials;
    // Seven harmonics for each of three tunings make 21 partials, whose small differences in pitch
    // beat against each other.
    for (const auto& [tuning, strength] : {std::pair(1.0, 1.0), {0.9965, 0.5}, {1.004, 0.4}})
        for (const auto& partial : harmonics(7, 1, 1.4))
            partials.push_back({partial.ratio * tuning, partial.strength * strength});
    return partials;
}

const std::map<std::string, Voice> voices{
    {"sine", {.partials = {{1, 1}}}},
    {"triangle", {.partials = harmonics(6, 2, 2)}},
    {"square", {.partials = harmonics(16, 2, 1)}},
    {"saw", {.partials = harmonics(32, 1, 1)}},
    {"wood", {.partials = {{1, 1, 3}, {1.59, .6, 6}, {2.57, .55, 9}, {4.1, .35, 15}, {6.3, .2, 24}}, .strike = .7}},
    {"metal",
     {.partials = {{1, 1},
                   {1.007, .5},
                   {1.48, .6, 1},
                   {2.76, .8, 1.5},
                   {3.93, .5, 3},
                   {5.4, .5, 4},
                   {6.81, .3, 6},
                   {8.93, .3, 9}},
      .strike = .8}},
    {"glass", {.partials = {{1, 1}, {1.003, .4}, {2.32, .45, 2}, {4.25, .25, 5}, {6.63, .12, 9}}, .strike = .25}},
    {"bell",
     {.partials =
          {{.5, .4}, {1, 1}, {1.004, .4}, {1.19, .4, 1}, {1.5, .25, 2}, {2, .5, 2}, {2.67, .2, 4}, {4.1, .15, 7}},
      .strike = .1}},
    {"pluck", {.partials = harmonics(12, 1, 1.1, 2.2), .strike = .1}},
    {"piano",
     {.partials =
          {{1, 1}, {1.0012, .45}, {2.002, .5, 1.5}, {3.007, .25, 3}, {4.016, .14, 5}, {5.03, .08, 7}, {6.05, .04, 10}},
      .strike = .03}},
    {"musicbox", {.partials = {{1, 1}, {2, .12, 4}, {3.01, .05, 6}, {6.27, .14, 22}}, .strike = .03}},
    {"pad", {.partials = ensemble(), .swells = true}},
    {"noise", {.source = Source::hiss}},
    {"rumble", {.source = Source::rumble}},
    {"crackle", {.source = Source::randomTicks}},
    {"creak", {.source = Source::regularTicks}},
};

class Performance {
public:
    // The extra sample keeps the buffer from being empty, since `progressAt` divides by its size.
    // The note is held by reference and must outlive the performance.
    explicit Performance(const Note& note)
        : note(note), samples(size_t(note.length * sampleRate) + 1), dice(note.seed) {}

    // Works once, because the buffer is moved out. Shaping has to follow the filters, as it
    // measures the peak that they leave.
    Samples take() {
        sound();
        for (const auto& [cutoff, band] :
             {std::pair(note.lowPass, Band::low), {note.highPass, Band::high}, {note.bandPass, Band::middle}})
            if (cutoff)
                filter(*cutoff, band);
        shape();
        return std::move(samples);
    }

private:
    enum class Band { low, middle, high };

    // Between -1 and 1, both included. Each call moves the generator on, so an added or dropped
    // call changes what comes after it.
    double random() { return 2.0 * double(dice()) / double(dice.max()) - 1; }
    double progressAt(size_t i) const { return double(i) / double(samples.size()); }
    static double wave(double rate, size_t i) { return std::sin(fullTurn * rate * double(i) / sampleRate); }

    /// In cycles a sample.
    double pitchAt(size_t i) const {
        // The vibrato's depth is a share of the pitch: 0.01 swings 440 Hz between 435.6 and 444.4
        // Hz.
        return note.pitch.at(progressAt(i)) * (1 + note.vibrato.depth * wave(note.vibrato.rate, i)) / sampleRate;
    }

    void sound() {
        switch (note.voice->source) {
        case Source::partials: return ring();
        case Source::hiss: return hiss(0);
        case Source::rumble: return hiss(0.985);
        case Source::randomTicks: return tick(true);
        case Source::regularTicks: return tick(false);
        }
    }

    void ring() {
        // The turns are summed sample by sample, so that a gliding pitch never makes the phase
        // jump. The partials share this sum and multiply it by their ratios.
        std::vector<double> cycles(samples.size());
        for (size_t i = 1; i < cycles.size(); ++i)
            cycles[i] = cycles[i - 1] + pitchAt(i);
        for (const auto& partial : note.voice->partials) {
            // A partial is left out for the whole note if either end of the glide takes it too
            // high. With a pitch of 2000 Hz, a ratio of 10 gives 20000 Hz and is skipped.
            if (partial.ratio * std::max(note.pitch.from, note.pitch.to) > highestPitch)
                continue;
            // The factor for one sample; over the whole note it multiplies up to exp(-damping), so
            // a damping of 3 leaves about 5 percent.
            const double fading = std::exp(-partial.damping / double(samples.size()));
            const double phase = note.voice->swells ? random() : 0;
            double strength = partial.strength;
            for (size_t i = 0; i < samples.size(); ++i, strength *= fading) {
                const double turns = cycles[i] * partial.ratio + phase;
                // Whole turns are removed in double precision before the cast to float, which
                // would lose the fraction once the count grows large.
                samples[i] += float(strength) * std::sin(float(fullTurn * (turns - std::floor(turns))));
            }
        }
        // The click is noise that falls by e every 110.25 samples. It is cut off after 882
        // samples, or 20 ms, where exp(-8) leaves about 0.0003 of it.
        constexpr double strikeSamples = 0.0025 * sampleRate;
        for (size_t i = 0; i < std::min(samples.size(), size_t(8 * strikeSamples)); ++i)
            samples[i] += float(2 * note.voice->strike * random() * std::exp(-double(i) / strikeSamples));
    }

    // With a memory of 0 each sample is independent, which is white noise. With 0.985 the level
    // carries over from sample to sample, which favours the low frequencies. The level may go
    // beyond 1, since shaping scales it later.
    void hiss(double memory) {
        double level = 0;
        for (float& sample : samples)
            sample = float(level = level * memory + random());
    }

    void tick(bool atRandom) {
        double untilNext = 0, level = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            if ((untilNext -= pitchAt(i)) <= 0) {
                // Counted in cycles, so the pitch is the rate of the ticks. The logarithm gives
                // random gaps that average about one cycle, and 1e-9 keeps it from taking log(0);
                // regular gaps vary by 8 percent. Adding to the countdown, not resetting it,
                // carries over what was overshot.
                untilNext += atRandom ? -std::log(std::abs(random()) + 1e-9) : 1 + 0.08 * random();
                // The cube makes loud crackles rare: half of the draws end up below 0.125 in size.
                level = atRandom ? std::pow(random(), 3) : 1 + 0.3 * random();
            }
            samples[i] = float(level * (atRandom ? random() : 1));
            // Tiny levels are set to zero so that the decay does not go on into denormal numbers,
            // which are slow. A regular tick of level 1 gets there after 39 samples.
            level = std::abs(level) < 1e-6 ? 0 : level * (atRandom ? 0.97 : 0.7);
        }
    }

    /// A state-variable filter, which unlike the usual kind stays calm while its cutoff glides.
    void filter(const Glide& cutoff, Band band) {
        const double damping = 1 / note.resonance;
        double first = 0, second = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Worked out anew for each sample because the cutoff may glide; `first` and `second`
            // carry the filter's state across the change.
            const double g = std::tan(std::numbers::pi * std::min(cutoff.at(progressAt(i)), highestPitch) / sampleRate);
            const double high = (samples[i] - (damping + g) * first - second) / (1 + g * (g + damping));
            const double middle = g * high + first, low = g * middle + second;
            first = g * high + middle;
            second = g * middle + low;
            samples[i] = float(band == Band::low ? low : band == Band::high ? high : middle);
        }
    }

    /// Fades follow a quarter sine, so that two equal ones overlap without a dip in loudness.
    double envelopeAt(size_t i) const {
        const auto fade = [](double part, double whole) {
            // A fade of length zero gives 1 for any part from zero up, so a note without an attack
            // starts at full strength and nothing is divided by zero.
            return part < whole ? std::sin(std::max(0.0, part) / whole * fullTurn / 4) : 1;
        };
        const double time = double(i) / sampleRate, left = note.length - time;
        const double decay = std::exp(-5 * std::max(0.0, time - note.attack) / note.length);
        // With a release, the note holds its level and fades only at the end, over at least 3 ms
        // to avoid a click. Without one, it decays towards exp(-5), under 1 percent, and also
        // fades over its last fifth.
        const double ending =
            note.release ? fade(left, std::max(*note.release, 0.003)) : decay * fade(left, note.length / 5);
        // A tremolo of depth 0.5 moves the loudness between 0.5 and 1, so it never raises the
        // peak.
        return fade(time, note.attack) * ending * (1 - note.tremolo.depth * (1 + wave(note.tremolo.rate, i)) / 2);
    }

    /// Every note starts from the same peak, however much its filters took away.
    void shape() {
        const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
        const bool isNoise = note.voice->source != Source::partials;
        // A silent buffer gets a gain of 0 in place of a division by zero. Noise is raised by 1.6,
        // so a gain of 0.5 peaks at 0.8 before the envelope.
        const double gain = peak > 0 ? note.gain * (isNoise ? 1.6 : 1) / peak : 0;
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] *= float(gain * envelopeAt(i));
    }

    const Note& note;
    Samples samples;
    std::mt19937 dice;
};

} // namespace

// The reference points into the constant table and stays valid until the program ends.
const Voice& Voice::named(const std::string& name) {
    if (!voices.contains(name))
        throw Mistake("there is no voice '" + name + "'");
    return voices.at(name);
}

std::vector<float> play(const Note& note) {
    return Performance(note).take();
}

} // namespace bake
