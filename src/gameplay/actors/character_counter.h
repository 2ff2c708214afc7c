#pragma once

#include "core/utils/singleton.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"

#include <unordered_map>

namespace dravelund {

class CharacterData;

// How many characters of each kind are alive in this scene, the hero among them.
class CharacterCounter : public Singleton<CharacterCounter> {
public:
    void Add(const CharacterData& kind);
    // Throws for a kind that was never added.
    void Remove(const CharacterData& kind);

    int CountOf(const CharacterData& kind) const;
    int TotalCount() const { return _totalCount; }

    Event<int> OnTotalCountChange;

private:
    std::unordered_map<const CharacterData*, int> _dictionary;
    int _totalCount = 0;
};

// On a character for as long as it is counted.
struct DecreaseCharacterCounterOnDeathEventComponent {
    AssetRef<dravelund::CharacterData> CharacterData;
    Ref<dravelund::CharacterCounter> CharacterCounter;
};

} // namespace dravelund
