#pragma once

#include "engine/content/content.h"
#include "engine/routines/routine.h"

#include <exception>

namespace dravelund::engine {

template <class T>
struct Codec;
struct FieldValue;
struct Reader;

enum class LoadStatus { None, Succeeded, Failed };

// One asynchronous load, which ends on a later frame. Copies share it. Releasing it only makes the handle invalid:
// assets stay for as long as the application.
class AssetHandle {
public:
    AssetHandle() = default;
    static AssetHandle Load(std::string address);

    bool IsValid() const;
    // The rest throw on an invalid handle.
    LoadStatus Status() const;
    bool IsDone() const { return Status() != LoadStatus::None; }
    float PercentComplete() const { return IsDone() ? 1 : 0; }
    std::exception_ptr Failure() const;
    // Empty until the load has succeeded.
    template <class T>
    AssetRef<T> Result() const {
        return Loaded().As<T>();
    }
    void Release() const;

    // Until it has succeeded, failed or been released.
    auto operator co_await() const {
        return WaitUntil([handle = *this] { return !handle.IsValid() || handle.IsDone(); });
    }

private:
    struct Operation;
    Operation& Valid() const;
    AssetRef<Asset> Loaded() const;

    std::shared_ptr<Operation> _operation;
};

// A field that names an asset without loading it. Two are equal when they name the same one.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    const std::string& ToString() const { return _address; }
    explicit operator bool() const { return !_address.empty(); }
    bool operator==(const AssetReference&) const = default;

    // Starts a load, which OperationHandle gives to every equal reference until it is released.
    AssetHandle LoadAsync() const;
    AssetHandle OperationHandle() const;

private:
    std::string _address;
};

template <>
struct Codec<AssetReference> {
    static void Read(AssetReference& reference, const Node& node, const Reader& reader);
    static FieldValue Inspect(const AssetReference& reference);
};

} // namespace dravelund::engine
