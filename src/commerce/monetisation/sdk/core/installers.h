#pragma once

#include "commerce/monetisation/sdk/core/service_locator.h"

namespace dravelund::TollwickSDK {

// An installer that keeps the locator it was installed with.
class AbstractServiceInstaller : public IServiceInstaller {
public:
    void Install(ServiceLocator& locator) final {
        _serviceLocator = &locator;
        Install();
    }

protected:
    virtual void Install() = 0;
    ServiceLocator& Locator() const { return *_serviceLocator; }

private:
    ServiceLocator* _serviceLocator = nullptr;
};

// The SDK's logger, and the settings that it takes its level from.
class LoggerInstaller : public AbstractServiceInstaller {
public:
    explicit LoggerInstaller(LoggingSettings& settings) : _settings(settings) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;

    LoggingSettings& _settings;
};

// The settings asset, and each of its records under its own type.
class SettingsInstaller : public AbstractServiceInstaller {
public:
    explicit SettingsInstaller(Settings& settings) : _settings(settings) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;

    Settings& _settings;
};

// Before any module installer, which adds itself to it.
class ModulesInitializerInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }

private:
    void Install() override;
};

// The developers' aids, in debug builds only.
class DebugInstaller : public AbstractServiceInstaller {
public:
    static bool IsDebugBuild();

    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;
};

// What a developer can open in a debug build.
class TollwickDebug {
public:
    // The settings, keys masked, and what keeps the mediations from serving ads.
    void ShowSettingsPanel() const;
};

} // namespace dravelund::TollwickSDK
