#pragma once

#include "engine/base/event.h"
#include "shell/storage/wallet/currency.h"

#include <optional>
#include <vector>

namespace dravelund {

// Its currency is fixed when it is made; later changes of that currency add to its amount.
class CurrencyChangeData {
public:
    CurrencyChangeData(CurrencyEnum currency, int amount) : Amount(amount), _currency(currency) {}

    CurrencyEnum Currency() const { return _currency; }

    int Amount;

private:
    CurrencyEnum _currency;
};

// Amounts that are in the wallet already, and wait to be seen flying into the menu's currency bar.
class ICurrencyChangeNotificationService {
public:
    virtual ~ICurrencyChangeNotificationService() = default;

    Event<> NewNotificationScheduledEvent;
    // The oldest.
    virtual std::optional<CurrencyChangeData> TryPopCurrencyChange() = 0;
    // Joins a waiting change of the same currency, which raises nothing.
    virtual void ScheduleCurrencyReward(CurrencyEnum currency, int amount) = 0;
};

class CurrencyChangeNotificationService : public ICurrencyChangeNotificationService {
public:
    std::optional<CurrencyChangeData> TryPopCurrencyChange() override;
    void ScheduleCurrencyReward(CurrencyEnum currency, int amount) override;

private:
    std::vector<CurrencyChangeData> _pending;
};

} // namespace dravelund
