#pragma once

#include "engine/routines/routine.h"

#include <string>

namespace dravelund {

class ISignInBackend;

// Signs the player in with the platform's account, or failing that anonymously.
class AuthenticationService {
public:
    explicit AuthenticationService(ISignInBackend& backend) : _backend(backend) {}

    // Failures are logged, and leave the player unconnected.
    Routine SignIn();
    bool IsConnected() const { return _isConnected; }
    std::string GetPlayerId() const;
    std::string GetPlayerName() const;

private:
    Task<bool> GooglePlayAuth();
    Task<std::string> RequestToken();
    Task<bool> SignInAnonymouslyAsync();

    ISignInBackend& _backend;
    bool _isConnected = false;
};

} // namespace dravelund
