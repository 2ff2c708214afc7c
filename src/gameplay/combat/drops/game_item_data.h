#pragma once

#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

// Something that a chest, a shop or a reward grants when it is taken.
class GameItemData : public Asset {
public:
    // Whether taking it would grant anything now.
    virtual bool CanGetGameItem() { return true; }
    virtual void GetItem() = 0;
};

// Coins or keys for the hero of the present run. A dead one gets nothing.
class CurrencyInGameItemData : public GameItemData {
public:
    void Describe(Fields& fields) override;
    void GetItem() override;

    CurrencyEnum Currency() const { return _currency; }
    int Value() const { return _value; }

private:
    CurrencyEnum _currency = CurrencyEnum::Gold;
    int _value = 0;
};

} // namespace dravelund
