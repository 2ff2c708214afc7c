/*
 * Holds the materials, sounds, templates, pools and settings that a run's presentation draws on.
 * VfxData is the asset that gathers them, and Describe fills it. Some members are private and read
 * through const accessors, while others are public and read directly. Holders should treat the
 * whole as read-only.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "kit/camera/camera_settings.h"
#include "kit/numbers/number_styles.h"
#include "kit/view/view_components.h"

namespace dravelund {

// Declaring these types is enough here, as they appear only as arguments of AssetRef and Template.
// Files that include this header are thus spared the headers of the pools and views.
class AimView;
class ArenaSpawnerEffectPool;
class AudioClipData;
class BuffsView;
class CautionEffectPool;
class DeathEffectPool;
class HealEffectPool;
class LivesView;
class OpenVfxController;
class SliderBarComponent;
class TrailEffectPool;

// The looks of the three groups of quads.
class RendererData {
public:
    void Describe(Fields& fields);

    // The accessors return references into this object, so a caller that keeps one must not
    // outlive it.
    const AssetRef<Material>& CharactersMaterial() const { return _charactersMaterial; }
    const AssetRef<Material>& CorpsesMaterial() const { return _corpsesMaterial; }
    const AssetRef<Material>& EffectsMaterial() const { return _effectsMaterial; }

private:
    AssetRef<Material> _charactersMaterial;
    AssetRef<Material> _corpsesMaterial;
    AssetRef<Material> _effectsMaterial;
};

// What wounds and deaths sound like, whatever dealt them.
struct CombatSounds {
    void Describe(Fields& fields);

    // Describe requires all four sounds, so a set with one left out does not meet its rules.
    AssetRef<AudioClipData> HeroHit;
    AssetRef<AudioClipData> EnemyHit;
    AssetRef<AudioClipData> EnemyDeath;
    AssetRef<AudioClipData> BossDeath; // Mini-bosses too.
};

// Everything authored that a run's presentation needs, at presentation/vfx. The game world injects it into its systems.
class VfxData : public Asset {
public:
    void Describe(Fields& fields) override;

    const SymbolsTextureData& ParticleSymbols() const { return _particleSymbols; }
    const CustomParticleSystemsPack& ParticleSystemsPack() const { return _particleSystemsPack; }
    // The type is written with its namespace because the accessor has the same name. Inside this
    // class the plain name means the method, not the type. The same holds for the other members
    // written this way.
    const AssetRef<dravelund::TrailEffectPool>& TrailEffectPool() const { return _trailEffectPool; }
    const AssetRef<dravelund::CautionEffectPool>& CautionEffectPool() const { return _cautionEffectPool; }
    // Shares its type with CautionEffectPool but is a pool of its own, with its own field.
    const AssetRef<dravelund::CautionEffectPool>& GroundAimEffectPool() const { return _groundAimEffectPool; }
    const Template<dravelund::AimView>& AimView() const { return _aimView; }
    const Template<ParticleSystem>& SpawnOnDeathParticle() const { return _spawnOnDeathParticle; }
    // Returned by value, unlike the assets and templates around it, so the caller gets its own
    // copy.
    Color InvincibilityOutlineColor() const { return _invincibilityOutlineColor; }
    const AssetRef<ArenaSpawnerEffectPool>& PortalPool() const { return _portalPool; }
    const Template<dravelund::LivesView>& LivesView() const { return _livesView; }
    const AssetRef<dravelund::HealEffectPool>& HealEffectPool() const { return _healEffectPool; }
    const Template<ParticleSystem>& BloodSplatterParticle() const { return _bloodSplatterParticle; }
    const AssetRef<dravelund::DeathEffectPool>& DeathEffectPool() const { return _deathEffectPool; }
    // The first is also for a lost shield charge.
    const std::vector<ShakeOnHitStruct>& ShakeOnHitSettings() const { return _shakeOnHitSettings; }
    const dravelund::CameraZoomConfiguration& CameraZoomConfiguration() const { return _cameraZoomConfiguration; }
    const dravelund::RendererData& RendererData() const { return _rendererData; }

private:
    SymbolsTextureData _particleSymbols;
    CustomParticleSystemsPack _particleSystemsPack;

public:
    // The public members have no accessor and can be written through a non-const VfxData, so take
    // the asset as const wherever it is only read.
    Template<GameObject> NavigationArrowTemplate; // Points down.
    Template<GameObject> QuestEnemyArrowTemplate;
    Template<GameObject> HubrisAimTemplate; // Marks the target of the electric storm.

private:
    AssetRef<dravelund::TrailEffectPool> _trailEffectPool;

public:
    Template<GameObject> TelekinesisTemplate;

private:
    AssetRef<dravelund::CautionEffectPool> _cautionEffectPool;
    AssetRef<dravelund::CautionEffectPool> _groundAimEffectPool;

public:
    Template<SliderBarComponent> SliderBarTemplate;

private:
    Template<dravelund::AimView> _aimView;
    // No starting value is given here and Describe sets no limit, so an unset colour stays as
    // Color's own default makes it.
    Color _invincibilityOutlineColor;
    AssetRef<ArenaSpawnerEffectPool> _portalPool;
    Template<dravelund::LivesView> _livesView;
    AssetRef<dravelund::HealEffectPool> _healEffectPool;
    Template<ParticleSystem> _bloodSplatterParticle;
    Template<ParticleSystem> _spawnOnDeathParticle;

public:
    // The dark of a stage that hides the map, opening round the hero.
    Template<OpenVfxController> HideMapEffectTemplate;

private:
    AssetRef<dravelund::DeathEffectPool> _deathEffectPool;

public:
    Template<BuffsView> BuffsViewTemplate;

private:
    // Describe demands at least one entry, which lets a reader take the first without checking for
    // an empty list.
    std::vector<ShakeOnHitStruct> _shakeOnHitSettings;
    dravelund::CameraZoomConfiguration _cameraZoomConfiguration;
    dravelund::RendererData _rendererData;

public:
    // This member hides the type of the same name within the class, hence the namespace in front.
    dravelund::HitFlash HitFlash;
    CombatSounds Sounds;
    dravelund::BossFraming BossFraming;
};

} // namespace dravelund
