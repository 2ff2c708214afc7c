/*
 * Prepares a small shop and a hero with an owned skin for tests of skin purchases. The shop's
 * content is written before the launch, and the skins service is made after it, because Storage
 * resolves from the active scene.
 */
#include "support/skin_shop_test.h"

#include "commerce/shop/product_data.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/startup/game_startup_service.h"
#include "shell/storage/i_storage_service.h"

#include <array>

namespace dravelund {

SkinShopTest::SkinShopTest(const std::string& price) {
    // The price is spliced into a YAML map, so it must be a list of keys without braces.
    WriteContent("shop", "price: {type: GameProductData, " + price + R"(}
skins: {type: SkinShopData, purchasableItemDictionary: {heroes/orphan/diarySkin2: shop/price}}
)");
    Launch();
    skins.emplace(*Content::Load<CharactersSkinRegistry>("heroes/registry/skins"),
                  *Content::Load<SkinShopData>("shop/skins"), Storage());
    Startup().SetHero(*Content::Load<HeroData>("heroes/orphan/hero"));
    skins->UnlockSkin(Skin(1));
    Startup().SetHeroSkin(Skin(1));
}

IGameStartupService& SkinShopTest::Startup() {
    return Resolve<IGameStartupService>();
}

IStorageService& SkinShopTest::Storage() {
    return Resolve<IStorageService>();
}

SkinData& SkinShopTest::Skin(int index) {
    static constexpr std::array names{"defaultSkin", "diarySkin1", "diarySkin2"};
    // An index outside 0 to 2 makes at() throw, a negative one too, since the cast turns it into a
    // huge number.
    return *Content::Load<SkinData>(std::string("heroes/orphan/") + names.at(static_cast<std::size_t>(index)));
}

} // namespace dravelund
