#pragma once

#include "engine/base/namespaces.h"
#include "engine/scene/component.h"

namespace dravelund {

// Put beside a button that offers a rewarded ad. It tells the SDK that one is wanted there: when it is enabled, and
// whenever one loads meanwhile.
class AdRewardNeededSenderComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void Send();
    // For one authored with `sendEnabled: false`. A report that was held back goes now, if the object is active.
    void EnableSend();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _sendEnabled = true;
    std::string _placement;
    bool _blockedSend = false;
};

} // namespace dravelund
