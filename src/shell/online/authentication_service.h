#pragma once

#include "engine/routines/routine.h"

#include <string>

namespace dravelund {

class ISignInBackend;

// The platform's own sign-in, which answers with the identity token of its user.
class GooglePlayCenterAuthentication {
public:
    // Empty when the platform did not sign the user in. Waits for the platform's answer however long it takes.
    static Task<std::string> RequestToken(ISignInBackend& backend);
};

// Signs the player in with the platform's account, or failing that anonymously.
class AuthenticationService {
public:
    explicit AuthenticationService(ISignInBackend& backend) : _backend(backend) {}

    Routine Initialize();
    // Failures are logged, and leave the player unconnected.
    Routine SignIn();
    bool IsConnected() const { return _isConnected; }
    std::string GetPlayerId() const;
    std::string GetPlayerName() const;

    // Each answers whether a session came of it; a failure is logged and answers false.
    Task<bool> GooglePlayAuth();
    // SignIn never takes this way: its identity verification always fails.
    Task<bool> ApplePlayAuth();
    Task<bool> SignInAnonymouslyAsync();

private:
    ISignInBackend& _backend;
    bool _isConnected = false;
};

} // namespace dravelund
