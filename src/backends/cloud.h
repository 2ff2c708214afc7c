#pragma once

#include "engine/routines/routine.h"

#include <filesystem>
#include <string>

namespace dravelund {

class ISignInBackend;

// The signed-in player's texts by key. Every operation throws on failure, and while nobody is signed in.
class ICloudBackend {
public:
    virtual ~ICloudBackend() = default;

    // Nothing when the key holds nothing.
    virtual Task<std::optional<std::string>> Load(std::string key) = 0;
    virtual Routine Save(std::string key, std::string json) = 0;
    virtual Routine Delete(std::string key) = 0;
};

// A file for each key, in the data folder.
class LocalCloud : public ICloudBackend {
public:
    explicit LocalCloud(const ISignInBackend& signIn) : _signIn(signIn) {}

    Task<std::optional<std::string>> Load(std::string key) override;
    Routine Save(std::string key, std::string json) override;
    Routine Delete(std::string key) override;

private:
    Task<std::filesystem::path> Reach(std::string key) const;

    const ISignInBackend& _signIn;
};

} // namespace dravelund
