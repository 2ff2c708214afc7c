#include "shell/localisation/localized_component.h"

#include "engine/base/log.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {
namespace {

bool HasLanguage() {
    return LocalizationManager::Instance() && LocalizationManager::Instance()->IsInitialized();
}

} // namespace

void LocalizedComponent::Awake() {
    if (HasLanguage()) UpdateValue();
}

void LocalizedComponent::OnEnable() {
    if (!_isSubscribed) StartRoutine(Subscribe());
}

Routine LocalizedComponent::Subscribe() {
    co_await WaitUntil(HasLanguage);
    if (std::exchange(_isSubscribed, true)) co_return;
    // One faulty text must not leave all that come after it in the old language.
    LocalizationManager::Instance()->LanguageChangedEvent.Subscribe(this, [this] { Guarded([&] { UpdateValue(); }); });
    UpdateValue();
}

} // namespace dravelund
