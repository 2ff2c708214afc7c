#pragma once

#include "engine/routines/routine.h"

#include <cstdint>
#include <string>

namespace dravelund {

enum class SignInStatus { Success, Failed };

struct PlatformSignIn {
    SignInStatus Status = SignInStatus::Failed;
    std::string IdToken; // A secret.
};

// The data of a Game Center identity verification. No Game Center verifies anyone on this machine, so Login always
// fails and fills nothing.
struct AppleGameCenterAuth {
    std::string Signature;
    std::string TeamPlayerID;
    std::string Salt;
    std::string PublicKeyUrl;
    std::uint64_t Timestamp = 0;

    Task<bool> Login();
};

// The player's account with the platform, and the session with the online services that it opens.
class ISignInBackend {
public:
    virtual ~ISignInBackend() = default;

    virtual Routine InitializeOnlineServices() = 0;
    virtual Task<PlatformSignIn> AuthenticateWithPlatform() = 0;
    // Both throw when no session comes of it.
    virtual Routine SignInWithToken(std::string idToken) = 0;
    virtual Routine SignInAnonymously() = 0;
    virtual Routine SignInWithAppleGameCenter(std::string signature, std::string teamPlayerId, std::string publicKeyUrl,
                                              std::string salt, std::uint64_t timestamp) = 0;

    // Both are empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
};

// One account for each data folder.
class LocalSignIn : public ISignInBackend {
public:
    Routine InitializeOnlineServices() override;
    Task<PlatformSignIn> AuthenticateWithPlatform() override;
    Routine SignInWithToken(std::string idToken) override;
    Routine SignInAnonymously() override;
    // Throws: there is no Game Center here to verify the identity.
    Routine SignInWithAppleGameCenter(std::string signature, std::string teamPlayerId, std::string publicKeyUrl,
                                      std::string salt, std::uint64_t timestamp) override;
    std::string PlayerId() const override { return _playerId; }
    std::string PlayerName() const override { return _playerName; }

private:
    Routine OpenSession(std::string name);

    std::string _issuedToken, _playerId, _playerName;
};

} // namespace dravelund
