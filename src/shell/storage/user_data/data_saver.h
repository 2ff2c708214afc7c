#pragma once

#include "core/utils/singleton.h"
#include "engine/content/asset.h"

namespace dravelund {

class CharactersPool;
class IPurchaser;

enum class ShowComicType { ShowFirstPartOnly, ShowFirstPartAndStartGame, ShowSecondPartOnly, ShowAllComic };

// What a screen tells the comic scene before it opens it. Not saved.
struct ComicData {
    void SetShowComicType(ShowComicType type) { ShowType = type; }

    ShowComicType ShowType = ShowComicType::ShowFirstPartOnly;
};

// Two things that every scene can reach once the start-up has settled which save counts. Until then asking throws.
class DataSaver {
public:
    static void Initialize();

    // It follows the save when that is replaced.
    static IPurchaser& Purchaser();
    static dravelund::ComicData& ComicData();
};

// Holds the list of heroes for code that the container does not build. The start-up fills it once.
class GameStartupDataHandler : public ClassSingleton<GameStartupDataHandler> {
public:
    void Init(dravelund::CharactersPool& charactersPool) { CharactersPool = charactersPool; }

    AssetRef<dravelund::CharactersPool> CharactersPool;
};

} // namespace dravelund
