/*
 * Reads clips from YAML tables and works out the value of a part at a given time. Poses::Add
 * merges a table into the clips gathered so far, so the order of the tables matters: a later one
 * can extend, replace or remove what an earlier one brought. Afterwards Clip::TimeOf turns a frame
 * number into a time from 0 to 1, and Track::At turns that time into a value.
 */
#include "cook/art/poses.h"

#include "cook/art/svg.h"
#include "cook/files.h"
#include "cook/yaml.h"

#include <yaml-cpp/yaml.h>

#include <cmath>

namespace dravelund::cook {
namespace {

// The limit, either way, given for the values of a track. It applies before x and y are multiplied
// by the reach.
constexpr double Far = 10000;
constexpr std::string_view Channels[] = {"x", "y", "turn", "skew", "scale", "scaleX", "scaleY", "opacity", "stroke"};

// A closed Catmull-Rom curve through evenly spread values.
double AroundLoop(const std::vector<double>& values, double time) {
    // The stretch after the last value leads back to the first, so n values make n stretches. For
    // 0, 1, 0, -1 at time 0.375 the position is 1.5, halfway from the 1 to the following 0, and
    // the curve gives 0.625.
    const double position = time * values.size();
    const size_t index = static_cast<size_t>(position);
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero at
    // the first value.
    const auto key = [&](size_t step) { return values[(index + values.size() + step - 1) % values.size()]; };
    const double t = position - index, a = key(0), b = key(1), c = key(2), d = key(3);
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

// A map gives times with their values; anything else is read as values spread evenly, and Times
// stays empty.
Track ReadTrack(const YAML::Node& node) {
    if (!node.IsMap() || node.size() == 0) return {NumbersIn(node, -Far, Far)};
    Track track;
    for (const auto& key : node) {
        // Each time has the one before it as its lower limit, because Track::At expects times in
        // rising order.
        track.Times.push_back(NumberIn(key.first, track.Times.empty() ? 0 : track.Times.back(), 1));
        track.Values.push_back(NumberIn(key.second, -Far, Far));
    }
    return track;
}

Motion ReadMotion(const YAML::Node& node, double reach) {
    Motion motion;
    ForEachEntry(node, [&](const std::string& channel, const YAML::Node& value) {
        if (channel == "lag") return;
        if (!std::ranges::count(Channels, channel))
            FailAt(value, fmt::format("'{}' is not one of {}, lag", channel, fmt::join(Channels, ", ")));
        Track& track = motion[channel] = ReadTrack(value);
        // Looked up for each channel, so the lag holds for the whole part wherever it stands among
        // the entries.
        if (node["lag"]) track.Lag = NumberIn(node["lag"], -1, 1);
        if (channel == "x" || channel == "y")
            for (double& distance : track.Values)
                distance *= reach;
    });
    return motion;
}

// Changes only what the node names, and the rest of the clip stays as it was. A key that is not a
// setting lists parts, so "arm, hand" gives both the same motion. A part's new motion replaces its
// old one entirely.
void ReadClip(const YAML::Node& node, double reach, Clip& clip, std::vector<std::string>& moved) {
    ForEachEntry(node, [&](const std::string& key, const YAML::Node& value) {
        if (key == "frames")
            clip.Frames = static_cast<int>(NumberIn(value, 1, 120));
        else if (key == "rate")
            clip.Rate = NumberIn(value, 0.01, 120);
        else if (key == "loop")
            clip.Loop = value.as<bool>();
        else if (key != "like")
            for (const std::string& part : Words(key)) {
                clip.Parts[part] = Within(key, [&] { return ReadMotion(value, reach); });
                moved.push_back(part);
            }
    });
}

} // namespace

double Track::At(double time, bool loop) const {
    time -= Lag;
    // Brings the time back into the clip: time 0.1 with a lag of 0.25 becomes -0.15 and then 0.85.
    // Without a loop, the part rests at its first value until the lag has passed.
    if (loop) time -= std::floor(time);
    // Only evenly spread values get the smooth curve. Loops with times of their own go in straight
    // lines like other tracks.
    if (loop && Times.empty()) return AroundLoop(Values, time);

    const auto timeOf = [&](size_t key) { return Times.empty() ? key / (Values.size() - 1.0) : Times[key]; };
    // Testing for a single value first avoids the division by zero that timeOf would do for it.
    if (Values.size() == 1 || time <= timeOf(0)) return Values.front();
    for (size_t key = 1; key < Values.size(); ++key)
        if (time < timeOf(key))
            return std::lerp(Values[key - 1], Values[key], (time - timeOf(key - 1)) / (timeOf(key) - timeOf(key - 1)));
    return Values.back();
}

// The last frame of a loop stops short of 1, which would repeat frame 0: six frames run from 0 to
// 5/6. Without a loop they run from 0 to 1 in steps of 1/5. A single frame is at time 0.
double Clip::TimeOf(int frame) const {
    return static_cast<double>(frame) / (Loop ? Frames : std::max(Frames - 1, 1));
}

std::vector<std::string> Poses::Add(const std::string& yaml, double reach) {
    std::vector<std::string> moved;
    ForEachEntry(YAML::Load(yaml), [&](const std::string& name, const YAML::Node& node) {
        if (name == "joints") {
            ForEachEntry(node, [&](const std::string& parts, const YAML::Node& side) {
                for (const std::string& part : Words(parts))
                    Joints[part] = side.Scalar();
            });
            return;
        }
        CheckName(name);
        auto clip = std::ranges::find(Clips, name, &Clip::Name);
        if (clip == Clips.end()) clip = Clips.insert(clip, Clip{name});
        // An empty entry takes the clip away, so a later table can drop one from an earlier table.
        if (node.IsNull()) {
            Clips.erase(clip);
            return;
        }
        // The copy is made before the node's own entries are read, so these override it. It brings
        // the other clip's name along, which the next line puts right.
        if (node.IsMap() && node["like"]) *clip = Find(node["like"].Scalar());
        clip->Name = name;
        Within("clip " + name, [&] { ReadClip(node, reach, *clip, moved); });
    });
    return moved;
}

const Clip& Poses::Find(const std::string& name) const {
    const auto clip = std::ranges::find(Clips, name, &Clip::Name);
    if (clip == Clips.end()) Fail("there is no clip '{}'", name);
    return *clip;
}

} // namespace dravelund::cook
