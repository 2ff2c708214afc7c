#include "cook/audio/mastering.h"

#include "cook/audio/midi.h"
#include "cook/audio/synthesiser.h"
#include "cook/audio/workbench.h"
#include "cook/errors.h"

#include <cmath>
#include <sstream>

namespace dravelund::cook {
namespace {

// A sound's RMS decibels over its loudest tenth of a second, and a tune's over its whole loop: a tune is heard for
// minutes, so it is its average that sets how loud it is. The menu plays it as it is, at a phone game's loudness, and
// a run at a share of it (its `musicLevel`) that keeps it under the effects.
constexpr double SoundLevel = 0, SoundWindow = 0.1;
constexpr double MusicLevel = -22;
// A sound's peaks may stand this far above the ceiling before the limiter, which takes them down to it. A tune's few
// loudest strokes are rounded off the same way, more gently.
constexpr double Limiting = 6, MusicLimiting = 6;

// Sends the samples through sox, and returns the file `output` that it writes.
std::string Sox(const Samples& samples, int channels, const std::string& output, const std::vector<std::string>& rest) {
    const Workbench bench;
    WriteFile(bench / "in", BytesOf(samples));
    std::vector<std::string> command = {
        "sox", "-RD", "-t", "f32", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), "in"};
    command.insert(command.end(), rest.begin(), rest.end());
    bench.Run(command);
    return ReadFile(bench / output);
}

void AddRoom(Samples& samples, double room) {
    // sox clips at full scale, so the echoes need headroom.
    Level(samples, SampleCount(SoundWindow), -30);
    samples.resize(samples.size() + SampleCount(0.5 + 4 * room));
    const std::string size = fmt::to_string(15 + 70 * room), wet = fmt::to_string(-9 + 9 * room);
    samples = ValuesOf<float>(Sox(samples, 1, "out.f32", {"out.f32", "reverb", size, "60", size, "0", "5", wet}));
}

// A voice is busy for as long as its clip lasts, so an inaudible tail is cut.
void TrimTail(Samples& samples) {
    const double faintest = Gain(-60);
    while (samples.size() > 1 && std::abs(samples.back()) < faintest)
        samples.pop_back();
}

// A sound is heard the moment it is played: what comes before it is first audible is cut, and it fades in over the
// first millisecond so that the cut does not click.
void TrimHead(Samples& samples) {
    const double faintest = Gain(-50);
    const auto heard = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= faintest; });
    samples.erase(samples.begin(), heard);
    const size_t fade = std::min(samples.size(), SampleCount(0.001));
    for (size_t index = 0; index < fade; ++index)
        samples[index] *= static_cast<float>(index + 1) / static_cast<float>(fade + 1);
}

std::string ScoreToMidi(const std::string& score, const Workbench& bench) {
    WriteFile(bench / "score.abc", score);
    // abc2midi reports success whatever it finds. Its warnings are of bars and voices that do not add up.
    std::istringstream output(bench.Run({"abc2midi", "score.abc", "-o", "score.mid"}));
    for (std::string line; std::getline(output, line);)
        if (line.starts_with("Error") || line.starts_with("Warning")) Fail("{}", line);
    if (!exists(bench / "score.mid")) Fail("there is no tune: a score starts with X:1");
    return ReadFile(bench / "score.mid");
}

} // namespace

Recording RecordSound(const Recipe& recipe) {
    Samples samples = Synthesise(recipe);
    if (recipe.Room > 0) AddRoom(samples, recipe.Room);
    if (recipe.Loop > 0) FoldIntoLoop(samples, SampleCount(recipe.Loop));
    if (recipe.Loop > 0) {
        // A limiter's gain would not join up where the loop goes round.
        Level(samples, SampleCount(SoundWindow), SoundLevel + recipe.Decibels);
    } else {
        // Effects are made denser than music, so that they carry in a busy mix: a fast limiter rounds off their
        // transients and so lets their body come up under the same peak ceiling. Music is never limited.
        Level(samples, SampleCount(SoundWindow), SoundLevel + recipe.Decibels, HighestPeak + Limiting);
        Limit(samples, HighestPeak, SampleCount(0.0015), SampleCount(0.06));
        TrimHead(samples);
        TrimTail(samples);
    }
    return {static_cast<double>(samples.size()) / SampleRate,
            Sox(samples, 1, "out.wav", {"-e", "signed-integer", "-b", "16", "out.wav"})};
}

Recording RecordMusic(const std::string& score, const Path& soundfont) {
    constexpr int Stereo = 2, RingingBeats = 16;
    const Workbench bench;
    const std::string midi = ScoreToMidi(score, bench);
    WriteFile(bench / "score.mid", WithRest(midi, RingingBeats));
    bench.Run({"fluidsynth", "-niq", "-r", std::to_string(SampleRate), "-o", "synth.dynamic-sample-loading=1", "-o",
               "synth.reverb.room-size=0.75", "-o", "synth.reverb.damp=0.4", "-T", "raw", "-O", "float", "-F", "played",
               soundfont, "score.mid"});

    Samples samples = ValuesOf<float>(ReadFile(bench / "played"));
    const double seconds = PlayingTime(midi);
    FoldIntoLoop(samples, Stereo * SampleCount(seconds));
    Level(samples, samples.size(), MusicLevel, HighestPeak + MusicLimiting);
    // Left and right lie side by side, so that both take the gain of the louder.
    Limit(samples, HighestPeak, Stereo * SampleCount(0.005), Stereo * SampleCount(0.25));
    return {seconds, Sox(samples, Stereo, "out.ogg", {"-C", "4", "out.ogg"})};
}

} // namespace dravelund::cook
