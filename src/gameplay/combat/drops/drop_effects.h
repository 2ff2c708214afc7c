#pragma once

#include "core/utils/mass_item.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <vector>

namespace dravelund {

// What each kind of drop does to whoever picks it up. The asset reads one from content and copies it to its drops.

class BaseAbilityLogic;
class BuffViewConfig;
class GameItemData;
class RunBook;
class RunWorlds;

// The worlds are the run's, for a drop that speaks to the course of the run.
template <class T>
concept IDropComponent =
    requires(const T drop, Entity picker, const RunWorlds& worlds) { drop.ApplyTo(picker, worlds); };

struct ExperienceDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    float Value = 1;
};

struct HealDropComponent {
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    float Value = 0;
};

// Pulls in all experience, coins, keys and books.
struct MagnetDropComponent {
    void Describe(Fields&) {}
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;
};

// Fires the logic once in the next frame, if the hero's abilities can fire then.
struct FreezeWaveDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    AssetRef<BaseAbilityLogic> FreezeWaveAbilityLogic;
};

struct FreezeAllHostileActorsDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    float Duration = 10;
};

struct InvincibilityDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    float Duration = 5;
    AssetRef<BuffViewConfig> ViewConfig;
};

struct BerserkBuffDropComponent {
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    AssetRef<BaseAbilityLogic> BerserkAbility;
};

struct CoinDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    int Amount = 1;
};

struct KeyDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    int Amount = 1;
};

// Asks for an offer of so many of its rewards.
struct ChestDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    std::vector<MassItem<AssetRef<GameItemData>>> AvailableRewards;
    int GetRewardsCount = 1;
};

struct BookDropComponent {
    void Describe(Fields& fields);
    void ApplyTo(Entity picker, const RunWorlds& worlds) const;

    AssetRef<RunBook> Book;
};

} // namespace dravelund
