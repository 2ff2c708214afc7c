#pragma once

#include "engine/base/namespaces.h"
#include "engine/ui/label.h"

namespace dravelund::TollwickSDK {

// For developers: how the SDK is set up, and how its consent form stands. Secret keys and tokens show only as set or
// not.
class DebugSettingsPanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Label> _text;
};

} // namespace dravelund::TollwickSDK
