#pragma once

#include "engine/base/date_time.h"
#include "engine/base/namespaces.h"
#include "engine/base/ordered_map.h"
#include "scenario/game_mode.h"

namespace dravelund {

// What one stage of a run came to.
struct StageStats {
    std::string HeroId, MapId;
    int StageId = 0;
    int HeroLevel = 0;
    float ExperienceEarned = 0;
    float DamageDealt = 0, DamageReceived = 0;
    int EnemiesKilled = 0;
    DateTime StageStartTime;
    TimeSpan StageDuration;
    int GoldEarned = 0, KeysEarned = 0;
    std::vector<std::string> Bosses, KilledBosses; // Ids, in order.
};

// What a whole run came to.
struct GameStats {
    GameModeEnum GameMode{};
    std::string HeroId;
    int HeroLevel = 0;
    int DeathsCount = 0;
    float DamageReceived = 0, DamageDealt = 0;
    int KillCount = 0;
    int GoldEarned = 0, KeysEarned = 0;
    int BuffResurrections = 0, AdResurrections = 0;
    OrderedMap<std::string, int> AbilityToLevelDict;
    int CompletedStagesCount = 0;
    DateTime GameStartedTime;
    TimeSpan GameDuration;                                                    // Pauses included.
    float VerticalOrientationDuration = 0, HorizontalOrientationDuration = 0; // Seconds.
    // TODO: the books, artefacts, achievements and each ability's damage.
};

} // namespace dravelund
