#pragma once

#include "engine/ui/image.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

// Runs scenes/gallery, where every part of the interface kit can be tried: a label says what was last done.
// No menu leads there.
class Gallery : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    template <class... Args>
    void Say(std::string key, const Args&... args) const;

    Ref<LocalizedTextWithParameters> _status;
    // Follows the sliders.
    std::vector<Ref<Image>> _gauges;
};

} // namespace dravelund
