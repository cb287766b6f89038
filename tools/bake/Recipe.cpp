/*
 * Parses typed recipes into timed notes. `Recipe::read` opens a recipe at a `sound` or `theme`
 * line and passes the other lines to `addLine`, which lays out notes by start, beat and chord.
 * Settings are used up as they are taken, so a new one must be taken before `refuseTheRest` is
 * called. Random variation is seeded from the recipe's text, which makes it repeatable.
 */
#include "Recipe.h"

#include "Voice.h"

#include <cmath>
#include <random>

namespace bake {
namespace {

// In seconds; it bounds a theme's loop and the end of a note.
constexpr double longestSound = 300;

// Reads a note name or a plain frequency above zero. `A4` gives 440; `C#5` gives 440 * 2^(1 + (0 +
// 1 - 9) / 12), about 554.
double hertz(const std::string& pitch) {
    // The blanks stand for the sharps, so a letter's position is its semitone above C: E is 4, F
    // is 5.
    const size_t semitone = pitch.empty() ? std::string::npos : std::string_view("C D EF G A B").find(pitch[0]);
    if (semitone == std::string::npos) {
        if (number(pitch) <= 0)
            throw Mistake("'" + pitch + "' is not a pitch");
        return number(pitch);
    }
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = number(pitch.substr(accidental ? 2 : 1));
    return 440 * std::exp2(octave - 4 + (int(semitone) + accidental - 9) / 12.0);
}

// Without a `>` the front and back are the same piece, and the pitch stays level.
Glide glideOf(const std::string& text) {
    const auto ends = split(text, '>');
    return {hertz(ends.front()), hertz(ends.back())};
}

std::optional<Glide> takeGlide(Settings& settings, const std::string& key) {
    return settings.has(key) ? std::optional(glideOf(settings.take(key, ""))) : std::nullopt;
}

Wobble takeWobble(Settings& settings, const std::string& key) {
    const auto rateAndDepth = split(settings.take(key, "0:0"), ':');
    if (rateAndDepth.size() != 2)
        throw Mistake(key + " reads RATE:DEPTH");
    return {number(rateAndDepth[0]), number(rateAndDepth[1])};
}

/// All that the notes of one line have in common.
Note takeManner(Settings& settings, const Voice& voice) {
    Note note;
    note.voice = &voice;
    note.length = settings.take("len", 0.3);
    note.attack = settings.take("attack", voice.swells ? note.length * 0.35 : 0.002);
    // `hold` is the share of the length before the fade: 0.75 of 2 seconds leaves a release of
    // 0.5. If `release` is given as well, it stays untaken and is refused later.
    if (settings.has("hold"))
        note.release = note.length * (1 - settings.take("hold", 0.0));
    else if (settings.has("release") || voice.swells)
        note.release = settings.take("release", note.length * 0.4);
    note.gain = settings.take("gain", 1.0);
    note.pan = settings.take("pan", 0.0);
    note.lowPass = takeGlide(settings, "lp");
    note.highPass = takeGlide(settings, "hp");
    note.bandPass = takeGlide(settings, "bp");
    note.resonance = settings.take("q", 0.707);
    note.vibrato = takeWobble(settings, "vibrato");
    note.tremolo = takeWobble(settings, "tremolo");
    if (note.length <= 0 || note.resonance <= 0)
        throw Mistake("len and q must be above 0");
    return note;
}

// `at=0,2 times=3 every=0.5` gives 0, 0.5, 1, 2, 2.5 and 3.
std::vector<double> takeStarts(Settings& settings) {
    const double times = settings.take("times", 1.0), every = settings.take("every", 0.1);
    std::vector<double> starts;
    for (const double start : numbers(settings.take("at", "0")))
        for (int repeat = 0; repeat < times; ++repeat)
            starts.push_back(start + repeat * every);
    return starts;
}

void addLine(Recipe& recipe, const std::string& line) {
    Settings settings(line);
    if (settings.plainWords().empty())
        throw Mistake("the line names no voice");
    const Note manner = takeManner(settings, Voice::named(settings.plainWords()[0]));
    std::vector pitches(settings.plainWords().begin() + 1, settings.plainWords().end());
    if (pitches.empty())
        pitches.push_back("220");
    const double step = settings.take("step", 0.25), jitter = settings.take("jitter", 0.0);
    const auto starts = takeStarts(settings);
    settings.refuseTheRest();

    // The text already includes this line, so lines of one recipe get different seeds, and editing
    // a line also changes the variation of those after it.
    std::minstd_rand dice(unsigned(std::hash<std::string>()(recipe.text)));
    const auto stray = [&] { return jitter * (2.0 * double(dice()) / double(dice.max()) - 1); };
    // A lone pitch that repeats strays by the gap between its starts, not by `step`. At jitter 1 a
    // note moves by up to half the spacing.
    const double spacing = pitches.size() > 1 || starts.size() < 2 ? step : starts[1] - starts[0];
    for (const double start : starts) {
        for (size_t beat = 0; beat < pitches.size(); ++beat) {
            // A `.` is a rest that still takes up its beat, and `+` joins a chord: `C4+E4 . G4` at
            // step 0.25 sounds at 0, 0 and 0.5.
            for (const auto& pitch : pitches[beat] == "." ? std::vector<std::string>() : split(pitches[beat], '+')) {
                Note note = manner;
                note.start = std::max(0.0, start + double(beat) * step + stray() * spacing / 2);
                note.gain *= 1 + stray() * 0.6;
                // A theme keeps its exact pitches. In a sound, jitter 0.2 detunes by up to 5
                // percent, with both ends alike so that the glide keeps its ratio.
                const double detune = recipe.loopLength ? 1 : 1 + stray() * 0.25;
                note.pitch = {glideOf(pitch).from * detune, glideOf(pitch).to * detune};
                note.seed = unsigned(dice());
                if (note.start + note.length > longestSound)
                    throw Mistake("the sound is too long");
                recipe.notes.push_back(note);
            }
        }
    }
}

Recipe opened(const Line& line) {
    Settings settings(line.text);
    if (settings.plainWords().size() != 2)
        throw Mistake("a recipe opens with its kind and its id");
    Recipe recipe{settings.plainWords()[1],    line.place, line.text, {}, settings.take("room", 0.0),
                  settings.take("level", 0.0), {}};
    // `len` is taken just for a theme, so on a sound's opening line it is refused.
    if (line.text.starts_with("theme")) {
        recipe.loopLength = settings.take("len", 0.0);
        if (recipe.loopLength < 0.1 || recipe.loopLength > longestSound)
            throw Mistake("a theme needs a len of at most five minutes");
    }
    settings.refuseTheRest();
    return recipe;
}

} // namespace

// Moves by equal ratios: from 440 to 110, halfway is 220. The level case also avoids dividing zero
// by zero.
double Glide::at(double progress) const {
    return from == to ? from : from * std::pow(to / from, progress);
}

std::vector<Recipe> Recipe::read(const fs::path& path) {
    std::vector<Recipe> recipes;
    for (Line line : readLines(path)) {
        // A trailing comment needs a blank before its `#`, which leaves sharps such as `C#4`
        // whole.
        line.text = trimmed(line.text.substr(0, line.text.find(" #")));
        at(line.place, [&] {
            if (line.text.starts_with("sound ") || line.text.starts_with("theme "))
                return recipes.push_back(opened(line));
            if (recipes.empty())
                throw Mistake("a recipe opens with 'sound ID' or 'theme ID'");
            // Must come before `addLine`, which seeds its dice from this text.
            recipes.back().text += "\n" + line.text;
            addLine(recipes.back(), line.text);
        });
    }
    return recipes;
}

} // namespace bake
