#pragma once

#include "engine/content/asset.h"

#include <functional>
#include <vector>

namespace dravelund {

class QuestData;

// On a quest's entity: which quest it is, and what is to happen at each turn of it, in the order that was added.
class QuestComponent {
public:
    using Callback = std::function<void()>;

    AssetRef<dravelund::QuestData> QuestData; // Its rewards are paid when it is completed.

    void AddStartQuestCallback(Callback callback) { _startQuestCallback.push_back(std::move(callback)); }
    void AddActivateQuestCallback(Callback callback) { _activateQuestCallback.push_back(std::move(callback)); }
    void AddStopQuestCallback(Callback callback) { _stopQuestCallback.push_back(std::move(callback)); }

    void StartQuest() const { Call(_startQuestCallback); }
    void ActivateQuest() const { Call(_activateQuestCallback); }
    void StopQuest() const { Call(_stopQuestCallback); }

private:
    // A copy, because a callback may add another or end the quest.
    static void Call(std::vector<Callback> callbacks) {
        for (const Callback& callback : callbacks)
            callback();
    }

    std::vector<Callback> _startQuestCallback, _activateQuestCallback, _stopQuestCallback;
};

} // namespace dravelund
