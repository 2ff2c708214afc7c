#pragma once

#include "engine/base/namespaces.h"
#include "engine/ui/label.h"

namespace dravelund::TollwickSDK {

class AmazonSettings;

// The header-bidding tab: the adapter's versions and the current platform's app and slot ids. The native library is
// asked for its version once.
class AmazonSettingsPanel {
public:
    std::string Text(const AmazonSettings& slots);

private:
    std::optional<std::string> _nativeVersion;
};

// One row of the mediation tab: an adapter the mediation bids through, and its version.
class AppLovinAdapterDataPanel {
public:
    void Init(std::string name, std::string version);
    std::string Text() const;

private:
    std::string _name, _version;
};

// For developers: how the SDK is set up, and how its consent form stands. Secret keys and tokens show only as set or
// not.
class DebugSettingsPanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Label> _text;
    AmazonSettingsPanel _amazonSettingsPanel;
};

} // namespace dravelund::TollwickSDK
