/*
 * Holds the figures of a run as plain data at two scales: one record per stage and one for the
 * whole run. `GameStatsCollector` opens both, fills a stage's record when the stage finishes, and
 * builds several of the run's totals by summing the stages. The setters overwrite without
 * checking, while the two boss functions append. A fresh record is blank, with its counters at
 * zero.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/namespaces.h"
#include "engine/base/ordered_map.h"
#include "gameplay/combat/statistics_components.h"
#include "ledger/game_mode.h"

#include <memory>

namespace dravelund {

// Names are enough here, since the records hold these types only through `AssetRef` and
// `shared_ptr`. Code that looks inside them needs their full headers.
class ArtefactData;
class BaseAchievementNotification;
class RunBook;

// What one stage of a run came to.
struct StageStats {
    void SetStageStartTime(DateTime time) { StageStartTime = time; }
    void SetMapId(std::string id) { MapId = std::move(id); }
    void SetStageId(int id) { StageId = id; }
    void SetHeroId(std::string id) { HeroId = std::move(id); }
    void SetHeroLevel(int level) { HeroLevel = level; }
    void SetExperienceEarned(float experience) { ExperienceEarned = experience; }
    void SetDamageDealt(float damage) { DamageDealt = damage; }
    void SetDamageReceived(float damage) { DamageReceived = damage; }
    void SetEnemiesKilled(int count) { EnemiesKilled = count; }
    void SetStageDuration(TimeSpan duration) { StageDuration = duration; }
    void SetGoldEarned(int gold) { GoldEarned = gold; }
    void SetKeysEarned(int keys) { KeysEarned = keys; }
    // Duplicates are kept: a boss met twice in a stage is listed twice.
    void AddEncounteredBoss(std::string id) { Bosses.push_back(std::move(id)); }
    void AddKilledBoss(std::string id) { KilledBosses.push_back(std::move(id)); }

    std::string HeroId, MapId;
    // 0 is a run's first stage, and opening it drops the records of the stages before.
    int StageId = 0;
    int HeroLevel = 0;
    float ExperienceEarned = 0;
    float DamageDealt = 0, DamageReceived = 0;
    // This stage's share alone. The hero counts kills for the whole run, so the collector
    // subtracts the earlier stages: 25 in all after a stage of 10 leaves 15.
    int EnemiesKilled = 0;
    DateTime StageStartTime;
    TimeSpan StageDuration; // Pauses included.
    // Subtracted from the clock at the finish to give `TimePlayed`: from 120 to 300 is 180
    // seconds.
    float ClockAtStart = 0; // The run clock's seconds as the stage began.
    TimeSpan TimePlayed;    // By the run clock, which stands still while the run is paused.
    int GoldEarned = 0, KeysEarned = 0;
    std::vector<std::string> Bosses, KilledBosses; // Ids, in order.
};

// What a whole run came to.
struct GameStats {
    void SetGameMode(GameModeEnum mode) { GameMode = mode; }
    void SetHeroId(std::string id) { HeroId = std::move(id); }
    void SetHeroLevel(int level) { HeroLevel = level; }
    void SetDeathsCount(int count) { DeathsCount = count; }
    void SetDamageReceived(float damage) { DamageReceived = damage; }
    void SetDamageDealt(float damage) { DamageDealt = damage; }
    void SetKillCount(int count) { KillCount = count; }
    void SetGoldEarned(int gold) { GoldEarned = gold; }
    void SetKeysEarned(int keys) { KeysEarned = keys; }
    // Replaces the whole list. It is taken by value and moved in, so a caller that still needs its
    // own list passes a copy.
    void SetBooksCollected(std::vector<AssetRef<RunBook>> books) { BooksCollected = std::move(books); }
    void SetBuffResurrections(int count) { BuffResurrections = count; }
    void SetAdResurrections(int count) { AdResurrections = count; }
    void SetCompletedStagesCount(int count) { CompletedStagesCount = count; }
    void SetGameStartTime(DateTime time) { GameStartedTime = time; }
    void SetGameDuration(TimeSpan duration) { GameDuration = duration; }

    GameModeEnum GameMode{};
    std::string HeroId;
    int HeroLevel = 0;
    int DeathsCount = 0;
    float DamageReceived = 0, DamageDealt = 0;
    // The sum of the stages' `EnemiesKilled`, so a stage that was never finished adds nothing.
    int KillCount = 0;
    int GoldEarned = 0, KeysEarned = 0;
    int BuffResurrections = 0, AdResurrections = 0;
    std::vector<AssetRef<RunBook>> BooksCollected;
    OrderedMap<std::string, AbilityUsageComponent> AbilityToDamageDict; // By item id.
    OrderedMap<std::string, int> AbilityToLevelDict;                    // By ability id.
    std::vector<AssetRef<ArtefactData>> SelectedArtefacts;
    // The collector's finish steps leave this as it is; `InitGameStats` returns it to zero.
    int CompletedStagesCount = 0;
    DateTime GameStartedTime;
    TimeSpan GameDuration;                                                    // Pauses included.
    TimeSpan TimeSurvived;                                                    // The stages' time played.
    float VerticalOrientationDuration = 0, HorizontalOrientationDuration = 0; // Seconds.
    // The toasts of the achievements reached on the way, in the order they were shown.
    std::vector<std::shared_ptr<BaseAchievementNotification>> CompletedAchievements;
};

} // namespace dravelund
