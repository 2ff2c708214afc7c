/*
 * Defines the smaller save records as plain public data, with the values that a new record starts
 * from. They check nothing themselves, so the code that changes a member keeps its range. A member
 * reaches the file only when Describe names it: one added here alone keeps its default after every
 * load.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <optional>
#include <vector>

namespace dravelund {
namespace engine {
// A declaration is enough here, since Describe takes Fields by reference. The .cpp needs the full
// type.
class Fields;
}

// The small records of the save, each behind a provider of its own.

enum class DiseaseGameResulEnum { Unfinished, Victory, Lose };

// A new record has everything switched on except JoystickCanFollowPointer.
struct Preferences {
    void Describe(Fields& fields);

    bool PlayMusic = true;
    bool PlaySfx = true;
    bool PlayVibration = true;
    bool ShowDamageNumbers = true;
    bool ShowCorpses = true;
    bool JoystickCanFollowPointer = false;
    bool PostProcessing = true;
};

struct Wallet {
    void Describe(Fields& fields);

    int Gold = 0;
    int Keys = 0;
    int MindDust = 0;
};

struct ChestStorageData {
    void Describe(Fields& fields);

    bool IsUnlocked = false;
};

// The soul stats. A level of 0 is not upgraded.
struct StatUpgradeLevels {
    void Describe(Fields& fields);

    int UpgradeNum = 0; // Bought under version 2 of the save, and compensated once.
    OrderedMap<std::string, int> UpgradeNumByCharacter;
    bool CompensationReceived = false;
    int MaxHealthLevel = 0;
    int CooldownLevel = 0;
    int CriticalChanceLevel = 0;
    int ExperienceGainLevel = 0;
    int ForceLevel = 0;
    int PickUpRangeLevel = 0;
    int ProjectileCountLevel = 0;
    int RegenerationLevel = 0;
    int MovementSpeedLevel = 0;
    int VampirismLevel = 0;
    int CoinGainLevel = 0;
    int AdditionalAbilitiesLevel = 0;
};

// The prompt to rate the game.
struct RateData {
    void Describe(Fields& fields);

    // Compare it with local time only. SaveTime and NextAddEnergyTime are UTC, and mixing the two
    // shifts a result by the offset of the time zone.
    DateTime LastShowTime; // Local.
    bool RateUsPopupShowed = false;
    bool IsAppRated = false;
    int AppRate = 0;
    int ImpressionsCount = 0;
};

struct PurchasableUpgradesData {
    void Describe(Fields& fields);

    bool SecondDashCharge = false;
    bool DashCooldownReduction = false;
    bool AdditionalLevelUpOption = false;
    bool ExtraLife = false;
};

struct FoundArtefactsData {
    void Describe(Fields& fields);

    // Artefact ids, though a save may hold asset names instead, which
    // ISaveContent::ArtefactIdNamed turns into ids. The list itself does not stop an id from
    // standing twice.
    std::vector<std::string> FoundArtefacts;
};

struct FoundDiseaseData {
    void Describe(Fields& fields);

    std::vector<std::string> FoundDiseases;
};

struct FoundEnemiesData {
    void Describe(Fields& fields);

    std::vector<std::string> FoundEnemies;
};

struct MusicStorageData {
    void Describe(Fields& fields);

    std::vector<std::string> FoundTrackIds;
};

struct RouletteStorageData {
    void Describe(Fields& fields);

    OrderedMap<std::string, int> Rewards; // Times won, by reward id.
};

struct PlayWithSoundStorageData {
    void Describe(Fields& fields);

    bool IsShowed = false;
};

struct DiseaseStorageData {
    void Describe(Fields& fields);

    bool GameResultGiven = false;
    DiseaseGameResulEnum GameResult = DiseaseGameResulEnum::Unfinished;
    DateTime StartGameTime;                                                         // Local.
    // Test the optional before reaching for the map. A saved id need not match any configured
    // disease: ISaveContent::FindDisease answers NotConfigured for such an id.
    std::optional<OrderedMap<std::string, std::vector<std::string>>> ActiveDisease; // Disease ids by hero id.
    int GivenDiseasesAmount = 0;
};

struct ScenarioData {
    void Describe(Fields& fields);

    std::string ScenarioId;
};

struct AdStorageData {
    void Describe(Fields& fields);

    int RewardSuccessful = 0; // Rewarded ads watched to the end.
};

struct InfinityGameEventStorageData {
    void Describe(Fields& fields);

    float PlayerHighScoreTime = 0; // In seconds.
    int PlayerHighScoreKillCount = 0;
    // A new record starts with one unit, not with none.
    int EnergyAmount = 1;
    DateTime NextAddEnergyTime; // UTC.
};

struct GameEventsStorageData {
    void Describe(Fields& fields);

    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning within the struct.
    dravelund::InfinityGameEventStorageData InfinityGameEventStorageData;
};

} // namespace dravelund
