#include "core/utils/coroutine_runner.h"

#include "engine/base/per_application.h"
#include "engine/scene/game_object.h"

namespace dravelund {

CoroutineRunner& CoroutineRunner::Instance() {
    auto& instance = PerApplication<Ref<CoroutineRunner>>();
    if (!instance) instance = GameObject::Create("Coroutine Runner").AddComponent<CoroutineRunner>();
    return *instance;
}

void CoroutineRunner::Destroy() {
    // Forgotten at once, so that what starts later in this frame gets a runner that will last.
    if (const auto instance = std::exchange(PerApplication<Ref<CoroutineRunner>>(), nullptr))
        instance->GetObject().Destroy();
}

} // namespace dravelund
