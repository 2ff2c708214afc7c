/*
 * Keeps a count for each kind of character, keyed by the address of its data asset, and a total
 * that is announced on every change.
 */
#include "gameplay/actors/character_counter.h"

#include "gameplay/actors/character_data.h"

namespace dravelund {

void CharacterCounter::Add(const CharacterData& kind) {
    // The kind's count changes before the event is raised, so listeners that ask CountOf get the
    // new number.
    ++_dictionary[&kind];
    OnTotalCountChange.Raise(++_totalCount);
}

void CharacterCounter::Remove(const CharacterData& kind) {
    const auto found = _dictionary.find(&kind);
    if (found == _dictionary.end()) throw Error("No {0} has been counted", kind.CharacterId());
    --found->second;
    OnTotalCountChange.Raise(--_totalCount);
}

int CharacterCounter::CountOf(const CharacterData& kind) const {
    const auto found = _dictionary.find(&kind);
    return found == _dictionary.end() ? 0 : found->second;
}

} // namespace dravelund
