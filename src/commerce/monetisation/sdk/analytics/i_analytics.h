#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"

namespace dravelund::TollwickSDK {

// One analytics back end, as the SDK's adapters see it.
class IAnalytics : public AbstractInitializable {
public:
    virtual void SendEvent(const std::string& eventName, const AnalyticsProperties& properties = {}) = 0;
};

// The adapters of a fan-out service: one for each back end that has started. Earlier reports are not kept for it.
template <class Adapter>
class Adapters {
public:
    void Add(std::unique_ptr<Adapter> adapter) { _adapters.push_back(std::move(adapter)); }
    bool IsEmpty() const { return _adapters.empty(); }

    template <class Kind>
    bool Has() const {
        return std::ranges::any_of(_adapters,
                                   [](const auto& adapter) { return dynamic_cast<const Kind*>(adapter.get()); });
    }

    template <class Method, class... Args>
    void Call(Method method, const Args&... args) const {
        for (const auto& adapter : _adapters)
            std::invoke(method, *adapter, args...);
    }

private:
    std::vector<std::unique_ptr<Adapter>> _adapters;
};

inline float Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

} // namespace dravelund::TollwickSDK
