#pragma once

#include <string>
#include <vector>

namespace dravelund::cook {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

// One voice of a sound. A list of values is spread evenly over the layer's length. Times are in seconds.
struct Layer {
    Wave Shape = Wave::Sine;
    double At = 0, Length = 0.2, Decibels = 0;
    double Attack = 0.002;
    // How steeply it dies away after the attack. An envelope takes its place.
    double Decay = 2;
    std::vector<double> Envelope;
    std::vector<double> Pitch{440}, Lowpass, Highpass, Bandpass;
    double Resonance = 0.7, Drive = 0;
    // A rate and a depth each; that of frequency modulation is a multiple of the pitch.
    std::vector<double> Vibrato{0, 0}, Tremolo{0, 0}, Fm{0, 0};
    // The layer sounds once for each, that many semitones up, `Every` seconds apart.
    std::vector<double> Notes{0};
    double Every = 0;
};

struct Recipe {
    std::string Name;
    // All the YAML that went into it.
    std::string Source;
    std::vector<Layer> Layers;
    double Decibels = 0, Room = 0, Transpose = 0;
    // The length of a sound that loops, or 0.
    double Loop = 0;
};

// The sounds of one file.
std::vector<Recipe> ReadRecipes(const std::string& yaml);

} // namespace dravelund::cook
