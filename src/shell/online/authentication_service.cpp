/*
 * Signs the player in through a backend in two steps: first with the platform's identity token,
 * then anonymously if that fails. The outcome of the last step taken is kept as the connected
 * state. The single ways turn their exceptions into false, which is what lets SignIn go on to the
 * next one.
 */
#include "shell/online/authentication_service.h"

#include "backends/sign_in.h"
#include "engine/routines/guarded_routine.h"

namespace dravelund {

Routine AuthenticationService::Initialize() {
    co_await SignIn();
}

Routine AuthenticationService::SignIn() {
    // Holds the platform's result only until the anonymous attempt below, if there is one,
    // overwrites it.
    _isConnected = co_await GooglePlayAuth();
    if (_isConnected) co_return Log::Info("GooglePlayCenter authentication complete.");
    Log::Info("GooglePlayCenter authentication failed. Signing in anonymously.");
    _isConnected = co_await SignInAnonymouslyAsync();
}

std::string AuthenticationService::GetPlayerId() const {
    return _backend.PlayerId();
}
std::string AuthenticationService::GetPlayerName() const {
    return _backend.PlayerName();
}

Task<bool> AuthenticationService::GooglePlayAuth() {
    try {
        const std::string token = co_await GooglePlayCenterAuthentication::RequestToken(_backend);
        // An empty token means that the platform gave no user, so the backend is not asked and the
        // caller can fall back.
        if (token.empty()) co_return false;
        Log::Info("Received the identity token; signing in with it");
        co_await _backend.SignInWithToken(token);
        co_return true;
    } catch (...) {
        Log::Exception();
        co_return false;
    }
}

Task<bool> AuthenticationService::ApplePlayAuth() {
    try {
        AppleGameCenterAuth auth;
        // The signature and the other values are read from this object, so the login has to
        // succeed first.
        if (!co_await auth.Login()) co_return false;
        co_await _backend.SignInWithAppleGameCenter(auth.Signature, auth.TeamPlayerID, auth.PublicKeyUrl, auth.Salt,
                                                    auth.Timestamp);
        co_return true;
    } catch (...) {
        Log::Exception();
        co_return false;
    }
}

Task<std::string> GooglePlayCenterAuthentication::RequestToken(ISignInBackend& backend) {
    Log::Info("Authenticate");
    const PlatformSignIn answer = co_await backend.AuthenticateWithPlatform();
    Log::Info("Authentication result: {0}", answer.Status);
    // Any status but success gives the empty text that GooglePlayAuth reads as a refusal, even if
    // a token came along.
    co_return answer.Status == SignInStatus::Success ? answer.IdToken : "";
}

Task<bool> AuthenticationService::SignInAnonymouslyAsync() {
    if (!co_await GuardedRoutine(_backend.SignInAnonymously())) co_return false;
    Log::Info("Sign in anonymously succeeded!");
    co_return true;
}

} // namespace dravelund
