#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class BookSo;
class CharactersPool;

// What the menu's guided unlocks hand out, and when the game events open.
class MetaTutorialConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // Its first hero is the new player's first.
    AssetRef<dravelund::CharactersPool> CharactersPool;
    // Given with the hero's mind.
    std::vector<AssetRef<BookSo>> BooksToGive;
    // The soul level is the stat upgrades bought, plus one.
    int UnlockGameEventsSoulLevel = 10;
};

} // namespace dravelund
