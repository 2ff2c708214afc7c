#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"

#include <functional>

namespace dravelund {

class DescentGameModeService;
class IGameStartupService;
class IInstantiator;
class IMainMenuTemplatesRegistry;
class IMetaTutorialService;
class IMindService;
class IRateUsService;
class IStorageService;
class IStoryProgressService;
class IUpgradeCompensationService;
class MainMenuContext;
class MainMenuStateMachine;
class MainMenuViewModel;
class AmbitionStage;
struct UserData;

// The pop-ups of the menu's rotation, in the order in which they are considered.
enum class MenuOffer { JoinCommunity, Music, Newcomer, Midas, DisableAds, None };
MenuOffer ChooseOffer(const UserData& user, bool newcomerOfferAvailable);

// What the player sees first on entering the menu: the next guided unlock, the story's rewards, the rating prompt,
// a compensation, a new descent world, a reached ambition, or now and then one of the offers.
class IContentPresentationService {
public:
    virtual ~IContentPresentationService() = default;
    virtual void Start() = 0;
};

class ContentPresentationService final : public IContentPresentationService, public Owner {
public:
    ContentPresentationService(IMetaTutorialService& tutorial, IStoryProgressService& story, IRateUsService& rate,
                               IUpgradeCompensationService& compensation, MainMenuStateMachine& stateMachine,
                               IStorageService& storage, MainMenuContext& context, IMindService& minds,
                               IGameStartupService& startup, MainMenuViewModel& mainMenuViewModel,
                               IMainMenuTemplatesRegistry& templates, IInstantiator& instantiator)
        : _tutorial(tutorial),
          _story(story),
          _rate(rate),
          _compensation(compensation),
          _stateMachine(stateMachine),
          _storage(storage),
          _context(context),
          _minds(minds),
          _startup(startup),
          _mainMenuViewModel(mainMenuViewModel),
          _templates(templates),
          _instantiator(instantiator) {}

    void Start() override;

private:
    bool ShouldOpenDescentScreen() const;
    bool ShouldShowAmbitionReachedPopup() const;
    void ShowAmbitionReward();
    Routine ShowingAmbitionReward(const AmbitionStage& stage);
    void TryShowOffers();
    // The chosen window is opened before the rotation's record moves on, and holds the overlay lock until it closes.
    Routine ShowingOffers();
    // Opens the offer's window, which calls `closed` as it closes; false when there is no window to open.
    bool OpenOffer(MenuOffer offer, Owner& listening, const std::function<void()>& closed);

    IMetaTutorialService& _tutorial;
    IStoryProgressService& _story;
    IRateUsService& _rate;
    IUpgradeCompensationService& _compensation;
    MainMenuStateMachine& _stateMachine;
    IStorageService& _storage;
    MainMenuContext& _context;
    IMindService& _minds;
    IGameStartupService& _startup;
    MainMenuViewModel& _mainMenuViewModel;
    IMainMenuTemplatesRegistry& _templates;
    IInstantiator& _instantiator;
};

} // namespace dravelund
