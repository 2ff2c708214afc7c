/*
 * Registers the types of the whole game by calling each module's own registration function in a
 * fixed order, from the low-level modules up to the scopes that tie them together.
 */
#include "app/modules.h"

#include "app/gallery/gallery.h"
#include "app/scopes.h"
#include "commerce/monetisation/monetisation_module.h"
#include "core/ecs/types.h"
#include "gameplay/abilities/types.h"
#include "gameplay/actors/projectiles/types.h"
#include "gameplay/actors/types.h"
#include "gameplay/combat/diseases/types.h"
#include "gameplay/combat/drops/drop_module.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "gameplay/combat/world/game_world_module.h"
#include "gameplay/feedback/camera_module.h"
#include "gameplay/feedback/vfx_module.h"
#include "gameplay/feedback/vibration_module.h"
#include "gameplay/feedback/view_module.h"
#include "kit/audio/types.h"
#include "kit/post_processing/post_processing_module.h"
#include "kit/sprite_types.h"
#include "ledger/achievements/types.h"
#include "ledger/chest/types.h"
#include "ledger/quests/types.h"
#include "meta/hero/types.h"
#include "meta/types.h"
#include "scenario/types.h"
#include "shell/localisation/localisation_types.h"
#include "shell/scene_loading/types.h"
#include "shell/storage/storage_module.h"
#include "shell/widgets/types.h"
#include "ui/comics/types.h"
#include "ui/menu/books/types.h"
#include "ui/menu/chronology/types.h"
#include "ui/menu/host/types.h"
#include "ui/menu/legend/types.h"
#include "ui/menu/mind/types.h"
#include "ui/menu/offers/types.h"
#include "ui/menu/settings/types.h"
#include "ui/menu/shop/types.h"
#include "ui/run/run_ui_types.h"

namespace dravelund {

// A module whose call is left out here does not get its types into the registry through this
// function, so content that names them has nothing to match. Put a new module after those it
// builds on.
void RegisterGameTypes() {
    // One line for each module, lowest first.
    RegisterCoreEcsTypes();
    RegisterStatModifierTypes();
    RegisterSpriteTypes();
    RegisterAudioTypes();
    RegisterCameraTypes();
    RegisterViewTypes();
    RegisterVfxTypes();
    RegisterVibrationTypes();
    RegisterPostProcessingTypes();
    RegisterGameWorldTypes();
    RegisterLocalisationTypes();
    RegisterWidgetTypes();
    // The gallery is added directly as a single type, where its neighbours go through a
    // registration function.
    Types::Add<Gallery>();
    RegisterDiseaseTypes();
    RegisterProjectileTypes();
    RegisterDropTypes();
    RegisterAbilityTypes();
    RegisterActorTypes();
    RegisterScenarioTypes();
    RegisterAchievementTypes();
    RegisterChestTypes();
    RegisterQuestTypes();
    RegisterHeroMetaTypes();
    RegisterMetaProgressionTypes();
    RegisterShopTypes();
    RegisterOfferTypes();
    RegisterMenuHostTypes();
    RegisterChronologyTypes();
    RegisterMindScreenTypes();
    RegisterBooksTypes();
    RegisterSettingsTypes();
    RegisterLegendTypes();
    RegisterRunUiTypes();
    RegisterComicTypes();
    RegisterStorageTypes();
    RegisterMonetisationTypes();
    RegisterSceneLoadingTypes();
    // The scopes stand at the end because they draw on the rest: their fields refer to asset and
    // component types that belong to modules further up, such as the ChestData and
    // RouletteConfiguration held by MainMenuScope.
    RegisterProjectScopeTypes();
    RegisterPreloaderScopeTypes();
    RegisterMainMenuScopeTypes();
    RegisterGameScopeTypes();
    RegisterComicScopeTypes();
}

} // namespace dravelund
