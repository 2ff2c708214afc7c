#pragma once

#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

class HeroesScreen;
class IGameStartupService;
class MindScreen;
class PaintingsScreenView;
class StatsScreenView;

// The heroes hub, upright only: the heroes screen, and the mind, paintings and stats screens that it opens.
class UpgradeScreenView : public BaseView<UpgradeScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    void Dispose() override;

private:
    void Show() const;
    void Hide() const;
    void ShowHeroesScreen() const;
    void OpenMindScreen() const;

    Ref<GameObject> _root;
    Ref<HeroesScreen> _heroesScreen;
    Ref<PaintingsScreenView> _paintingsScreenView;
    Ref<MindScreen> _mindScreenView;
    Ref<StatsScreenView> _statsScreenView;
    Ref<IGameStartupService> _startup;
};

} // namespace dravelund
