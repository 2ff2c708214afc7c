#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// Has the Button on its object open a page outside the game.
class OpenLinkButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    std::string _link;
};

} // namespace dravelund
