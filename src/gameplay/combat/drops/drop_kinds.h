/*
 * Defines the concrete kinds of loot that content can name. DropKind joins a drop class to an
 * effect: it reads the fields of both, lets the base build the entity, and then copies the effect
 * onto it, where the HandlePickupEventSystem for that effect type finds it. Health, chest and
 * berserk drops do the same by hand.
 */
#pragma once

#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/drops/drop_effects.h"

namespace dravelund {

// A drop with one effect, whose fields stand beside the drop's own in content.
template <std::derived_from<DropData> Base, IDropComponent Effect>
class DropKind : public Base {
public:
    void Describe(Fields& fields) override {
        // Base and effect read from the same set of fields, so an effect shouldn't reuse a name
        // that the drop has taken, such as scale or tint.
        Base::Describe(fields);
        _effect.Describe(fields);
    }

    Entity CreateEntity() override {
        const Entity drop = Base::CreateEntity();
        // Set as a copy, so a change to one drop's effect reaches neither the asset nor other
        // drops.
        drop.Set(_effect);
        return drop;
    }

    // What a drop of this kind does when it is picked up.
    const Effect& DropEffect() const { return _effect; }

private:
    Effect _effect;
};

// The upgradable base is what lets these three merge; a kind built on plain DropData stays out of
// the count.
class ExperienceDropData : public DropKind<UpgradableDropData, ExperienceDropComponent> {};
class CoinDropData : public DropKind<UpgradableDropData, CoinDropComponent> {};
class KeyDropData : public DropKind<UpgradableDropData, KeyDropComponent> {};

class HealthDropData : public UpgradableDropData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

private:
    // Lowers DropData's cap of 300 to 20. It limits sprite views; health drops drawn as quads take
    // nothing from the pool.
    PoolSettings GetPoolSettings() const override {
        return {._poolIncreaseSize = 2, ._maxSize = 20, ._capMaxSize = true};
    }

    float _healValue = 0;
};

// Offers some of its rewards, drawn by their weights, when it is picked up.
class ChestDropData : public DropData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

    const std::vector<MassItem<AssetRef<GameItemData>>>& AvailableRewards() const { return _availableRewards; }
    int GetRewardsCount() const { return _getRewardsCount; }

private:
    std::vector<MassItem<AssetRef<GameItemData>>> _availableRewards;
    int _getRewardsCount = 1;
};
class BookDropData : public DropKind<DropData, BookDropComponent> {};
class MagnetDropData : public DropKind<DropData, MagnetDropComponent> {};
class InvincibilityDropData : public DropKind<DropData, InvincibilityDropComponent> {};
class FreezeWaveDropData : public DropKind<DropData, FreezeWaveDropComponent> {};
class FreezeAllEnemiesDropData : public DropKind<DropData, FreezeAllHostileActorsDropComponent> {};
class BerserkBuffDropData : public DropData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

private:
    AssetRef<BaseAbilityLogic> _berserkAbility;
};

} // namespace dravelund
