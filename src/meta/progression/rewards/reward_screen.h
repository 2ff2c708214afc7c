#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "meta/progression/rewards/reward_records.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

class ICurrencyChangeNotificationService;
class MainMenuContext;
namespace engine {
class Image;
}

// The flash that every reward sequence opens with: full and `startScale` times as large, it shrinks and fades onto
// the reward over `duration` seconds, and ends invisible and of no size.
Routine PlayRewardFlash(Ref<Image> flash, float startScale, float duration);

// One full-screen presentation of one reward record. It is built hidden, when the request arrives, and shown when
// the request's turn comes.
class BaseRewardSequence {
public:
    virtual ~BaseRewardSequence() = default;

    virtual void SetShown(bool shown) = 0;
    // Ends when the sequence is done, normally on the player's confirmation.
    virtual Routine RewardSequenceCoroutine() = 0;
};

// Builds the sequence of a record's kind, set up and hidden. Throws for a kind without one.
using RewardSequenceBuilder = std::function<std::unique_ptr<BaseRewardSequence>(const BaseReward&)>;

// Plays the reward requests under the menu's overlay lock, one request at a time and each record in turn, and only
// then announces their currency to the currency bar.
class RewardScreenMobileView : public Owner {
public:
    RewardScreenMobileView(MainMenuContext& context, ICurrencyChangeNotificationService& currencyChanges,
                           RewardSequenceBuilder builder);

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete);
    void ShowRewards(const std::vector<BaseReward>& rewards);

private:
    struct Request {
        std::vector<std::unique_ptr<BaseRewardSequence>> Sequences;
        std::vector<CurrencyReward> Currency;
        std::function<void()> OnComplete;
    };

    void Present(const std::vector<BaseReward>& rewards, std::function<void()> onComplete);
    Routine Play(std::shared_ptr<Request> request);

    MainMenuContext& _context;
    ICurrencyChangeNotificationService& _currencyChanges;
    RewardSequenceBuilder _builder;
};

} // namespace dravelund
