#pragma once

#include "engine/base/event.h"
#include "shell/storage/wallet/currency.h"

#include <optional>
#include <vector>

namespace dravelund {

struct CurrencyChangeData {
    CurrencyEnum Currency = CurrencyEnum::Gold;
    int Amount = 0;
};

// Amounts that are in the wallet already, and wait to be seen flying into the menu's currency bar.
class ICurrencyChangeNotificationService {
public:
    virtual ~ICurrencyChangeNotificationService() = default;

    // The oldest.
    virtual std::optional<CurrencyChangeData> TryPopCurrencyChange() = 0;
    // Joins a waiting change of the same currency, which raises nothing.
    virtual void ScheduleCurrencyReward(CurrencyEnum currency, int amount) = 0;

    Event<> NewNotificationScheduledEvent;
};

class CurrencyChangeNotificationService : public ICurrencyChangeNotificationService {
public:
    std::optional<CurrencyChangeData> TryPopCurrencyChange() override;
    void ScheduleCurrencyReward(CurrencyEnum currency, int amount) override;

private:
    std::vector<CurrencyChangeData> _pending;
};

} // namespace dravelund
