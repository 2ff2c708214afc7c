#pragma once

#include "commerce/monetisation/sdk/core/singleton_data_asset.h"

namespace dravelund::TollwickSDK {

// What the app-analytics service's remote configuration answers before it has been fetched. Nothing reads it yet, but
// the launch does, so that a build without it, or with one that does not parse, fails at once.
class RemoteConfigDefaults : public SingletonDataAsset<RemoteConfigDefaults> {
public:
    static constexpr bool Required = true;

    struct KeyValue {
        void Describe(Fields& fields);

        std::string Key, Value;
    };

    void Describe(Fields& fields) override;
    // A key that the asset repeats is an error of the asset.
    std::map<std::string, std::string> GetDefaults() const;

private:
    std::vector<KeyValue> _pairs;
};

} // namespace dravelund::TollwickSDK
