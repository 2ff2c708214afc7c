#pragma once

#include "meta/startup/hero_skins_service.h"
#include "support/game_test.h"

#include <optional>
#include <string>

namespace dravelund {

class IGameStartupService;
class IStorageService;
class SkinData;

// The game launched into the menu with the orphan chosen and three skins: the first free, the second owned and worn,
// the third on sale in the shop for the price given, as `currency: Gold, price: 700`.
class SkinShopTest : public GameTest {
protected:
    explicit SkinShopTest(const std::string& price);

    static IGameStartupService& Startup();
    static IStorageService& Storage();
    // The orphan's skins, 0 to 2.
    static SkinData& Skin(int index);

    std::optional<HeroSkinsService> skins;
};

} // namespace dravelund
