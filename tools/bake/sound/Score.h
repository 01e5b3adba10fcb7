/// Reads the text scores of tunes and effects into notes.
#pragma once

#include <string>
#include <vector>

#include "core/Files.h"
#include "sound/Synth.h"

namespace bake {

struct Note {
    Instrument instrument;
    double pitch, start, seconds;
};

struct Score {
    std::string name;
    bool isTune = false;
    /// The length of one round; 0 for a sound that plays once.
    double loopSeconds = 0;
    double reverb = 0;
    /// Decibels above or below the common loudness.
    double level = 0;
    std::vector<Note> notes;
    /// Every line that went into it.
    std::string source;
    /// The file and line at which it begins.
    std::string place;
};

/// An instrument serves the lines after it, also in the later files.
std::vector<Score> readScores(const std::vector<Path>& files);

}  // namespace bake
