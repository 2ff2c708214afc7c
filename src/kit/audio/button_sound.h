#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

class AudioClipData;

// Plays a clip when the button on its object is clicked.
class ButtonSound : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    AssetRef<AudioClipData> _clip;
};

} // namespace dravelund
