/*
 * Turns the settings of a drawing, which are kept as text, into numbers and boxes each time they
 * are asked for. Values does the parsing and names the setting in its errors, and the other
 * readers add their defaults and limits on top.
 */
#include "cook/art/drawing.h"

#include "cook/errors.h"

#include <algorithm>

namespace dravelund::cook {
namespace {

std::optional<Box> BoxSetting(const Drawing& drawing, const std::string& name) {
    const auto box = drawing.Values(name, 4);
    if (!box) return std::nullopt;
    return Box{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
}

} // namespace

std::string Drawing::Setting(const std::string& name) const {
    const auto found = Settings.find(name);
    return found == Settings.end() ? "" : found->second;
}

std::optional<std::vector<double>> Drawing::Values(const std::string& name, size_t count) const {
    if (Setting(name).empty()) return std::nullopt;
    return Within(name, [&] { return Numbers(Setting(name), count); });
}

double Drawing::Scale() const {
    const double scale = Values("scale", 1).value_or(std::vector{1.0})[0];
    if (scale <= 0 || scale > 64) Fail("scale must be above 0 and at most 64");
    return scale;
}

std::optional<Box> Drawing::Frame() const {
    const std::optional<Box> box = BoxSetting(*this, "viewBox");
    // The limit applies after scaling: a viewBox 0.5 wide fails at scale 1 but passes at scale 2.
    if (box && std::min(box->Width, box->Height) * Scale() < 1) Fail("the viewBox is smaller than a pixel");
    return box;
}

std::optional<Box> Drawing::Picture() const {
    return BoxSetting(*this, "picture");
}

// Library::ApplyRoot uses this to tell settings from the SVG attributes that it passes on to the
// body.
bool IsSetting(const std::string& attribute) {
    constexpr std::string_view Names[] = {"atlas",  "viewBox", "pivot", "scale",  "ppu",
                                          "border", "tile",    "poses", "picture"};
    return std::ranges::count(Names, attribute);
}

} // namespace dravelund::cook
