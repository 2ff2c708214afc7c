#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"

namespace dravelund::TollwickSDK {

enum class InitializationStatus { None, Success, Failed, Warning };

// A service that wraps an outside library, and reports its start at once or later.
class IInitializable : public Owner {
public:
    // The lower starts first.
    virtual int Priority() const { return 0; }
    virtual std::string ServiceName() const = 0;

    void Initialize(bool isTrackingEnabled) {
        OnServiceInitializationStart.Raise();
        Start(isTrackingEnabled);
    }

    Event<> OnServiceInitializationStart;
    Event<InitializationStatus> OnServiceInitialized;

protected:
    virtual void Start(bool isTrackingEnabled) = 0;
};

// What most services share: the report of how their start went.
class AbstractInitializable : public IInitializable {
protected:
    void Report(bool success) const {
        OnServiceInitialized.Raise(success ? InitializationStatus::Success : InitializationStatus::Failed);
    }
};

// Starts a set of services, and is initialised when all have reported. One that fails holds up no other.
class ServicesInitializer : public Owner {
public:
    void Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled);
    bool IsInitialized() const { return _isInitialized; }

    // Null unless it has started successfully.
    template <class T>
    T* GetService() const {
        for (IInitializable* service : _availableServices)
            if (T* typed = dynamic_cast<T*>(service)) return typed;
        return nullptr;
    }

    Event<InitializationStatus> OnInitialized;

protected:
    // As a service joins the available ones or leaves them.
    virtual void OnAvailableServicesChanged(IInitializable& /*service*/, bool /*isAvailable*/) {}
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}

private:
    void OnReport(IInitializable& service, InitializationStatus status);
    void Finish(InitializationStatus result);

    std::vector<IInitializable*> _availableServices, _initializingServices;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
};

} // namespace dravelund::TollwickSDK
