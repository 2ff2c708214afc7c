#pragma once

#include "engine/container/container.h"
#include "shell/storage/i_storage_service.h"
#include "support/app_test.h"

#include <memory>

namespace dravelund {

// The storage service and the English texts in a container of their own, over the real content.
std::shared_ptr<Container> BuildStorageServices();
Routine LoadTexts(std::shared_ptr<Container> services);

// Gives any fixture a working save in its data folder, and the texts: WithStorage<EcsTest>.
template <class Fixture>
class WithStorage : public Fixture {
protected:
    WithStorage() { OpenStorage(); }
    ~WithStorage() override { CloseStorage(); }

    IStorageService& Storage() { return Services->Resolve<IStorageService>(); }

    // Quits, runs `whileClosed` (to change the file or the content), and launches again.
    void Relaunch(const std::function<void()>& whileClosed = {}) {
        CloseStorage();
        if (whileClosed) whileClosed();
        this->Restart();
        OpenStorage();
    }

    // The parent for a container with the services under test.
    std::shared_ptr<Container> Services;

private:
    void OpenStorage() {
        Services = BuildStorageServices();
        this->Await(LoadTexts(Services));
    }
    void CloseStorage() {
        if (Services) std::exchange(Services, nullptr)->Dispose();
    }
};

using StorageTest = WithStorage<AppTest>;

// The bytes of a save file that holds this text.
std::string SaveFileOf(std::string_view json);

} // namespace dravelund
