#include "app/localisation/localized_component.h"

#include "app/localisation/localization_manager.h"
#include "engine/base/log.h"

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
