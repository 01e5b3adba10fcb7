/*
 * Reads score files line by line and turns them into lists of timed notes. statementsOf joins the
 * lines that belong together, Statement takes one apart, and Reader carries out its keyword on the
 * latest score. Reader's state runs on from line to line: instruments must come before the lines
 * that play them, and a tune's chords before the degrees that refer to them. Words become slots of
 * time first, and notes with a pitch and a length after that.
 */
#include "sound/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "core/Error.h"
#include "core/Strings.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// The result refers into the table and must not outlive it. `kind` serves only the error message.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, const std::string& kind) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw Error("there is no " + kind + " \"" + name + '"');
    return entry->second;
}

/// One line: `keyword name setting=value ... : body`.
struct Statement {
    // `play lead hold=0.5 : c4 e4` gives the keyword `play`, the name `lead`, one setting and the
    // body ` c4 e4`. Without a colon the whole line is the head and the body stays empty.
    explicit Statement(const std::string& line) {
        const std::size_t colon = std::min(line.find(':'), line.size());
        body = line.substr(std::min(colon + 1, line.size()));
        const Words head = split(line.substr(0, colon));
        if (head.empty()) throw Error("the line has no keyword");
        keyword = head[0];
        for (auto word = head.begin() + 1; word != head.end(); ++word) {
            // A word that splits into two is a setting, any other is the name. When either is
            // repeated, the last one wins.
            const Words sides = split(*word, '=');
            (sides.size() == 2 ? settings[sides[0]] : name) = sides.back();
        }
    }

    // Removes the setting as well, so whatever is left in the map has not been understood yet.
    // Asking a second time gives the fallback.
    double take(const std::string& setting, double fallback) {
        const auto entry = settings.extract(setting);
        return entry ? toNumber(entry.mapped()) : fallback;
    }

    /// The instrument with all the settings that are left.
    Instrument adjust(Instrument instrument) {
        using I = Instrument;
        static const std::map<std::string, I::Wave> waves = {{"sine", I::Wave::Sine},
                                                             {"triangle", I::Wave::Triangle},
                                                             {"saw", I::Wave::Saw},
                                                             {"square", I::Wave::Square},
                                                             {"noise", I::Wave::Noise}};
        static const std::map<std::string, double I::*> numbers = {
            {"pan", &I::pan},         {"attack", &I::attack},      {"decay", &I::decay},
            {"sustain", &I::sustain}, {"release", &I::release},    {"slide", &I::slide},
            {"glide", &I::glide},     {"vibrato", &I::vibrato},    {"tremolo", &I::tremolo},
            {"rate", &I::rate},       {"detune", &I::detune},      {"fm", &I::fm},
            {"ratio", &I::ratio},     {"width", &I::width},        {"cutoff", &I::cutoff},
            {"sweep", &I::sweep},     {"resonance", &I::resonance}};

        // Gain multiplies where other settings replace: an instrument at 0.5 played with gain=0.5
        // sounds at 0.25.
        instrument.gain *= take("gain", 1);
        if (const auto wave = settings.extract("wave")) instrument.wave = lookUp(waves, wave.mapped(), "wave");
        // Leaves the map empty. A setting that is not in the table throws, so this must come after
        // the caller has taken its own settings.
        for (const auto& [setting, value] : std::exchange(settings, {})) {
            instrument.*lookUp(numbers, setting, "setting") = toNumber(value);
        }
        return instrument;
    }

    std::string keyword, name, body;
    std::map<std::string, std::string> settings;
};

/// Takes a note's letter and its sharp or flat off the front, and gives its semitones above C.
int takeNoteName(std::string& text) {
    // The position in the string is the number of semitones: c is at 0, e at 4, b at 11. An empty
    // text reads as a null character and is refused.
    const std::size_t place = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(text[0])));
    if (place == std::string_view::npos) throw Error('"' + text + "\" is no note");
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(place) + accidental;
}

// Taking the root off the front leaves the kind in `name`: `f#m` gives root 6 and kind `m`, and a
// bare `c` has the empty kind, which is major.
struct Chord {
    explicit Chord(std::string name) : root(takeNoteName(name)) {
        static const std::map<std::string, std::map<std::string, int>> kinds = {
            {"", {{"3", 4}, {"5", 7}, {"7", 11}}},
            {"m", {{"3", 3}, {"5", 7}, {"7", 10}}},
            {"7", {{"3", 4}, {"5", 7}, {"7", 10}}},
            {"dim", {{"3", 3}, {"5", 6}, {"7", 9}}},
            {"sus", {{"3", 5}, {"5", 7}, {"7", 10}}}};
        degrees = lookUp(kinds, name, "kind of chord");
        // The tenth and the twelfth are the chord's own third and fifth an octave up, so in a
        // minor chord 10 means 15 semitones.
        degrees.insert({{"1", 0}, {"8", 12}, {"9", 14}, {"10", 12 + degrees["3"]}, {"12", 12 + degrees["5"]}});
        // Roots stay within half an octave of C, so that an accompaniment does not leap about.
        if (root > 6) root -= 12;
    }

    // Lies between -5 and 6: g is 7 semitones above C and becomes -5.
    int root;
    std::map<std::string, int> degrees;
};

/// A word of a track and the time that it fills.
struct Slot {
    std::string word;
    double start, seconds;
};

// Gathers the scores over all files. Instruments stay for the whole run, while bar length, swing
// and chords belong to the latest tune or effect.
class Reader {
public:
    void read(const std::string& line, const std::string& place) {
        Statement statement(line);
        // An instrument belongs to no score, so it may stand before the first one. Its line is
        // kept, and enters the source of a score only when that score plays it.
        if (statement.keyword == "instrument") {
            instruments_[statement.name] = statement.adjust({});
            instrumentLines_[statement.name] = line;
            return;
        }
        if (statement.keyword == "tune" || statement.keyword == "effect") {
            begin(statement);
            scores.back().place = place;
        } else if (scores.empty()) {
            throw Error("a tune or an effect must begin first");
        } else if (statement.keyword == "chords") {
            // The number of chord bars sets the length of the loop and replaces a `loop` setting.
            // It must be known before fillBars, which works out its bar count from it: 4 bars of 2
            // s make 8 s.
            scores.back().loopSeconds = barSeconds_ * static_cast<double>(split(statement.body, '|').size());
            chords_ = fillBars(statement.body);
        } else if (statement.keyword == "play") {
            play(statement);
        } else {
            throw Error("there is no keyword \"" + statement.keyword + '"');
        }
        scores.back().source += line + '\n';
    }

    std::vector<Score> scores;

private:
    void begin(Statement& statement) {
        // Names become file names, so two scores must not share one, even across files.
        const auto same = [&](const Score& score) { return score.name == statement.name; };
        if (std::any_of(scores.begin(), scores.end(), same)) throw Error('"' + statement.name + "\" exists already");
        const bool isTune = statement.keyword == "tune";
        // The values follow the order of the fields in Score.
        scores.push_back({statement.name, isTune, statement.take("loop", 0), statement.take("reverb", isTune ? 0.3 : 0),
                          statement.take("level", 0)});
        // A tempo of 120 with 4 beats gives 60 / 120 * 4 = 2 s. A tempo of 0 gives infinity or no
        // number, which the next line refuses.
        barSeconds_ = 60 / statement.take("tempo", 120) * statement.take("beats", 4);
        if (!std::isfinite(barSeconds_) || barSeconds_ <= 0) throw Error("the tempo and the beats must be above 0");
        swing_ = statement.take("swing", 0);
        // Otherwise a degree could find a chord of the previous tune.
        chords_.clear();
        // What nobody has taken by now is unknown or misspelt.
        if (!statement.settings.empty())
            throw Error("there is no setting \"" + statement.settings.begin()->first + '"');
    }

    /// The words of a bar share it evenly, and the bars repeat until the tune ends.
    std::vector<Slot> fillBars(const std::string& body) const {
        const Words bars = split(body, '|');
        // With loop=16 and bars of 2 s there are 8 bars: a body of two bars repeats four times,
        // while one of three is refused. Without a loop or chords the count is 0.
        const auto barCount = static_cast<std::size_t>(std::lround(scores.back().loopSeconds / barSeconds_));
        if (barCount == 0) throw Error("the chords must come first");
        if (bars.empty() || barCount % bars.size() != 0) throw Error("the bars do not fit the tune's");

        std::vector<Slot> slots;
        for (std::size_t bar = 0; bar < barCount; ++bar) {
            const Words words = split(bars[bar % bars.size()]);
            const double seconds = barSeconds_ / static_cast<double>(words.size());
            for (std::size_t i = 0; i < words.size(); ++i) {
                // Swing applies only to bars of eight words. In a bar of 2 s they last 0.25 s; a
                // swing of 0.2 stretches the first of a pair to 0.3 s and leaves the second 0.2 s,
                // so the pair still fills its half second.
                const double late = words.size() == 8 ? swing_ * seconds : 0;
                const double start = static_cast<double>(bar) * barSeconds_ + static_cast<double>(i) * seconds;
                slots.push_back(i % 2 ? Slot{words[i], start + late, seconds - late}
                                      : Slot{words[i], start, seconds + late});
            }
        }
        return slots;
    }

    // An effect has no bars: its words follow one another at a fixed step, and `start` moves on as
    // they are added.
    static std::vector<Slot> fillSteps(const std::string& body, double start, double step) {
        std::vector<Slot> slots;
        for (const std::string& word : split(body))
            slots.push_back({word, std::exchange(start, start + step), step});
        return slots;
    }

    /// A note such as "f#5", or a degree of the chord that sounds then.
    double pitchOf(std::string word, double time, double octave) const {
        // A leading digit marks a degree. Otherwise the rest after the note name is its octave:
        // `a4` is 9 + 12 * 5 = 69, the 440 Hz of the synthesiser.
        if (!std::isdigit(word[0])) {
            const int semitones = takeNoteName(word);
            return semitones + 12 * (toNumber(word) + 1);
        }
        // Chords are stored in order of time, so the first match from the back is the one
        // sounding. The small margin absorbs rounding when a note and its chord begin together.
        const auto sounding =
            std::find_if(chords_.rbegin(), chords_.rend(), [&](auto& slot) { return slot.start <= time + 1e-6; });
        if (sounding == chords_.rend()) throw Error("a degree needs a chord");
        const Chord chord(sounding->word);
        // Degree 5 over a g chord in octave 3 is -5 + 7 + 48 = 50.
        return chord.root + lookUp(chord.degrees, word, "degree") + 12 * (octave + 1);
    }

    // The settings for timing and octave have to be taken before adjust, which treats the rest as
    // the instrument's. A tune does not take `at` or `step`, so there they end in an error.
    void play(Statement& statement) {
        Score& score = scores.back();
        std::vector<Slot> slots = score.isTune
                                      ? fillBars(statement.body)
                                      : fillSteps(statement.body, statement.take("at", 0), statement.take("step", 0.1));
        const double octave = statement.take("octave", 4);
        const double hold = statement.take("hold", 0.92);
        // Adjusts a copy, so the settings of one line do not reach the next line that plays the
        // same instrument.
        const Instrument instrument = statement.adjust(lookUp(instruments_, statement.name, "instrument"));
        score.source += instrumentLines_[statement.name] + '\n';

        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            if (slot->word == "." || slot->word == "-") continue;
            // A dash lengthens the note before it: `c4 - - .` sounds for three slots and rests for
            // one. After a dot, dashes only prolong the rest.
            for (auto tie = slot + 1; tie != slots.end() && tie->word == "-"; ++tie)
                slot->seconds += tie->seconds;
            if (slot->start < 0 || slot->seconds * hold <= 0) throw Error("a note starts before 0 or has no length");
            // `c4+e4+g4` starts three notes at once, with the same length.
            for (const std::string& word : split(slot->word, '+')) {
                score.notes.push_back(
                    {instrument, pitchOf(word, slot->start, octave), slot->start, slot->seconds * hold});
            }
        }
    }

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, std::string> instrumentLines_;
    double barSeconds_ = 0;
    double swing_ = 0;
    std::vector<Slot> chords_;
};

/// By line number, without comments, and with each line that starts with a bar joined to the one before.
std::map<int, std::string> statementsOf(const Path& file) {
    // Ordered by number, so the lines are carried out in the order of the file. A joined statement
    // keeps the number of its first line.
    std::map<int, std::string> statements;
    std::istringstream text(readFile(file));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        line = std::string(trim(line));
        // Only a # at the very start makes a comment, so sharps within a line survive. Skipped
        // lines do not part a bar from the statement above it.
        if (line.empty() || line[0] == '#') continue;
        (line[0] == '|' && !statements.empty() ? statements.rbegin()->second : statements[number]) += line;
    }
    return statements;
}

}  // namespace

std::vector<Score> readScores(const std::vector<Path>& files) {
    // One reader serves all files, which is why their order matters.
    Reader reader;
    for (const Path& file : files) {
        for (const auto& [number, line] : statementsOf(file)) {
            const std::string place = file.string() + ':' + std::to_string(number);
            try {
                reader.read(line, place);
            } catch (const Error& error) {
                // The reader's errors say what is wrong but not where, so the file and line are
                // put in front here.
                throw Error(place, error.what());
            }
        }
    }
    return std::move(reader.scores);
}

}  // namespace bake
