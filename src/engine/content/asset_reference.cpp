/*
 * Runs asset loads as jobs posted to the main thread and remembers the latest one for an address
 * in a per-application table, so equal references find the same handle. A handle is a shared
 * pointer to one operation: the job writes its result or failure there, and the handle's getters
 * read it through Valid, which refuses a handle that is empty or released.
 */
#include "engine/content/asset_reference.h"

#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/routines/main_thread.h"

namespace dravelund::engine {
namespace {

auto& Operations() {
    return PerApplication<std::unordered_map<std::string, AssetHandle>>();
}

} // namespace

struct AssetHandle::Operation : Owner {
    AssetRef<Asset> Result;
    std::exception_ptr Failure;
    bool Released = false;
};

AssetHandle AssetHandle::Load(std::string address) {
    AssetHandle handle;
    handle._operation = std::make_shared<Operation>();
    // The job captures a plain pointer, which by itself keeps nothing alive; the operation is also
    // passed to Post as the owner.
    MainThread::Post(handle._operation.get(), [operation = handle._operation.get(), address = std::move(address)] {
        try {
            operation->Result = Content::LoadAny(address);
        } catch (...) {
            operation->Failure = std::current_exception();
        }
    });
    return handle;
}

bool AssetHandle::IsValid() const {
    return _operation && !_operation->Released;
}

LoadStatus AssetHandle::Status() const {
    return Failure() ? LoadStatus::Failed : Loaded() ? LoadStatus::Succeeded : LoadStatus::None;
}

std::exception_ptr AssetHandle::Failure() const {
    return Valid().Failure;
}
void AssetHandle::Release() const {
    Valid().Released = true;
}
AssetRef<Asset> AssetHandle::Loaded() const {
    return Valid().Result;
}

AssetHandle::Operation& AssetHandle::Valid() const {
    if (!IsValid()) throw Error("The load was never started or has been released");
    return *_operation;
}

AssetHandle AssetReference::LoadAsync() const {
    // A second call for the same address takes the earlier handle's place in the table. Copies of
    // the earlier one still share their own operation.
    return Operations()[_address] = AssetHandle::Load(_address);
}
AssetHandle AssetReference::OperationHandle() const {
    // For an address never loaded this inserts an empty handle, whose IsValid is false.
    return Operations()[_address];
}

void Codec<AssetReference>::Read(AssetReference& reference, const Node& node, const Reader& reader) {
    Library& library = Library::Get();
    if (node.IsNull())
        reference = {};
    else // Only validation looks, because looking reads the file.
        reference = AssetReference(reader.Problems ? library.AddressOf(node) : library.Files.AddressOf(node));
}

FieldValue Codec<AssetReference>::Inspect(const AssetReference& reference) {
    return {.IsMissing = !reference, .Text = reference.Address()};
}

} // namespace dravelund::engine
