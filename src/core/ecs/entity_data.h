#pragma once

#include "core/utils/pool_container.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// An asset that describes a kind of entity.
class EntityData : public Asset {
public:
    // In the game world.
    virtual Entity CreateEntity() = 0;
};

// The part of PoolEntityData that does not depend on what is pooled.
class BasePoolEntityData : public EntityData {
public:
    // Whether GetPoolElement would succeed.
    bool CanCreate(bool ignoreMaxSize = false);

protected:
    struct PoolSettings {
        int _poolIncreaseSize = 1; // Made at first, and whenever the pool runs dry.
        int _maxSize = 300;        // Not counting the first batch.
        bool _capMaxSize = false;
    };
    virtual PoolSettings GetPoolSettings() const = 0;
    virtual std::shared_ptr<IPoolObject> CreatePoolEntity() = 0;

    // The pool ends with its scene and the asset does not, so each scene gets a new one when it first asks.
    PoolContainer& Pool();
    std::shared_ptr<IPoolObject> TakeFromPool(bool ignoreMaxSize);

private:
    void SetupPool();

    Ref<PoolContainer> _poolContainer;
};

// A kind of entity whose scene objects come from a pool of its own. CreatePoolEntity must make a T.
template <std::derived_from<IPoolObject> T>
class PoolEntityData : public BasePoolEntityData {
public:
    // Throws when the pool has reached its cap.
    std::shared_ptr<T> GetPoolElement(bool ignoreMaxSize = false) {
        auto element = std::dynamic_pointer_cast<T>(TakeFromPool(ignoreMaxSize));
        if (!element) throw Error("The pool of {0} holds no {1}", Name(), TypeName<T>());
        return element;
    }
};

} // namespace dravelund
