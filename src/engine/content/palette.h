#pragma once

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"

namespace dravelund::engine {

// The colours that content can call by name. There is one, at the address "palette".
class Palette : public Asset {
public:
    void Describe(Fields& fields) override;

    static std::optional<Color> Find(const std::string& name);

private:
    OrderedMap<std::string, Color> _colors;
};

} // namespace dravelund::engine
