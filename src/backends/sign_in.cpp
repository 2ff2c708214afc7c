#include "backends/sign_in.h"

#include "backends/stand_in.h"
#include "engine/application.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "platform/files.h"

namespace dravelund {

Task<bool> AppleGameCenterAuth::Login() {
    co_return false;
}

Routine LocalSignIn::InitializeOnlineServices() {
    return StandIn::Answer("online");
}

Task<PlatformSignIn> LocalSignIn::AuthenticateWithPlatform() {
    if (!co_await StandIn::Succeeds("platformSignIn")) co_return {};
    co_return {SignInStatus::Success, _issuedToken = Random::Guid()};
}

Routine LocalSignIn::SignInWithToken(std::string idToken) {
    if (idToken.empty() || idToken != _issuedToken) throw Error("The identity token is not valid");
    co_await OpenSession("Local player");
}

Routine LocalSignIn::SignInAnonymously() {
    return OpenSession("Anonymous");
}

Routine LocalSignIn::SignInWithAppleGameCenter(std::string /*signature*/, std::string /*teamPlayerId*/,
                                               std::string /*publicKeyUrl*/, std::string /*salt*/,
                                               std::uint64_t /*timestamp*/) {
    co_await StandIn::Answer("signIn");
    throw Error("There is no Game Center on this machine to verify the identity");
}

Routine LocalSignIn::OpenSession(std::string name) {
    co_await StandIn::Answer("signIn");
    const std::filesystem::path file = Application::DataFolder() / "account.txt";
    std::string id = platform::ReadFile(file, platform::LinkInPlace::TakenAsNoFile).value_or("");
    if (id.empty()) platform::WriteFileSafely(file, id = Random::Guid());
    _playerId = std::move(id);
    _playerName = std::move(name);
}

} // namespace dravelund
