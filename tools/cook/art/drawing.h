#pragma once

#include "cook/art/raster.h"
#include "cook/art/svg.h"

namespace dravelund::cook {

// One sprite or figure with everything that it borrows copied in: it needs no other file.
struct Drawing {
    // The attributes that are meant for the cook: atlas, pivot, scale and so on.
    AttributeMap Settings;
    Element Defs{"defs"};
    // Holds the shadow, if any, and the group "all" with everything else.
    Element Body{"g"};
    // The YAML of its shared pose tables by name, and of its own <clips>.
    std::vector<std::pair<std::string, std::string>> PoseTables;
    std::vector<std::string> OwnClips;

    std::string Setting(const std::string& name) const;
    // Nothing when the setting is absent. Throws unless it is that many numbers.
    std::optional<std::vector<double>> Values(const std::string& name, size_t count) const;
    double Scale() const;
    // The viewBox. Without one the sprite is as large as what is drawn.
    std::optional<Box> Frame() const;
    // The whole picture that the frame is cut from, if it is one piece of a larger picture.
    std::optional<Box> Picture() const;
    bool IsTile() const { return Setting("tile") == "true"; }
};

bool IsSetting(const std::string& attribute);

} // namespace dravelund::cook
