#pragma once

#include "cook/art/drawing.h"
#include "cook/art/poses.h"

namespace dravelund::cook {

// A drawing as a cut-out: its clips read and the joint of every moving part found.
class Figure {
public:
    explicit Figure(const Drawing& drawing);

    const Poses& AllPoses() const { return _poses; }
    // The drawing's body as it stands in that frame.
    Element Posed(const Clip& clip, int frame) const;

private:
    Element _body;
    Poses _poses;
};

} // namespace dravelund::cook
