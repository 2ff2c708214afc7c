#pragma once

#include <map>
#include <string>
#include <vector>

namespace dravelund::cook {

// How one value of one part changes over a clip, whose time runs from 0 to 1.
struct Track {
    std::vector<double> Values;
    // Empty when the values are spread evenly over the clip.
    std::vector<double> Times;
    double Lag = 0;

    double At(double time, bool loop) const;
};

// A part's tracks, by the name of the value: x, turn, opacity and so on.
using Motion = std::map<std::string, Track>;

struct Clip {
    std::string Name;
    int Frames = 6;
    double Rate = 12;
    bool Loop = false;
    std::map<std::string, Motion> Parts;

    double TimeOf(int frame) const;
};

// The clips of a figure, gathered from pose tables and from the drawing's own <clips>.
struct Poses {
    std::vector<Clip> Clips;
    // Where a part turns when the drawing does not say, such as "top" or "bottom right".
    std::map<std::string, std::string> Joints;

    // Adds the clips of a YAML table, or changes those of the same name. Its x and y are multiplied by `reach`.
    // Returns the parts that it moves.
    std::vector<std::string> Add(const std::string& yaml, double reach);
    const Clip& Find(const std::string& name) const;
};

} // namespace dravelund::cook
