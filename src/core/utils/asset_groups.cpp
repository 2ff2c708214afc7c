/*
 * Loads assets through coroutines that share a map of handles by address, so a repeated request
 * joins the earlier load. References are recorded once loaded, locations and fetches as soon as
 * they start. Releasing works from the same map.
 */
#include "core/utils/asset_groups.h"

#include "engine/base/log.h"

namespace dravelund {
namespace {

constexpr double ProgressInterval = 1.0 / 30;

void ReleaseIfValid(const AssetHandle& handle) {
    if (handle.IsValid())
        handle.Release();
    else
        Log::Warning("Handle is invalid");
}

// Only whoever started the load logs its failure.
Task<AssetRef<Asset>> Outcome(AssetHandle handle, std::string address, bool startedHere) {
    // The wait itself does not report failure here, so the handle is asked afterwards and its
    // exception passed on to each waiter.
    co_await handle;
    if (!handle.Failure()) co_return handle.Result<Asset>();
    if (startedHere) Log::Error("Load failed: {0}", address);
    std::rethrow_exception(handle.Failure());
}

} // namespace

void AssetGroup::ReleaseAll(Handles& handles) {
    // The map is emptied before the first release, and the loop runs over the old contents.
    for (const auto& [address, handle] : std::exchange(handles, {}))
        ReleaseIfValid(handle);
}

void AssetGroup::ReleaseHandle(Handles& handles, const std::string& address) {
    ReleaseIfValid(handles.At(address));
    handles.Remove(address);
}

Task<AssetRef<Asset>> AssetGroup::LoadReference(std::shared_ptr<Handles> handles, AssetReference reference) {
    const std::string& address = reference.Address();
    if (const AssetHandle* loaded = handles->Find(address)) co_return loaded->Result<Asset>();
    // Joins a load already begun for this reference and leaves the map alone; the call that began
    // it records the handle.
    if (const AssetHandle earlier = reference.OperationHandle(); earlier.IsValid())
        co_return co_await Outcome(earlier, address, false);

    const AssetHandle handle = reference.LoadAsync();
    const AssetRef<Asset> asset = co_await Outcome(handle, address, true);
    (*handles)[address] = handle;
    co_return asset;
}

Task<AssetRef<Asset>> AssetGroup::LoadLocation(std::shared_ptr<Handles> handles, std::string location) {
    // Noted before the handle is added, since afterwards every call would look like a repeat. A
    // failed handle stays in the map, so later calls rethrow its failure without loading again.
    const bool isNew = !handles->Contains(location);
    if (isNew) handles->Add(location, AssetHandle::Load(location));
    co_return co_await Outcome(handles->At(location), location, isNew);
}

Task<bool> AssetLoader::Fetch(std::shared_ptr<Handles> handles, std::string address,
                              std::function<void(float)> progress) {
    if (!handles->Contains(address)) handles->Add(address, AssetHandle::Load(address));
    const AssetHandle handle = handles->At(address);
    // A half-second load reports about fifteen times; without a callback the loop is skipped and
    // the wait below does all the waiting.
    while (progress && !handle.IsDone()) {
        progress(handle.PercentComplete());
        co_await WaitForSecondsRealtime(ProgressInterval);
    }
    co_await handle;
    co_return handle.Status() == LoadStatus::Succeeded;
}

} // namespace dravelund
