#pragma once

#include "cook/audio/recipe.h"
#include "cook/files.h"

// Makes finished, levelled audio files.
namespace dravelund::cook {

struct Recording {
    double Seconds = 0;
    std::string File;
};

// A WAV file.
Recording RecordSound(const Recipe& recipe);

// An Ogg Vorbis file that loops.
Recording RecordMusic(const std::string& score, const Path& soundfont);

} // namespace dravelund::cook
