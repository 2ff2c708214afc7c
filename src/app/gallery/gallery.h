#pragma once

#include "app/localisation/localization_manager.h"
#include "app/localisation/localized_text.h"
#include "app/storage/localization_storage_data.h"
#include "engine/ui/image.h"

namespace dravelund {

// Runs scenes/gallery, where every part of the interface kit can be tried: a label says what was last done.
// No menu leads there, so it brings a language of its own when it is opened without the rest of the game.
class Gallery : public Component, private ILanguageStorage {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;

    LocalizationStorageData& LocalizationData() override { return _language; }
    Event<>& SaveReplacedEvent() override { return _neverReplaced; }

    template <class... Args>
    void Say(std::string key, const Args&... args) const;

    Ref<LocalizedTextWithParameters> _status;
    // Follows the sliders.
    std::vector<Ref<Image>> _gauges;

    LocalizationStorageData _language{std::string(FallbackLanguage)};
    Event<> _neverReplaced;
    std::optional<LocalizationManager> _localization;
};

} // namespace dravelund
