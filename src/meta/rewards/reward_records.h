/*
 * Plain records, one for each kind of gift that can be shown, joined in one variant so that a
 * single call can take any of them.
 */
#pragma once

#include "engine/content/asset.h"
#include "ledger/game_mode.h"
#include "shell/storage/wallet/currency.h"

#include <variant>

namespace dravelund {

class BookSo;
class ChestData;
class GameProductData;
class HeroData;
class IapProductData;
class SkinData;
namespace comics {
class ComicData;
}

// First in the variant, so a default-made BaseReward holds this one, with 0 gold.
struct CurrencyReward {
    CurrencyEnum Currency = CurrencyEnum::Gold;
    float Value = 0;
};

struct UnlockedHeroReward {
    AssetRef<HeroData> Hero;
};

struct UnlockSkinReward {
    // The type is qualified because the member takes its name, which hides the type inside the
    // struct.
    AssetRef<dravelund::SkinData> SkinData;
};

struct UnlockChestReward {
    AssetRef<ChestData> Chest;
};

struct BookReward {
    AssetRef<BookSo> Book;
};

enum class ComicPartRewardEnum { FirstComicPart, SecondComicPart, AllComic };

struct ComicReward {
    AssetRef<comics::ComicData> ComicData;
    ComicPartRewardEnum Description = ComicPartRewardEnum::FirstComicPart;
};

struct GameModeOpenedReward {
    dravelund::GameModeEnum GameModeEnum{};
};

struct PurchaseIapProductReward {
    AssetRef<IapProductData> ProductData;
};

struct PurchaseProductReward {
    AssetRef<GameProductData> Product;
    int Count = 1;
};

// Carries no data: being this alternative of the variant is the whole message.
struct EyeOfTrueSightProductReward {};

// Something that the player has been given, and is now to be shown.
using BaseReward =
    std::variant<CurrencyReward, UnlockedHeroReward, UnlockSkinReward, UnlockChestReward, BookReward, ComicReward,
                 GameModeOpenedReward, PurchaseIapProductReward, PurchaseProductReward, EyeOfTrueSightProductReward>;

} // namespace dravelund
