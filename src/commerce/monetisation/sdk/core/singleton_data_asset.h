#pragma once

#include "commerce/monetisation/sdk/core/logger.h"
#include "engine/base/names.h"
#include "engine/base/per_application.h"
#include "engine/content/content.h"

namespace dravelund::TollwickSDK {

// A data asset of which a build has one, at the address named by its type (or by its static Address()). A build
// without it warns and runs on the defaults, unless T says `static constexpr bool Required = true`: then it throws,
// naming the file.
template <class T>
class SingletonDataAsset : public Asset {
public:
    static T& Instance() {
        AssetRef<T>& instance = PerApplication<AssetRef<T>, SingletonDataAsset>();
        if (instance) return *instance;
        const std::string address = AddressOf();
        if (Content::Exists(address)) return *(instance = Content::Load<T>(address));
        if constexpr (requires { requires T::Required; })
            throw Error("{0}.yaml: the file or its entry is missing, and the game cannot do without its {1}", address,
                        TypeName<T>());
        LogWarning("No instance of {0} found, using default values", TypeName<T>());
        return *(instance = Content::Create<T>(address));
    }

private:
    // Only T derives from it.
    SingletonDataAsset() = default;
    friend T;

    static std::string AddressOf() {
        if constexpr (requires { T::Address(); })
            return T::Address();
        else
            return TypeName<T>();
    }
};

} // namespace dravelund::TollwickSDK
