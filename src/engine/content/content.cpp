/*
 * Passes Content's static functions on to the application's Library, and turns an absent file,
 * which the library reports as an empty optional, into an Error. It also makes the private copies
 * that Clone hands out.
 */
#include "engine/content/content.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"

namespace dravelund::engine {

Asset& Content::LoadAny(const std::string& address) {
    return Library::Get().Load(address);
}
bool Content::Exists(const std::string& address) {
    return Library::Get().Exists(address);
}
void Content::Mount(std::string folder, Loader loader) {
    Library::Get().Mount(std::move(folder), std::move(loader));
}

std::string Content::ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Library::Get().Files.ReadFile(path);
    if (!bytes) throw Error("There is no content file {0}", path);
    return std::move(*bytes);
}

Node Content::ReadYaml(const std::string& pathWithoutExtension) {
    std::optional<Node> node = Library::Get().Files.Parse(pathWithoutExtension);
    if (!node) throw Error("There is no content file {0}.yaml", pathWithoutExtension);
    return std::move(*node);
}

std::vector<std::string> Content::ListFiles(const std::string& folder, const std::string& extension) {
    return Library::Get().Files.ListFiles(folder, extension);
}

std::vector<std::string> Content::Validate() {
    return Library::Get().Validate();
}
std::vector<std::string> Content::Addresses() {
    return Library::Get().Addresses();
}

void Content::FailWrongType(const Asset& asset, const std::type_info& wanted) {
    throw Error("{0} is a {1}, not a {2}", asset.Address(), TypeName(typeid(asset)), TypeName(wanted));
}

Asset& Content::Keep(std::unique_ptr<Asset> asset, std::string name, AuthoredFactory factory) {
    return Library::Get().Keep(std::move(asset), std::move(name), factory);
}

std::unique_ptr<Asset> CloneAsset(const Asset& asset) {
    // The factory is null for a type that has no default constructor, such as one that Create made
    // with arguments.
    if (!asset._factory) throw Error("A {0} cannot be copied", TypeName(typeid(asset)));
    // The cast is unchecked: it relies on the stored factory making the same type as the asset.
    std::unique_ptr<Asset> copy(static_cast<Asset*>(asset._factory().release()));
    // Address, name and factory are not authored fields, so they are carried over by hand. Keeping
    // the factory lets the copy be cloned in turn.
    copy->_address = asset._address;
    copy->_name = asset._name;
    copy->_factory = asset._factory;
    CopyValue(*copy, asset);
    // Comes last, so that OnLoaded finds the name, address and copied fields in place.
    copy->OnLoaded();
    return copy;
}

} // namespace dravelund::engine
