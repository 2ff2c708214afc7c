#include "backends/cloud.h"

#include "backends/sign_in.h"
#include "backends/stand_in.h"
#include "engine/application.h"
#include "engine/base/error.h"
#include "platform/files.h"

namespace dravelund {

Task<std::optional<std::string>> LocalCloud::Load(std::string key) {
    co_return platform::ReadFile(co_await Reach(key), platform::LinkInPlace::TakenAsNoFile);
}
Routine LocalCloud::Save(std::string key, std::string json) {
    platform::WriteFileSafely(co_await Reach(key), json);
}
Routine LocalCloud::Delete(std::string key) {
    // A missing file is no error for remove, so deleting an empty key succeeds.
    std::filesystem::remove(co_await Reach(key));
}

Task<std::filesystem::path> LocalCloud::Reach(std::string key) const {
    co_await StandIn::Answer("cloud");
    // Checked after the wait, so that the player's state at that moment counts.
    if (_signIn.PlayerId().empty()) throw Error("The cloud needs a player who is signed in");
    const std::filesystem::path folder = Application::DataFolder() / "cloud";
    std::filesystem::create_directories(folder);
    co_return folder / (key + ".json");
}

} // namespace dravelund
