#include "cook/art/figure.h"

#include "cook/errors.h"

#include <algorithm>

namespace dravelund::cook {
namespace {

// Shared tables give their distances for a figure of this height.
constexpr double TableHeight = 64;

// The element's bounds in the coordinates of its parent.
Box BoundsOf(const Element& element, const Drawing& drawing) {
    // A part may refer to another one, which must then be at hand without being drawn.
    return Measure(fmt::format("{}<defs>{}</defs>{}", drawing.Defs.ToXml(), drawing.Body.ToXml(), element.ToXml()));
}

std::string JointAt(const std::string& sides, const Box& box) {
    // A little inside the edge, where the part overlaps its neighbour.
    constexpr double Inset = 0.1;
    double x = 0.5, y = 0.5;
    for (const std::string& side : Words(sides)) {
        if (side == "left" || side == "right")
            x = side == "left" ? Inset : 1 - Inset;
        else if (side == "top" || side == "bottom")
            y = side == "top" ? Inset : 1 - Inset;
        else if (side != "middle")
            Fail("joint '{}' is neither two numbers nor left, right, top, bottom or middle", sides);
    }
    return fmt::format("{:.2f} {:.2f}", box.X + x * box.Width, box.Y + y * box.Height);
}

std::string FindJoint(const Element& part, const Poses& poses, const Drawing& drawing) {
    const std::string id = part.Get("id");
    std::string joint = part.Get("joint");
    if (joint.empty() && poses.Joints.contains(id)) joint = poses.Joints.at(id);
    if (joint.empty()) joint = id == "all" ? "0 0" : "middle";
    return std::isalpha(static_cast<unsigned char>(joint[0])) ? JointAt(joint, BoundsOf(part, drawing)) : joint;
}

void Move(Element& part, const Motion& motion, double time, bool loop) {
    const auto value = [&](const std::string& channel, double rest) {
        return motion.contains(channel) ? motion.at(channel).At(time, loop) : rest;
    };
    const std::vector<double> joint = Within("joint", [&] { return Numbers(part.Get("joint"), 2); });
    const double scaleX = value("scale", 1) * value("scaleX", 1), scaleY = value("scale", 1) * value("scaleY", 1);
    // The rasteriser cannot invert a transform that flattens a part.
    if (std::min(std::abs(scaleX), std::abs(scaleY)) < 0.01) {
        part.Attributes["display"] = "none";
        return;
    }
    part.Attributes["transform"] = fmt::format(
        "translate({:.3f} {:.3f}) rotate({:.3f}) skewX({:.3f}) scale({:.4f} {:.4f}) translate({} {}) {}",
        joint[0] + value("x", 0), joint[1] + value("y", 0), value("turn", 0), value("skew", 0), scaleX, scaleY,
        -joint[0], -joint[1], part.Attributes.contains("transform") ? part.Get("transform") : "scale(1)");
    if (motion.contains("opacity")) {
        // A part that is drawn invisible shows only in the clips that say so.
        const double own = std::atof(part.Get("opacity").c_str());
        part.Attributes["opacity"] =
            fmt::format("{:.3f}", std::clamp(value("opacity", 1), 0.0, 1.0) * (own > 0 ? own : 1));
    }
    if (motion.contains("stroke"))
        part.Attributes["stroke-width"] = fmt::format("{:.3f}", std::max(value("stroke", 0), 0.0));
}

} // namespace

Figure::Figure(const Drawing& drawing) : _body(drawing.Body) {
    if (!drawing.PoseTables.empty()) {
        const double reach = BoundsOf(_body, drawing).Height / TableHeight;
        for (const auto& [name, yaml] : drawing.PoseTables)
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses the bindings that a lambda captures.
            Within("pose table " + name, [&] { _poses.Add(yaml, reach); });
    }
    for (const std::string& yaml : drawing.OwnClips)
        for (const std::string& part : Within("<clips>", [&] { return _poses.Add(yaml, 1); }))
            if (!FindPart(_body, part)) Fail("<clips> moves '{}', but nothing has that id", part);

    Walk(_body, [&](Element& part) {
        const auto moves = [&](const Clip& clip) { return clip.Parts.contains(part.Get("id")); };
        if (std::ranges::any_of(_poses.Clips, moves)) part.Attributes["joint"] = FindJoint(part, _poses, drawing);
    });
}

Element Figure::Posed(const Clip& clip, int frame) const {
    Element body = _body;
    Walk(body, [&](Element& part) {
        const auto motion = clip.Parts.find(part.Get("id"));
        if (motion != clip.Parts.end()) Move(part, motion->second, clip.TimeOf(frame), clip.Loop);
    });
    return body;
}

} // namespace dravelund::cook
