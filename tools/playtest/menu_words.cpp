#include "engine/container/container.h"
#include "engine/scene/scenes.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/shop/buy_currency_panel.h"

// Asks the main menu for what no screen of it leads to yet.
namespace dravelund::playtest {
namespace {

Container& MenuServices(const Node& step) {
    Container* services = Scenes::Active().Services();
    if (!services || !services->CanResolve<MainMenuContext>()) step.Fail("the active scene is not the main menu");
    return *services;
}

// As a purchase that the wallet cannot pay does.
void ShortOf(Script& script, const Node& step) {
    const std::string currency = step.AsText();
    BuyCurrencyPanel& panel = MenuServices(step).Resolve<MainMenuContext>().BuyCurrencyPanel();
    if (currency == "gold")
        panel.Show(CurrencyEnum::Gold);
    else if (currency == "keys")
        panel.Show(CurrencyEnum::Key);
    else
        step.Fail("gold or keys");
    script.Game.RunFrames();
}

// As a locked feature of the hub does.
void ShowMessage(Script& script, const Node& step) {
    MenuServices(step).Resolve<IMessageService>().ShowMessage(LocalizationKey(step.AsText()));
    script.Game.RunFrames();
}

} // namespace

void AddMenuWords(Vocabulary& words) {
    words.Steps["short"] = ShortOf;
    words.Steps["message"] = ShowMessage;
}

} // namespace dravelund::playtest
