#pragma once

#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "scenario/rules/chest_mode_ending.h"
#include "shell/localisation/localization_key.h"
#include "shell/scene_loading/scenes_registry.h"

namespace dravelund {

class LocalizedText;

// The credits: they fade in, scroll up out of their frame, and then the main menu is loaded.
class UiCreditsController : public Component {
public:
    void Describe(Fields& fields) override;

    void StartCredits() { StartRoutine(RollCredits()); }
    Routine RollCredits();

private:
    Ref<CanvasGroup> _root;
    Ref<RectTransform> _movingRoot;
    float _moveSpeed = 100; // Canvas units a second.
    AssetRef<SceneLoadingData> _mainMenu;
};

// How a game ends without a result screen: a phrase fades in and grows, and gives way to the credits.
class UiChestModeEnding : public Component, public IChestModeEnding {
public:
    void Describe(Fields& fields) override;

    void ShowEffect(const LocalizationKey& phrase) override { StartRoutine(Ending(phrase)); }

private:
    Routine Ending(LocalizationKey phrase);

    Ref<CanvasGroup> _root;
    Ref<LocalizedText> _phraseLabel;
    Template<UiCreditsController> _credits;
};

} // namespace dravelund
