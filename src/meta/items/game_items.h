/*
 * Declares the rewards that are granted outside the hero's own equipment, and the texts and icons
 * that explain pick-ups. A reward is authored data with a GetItem that pays it out, and one that
 * is not always available also overrides CanGetGameItem. The description types hold only what a
 * screen shows and grant nothing.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "gameplay/combat/drops/game_item_data.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

class BookSo;

// Adds one authored book to the player's books.
class BookGameItemData : public GameItemData {
public:
    void Describe(Fields& fields) override;
    void GetItem() override;

    const AssetRef<BookSo>& Book() const { return _book; }

private:
    AssetRef<BookSo> _book;
};

// An amount of one currency, into the wallet.
class CurrencyGameItemData : public GameItemData {
public:
    void Describe(Fields& fields) override;
    void GetItem() override;

    CurrencyEnum Currency() const { return _currencyEnum; }
    int Value() const { return _currencyValue; }

private:
    CurrencyEnum _currencyEnum = CurrencyEnum::Gold;
    int _currencyValue = 0;
};

// One day of the login calendar.
class DailyRewardItemData : public GameItemData {
public:
    // The advert's reward is the whole payment, not an extra on top. A day of 50 gold and 1 key
    // pays 100 gold and 2 keys with it, and the plain reward is then not granted as well.
    static constexpr int AdMultiplier = 2;

    void Describe(Fields& fields) override;
    void GetItem() override { Grant(_gold, _keys); }
    // In place of the plain reward.
    void GetAdReward() const { Grant(AdGold(), AdKeys()); }
    int Gold() const { return _gold; }
    int Keys() const { return _keys; }
    // Used both by GetAdReward and by callers who want the figure, so the amount shown and the
    // amount paid cannot differ.
    int AdGold() const { return AdMultiplier * _gold; }
    int AdKeys() const { return AdMultiplier * _keys; }

private:
    // Static, as it works only on the amounts passed in. The plain and the advert reward share it.
    static void Grant(int gold, int keys);

    // Either amount may be zero, but not negative.
    int _gold = 0;
    int _keys = 0;
};

// A one-time purchase that is kept as a flag in the user's save, so it has no authored fields of
// its own.
class HandOfMidasGameItemData : public GameItemData {
public:
    bool CanGetGameItem() override;
    void GetItem() override;
};

// How the legend shows one kind of pick-up.
class GameplayItemDescriptionData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string ItemName() const { return _itemNameKey.GetString(); }
    std::string ItemDescription() const { return _itemDescriptionKey.GetString(); }
    const AssetRef<Sprite>& ItemIcon() const { return _itemIcon; }
    Color ItemColor() const { return _iconColor; }

private:
    // Keys and not texts: the getters look the string up at each call.
    LocalizationKey _itemNameKey, _itemDescriptionKey;
    AssetRef<Sprite> _itemIcon;
    // White unless the content sets another colour, which it need not do.
    Color _iconColor = Color::White;
};

// The list of descriptions, which must not be empty.
class GameplayItemsConfigurationSo : public Asset {
public:
    void Describe(Fields& fields) override;

    // In the order the items screen lists them.
    const std::vector<AssetRef<GameplayItemDescriptionData>>& Items() const { return _itemDescriptions; }

private:
    std::vector<AssetRef<GameplayItemDescriptionData>> _itemDescriptions;
};

} // namespace dravelund
