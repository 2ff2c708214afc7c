#pragma once

#include "core/ecs/base_entity_component.h"
#include "kit/audio/sound_emitter.h"
#include "scenario/stage_events/stage_event.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class AudioClipData;
class SheetAnimator;
class TriggerRectEntityComponent;

// Asks for the exit portal, which opens once the last enemy has died.
class PortalStageEvent : public BaseStageEvent {
public:
    void StartEvent() override;
    // The same ask, from a rule that holds the event without starting it.
    void AskForPortal(const RunWorlds& worlds) const;
};

// The exit portal. It opens, shows the hero the way and, when the hero steps in, draws them in and reports it.
class PortalEntity : public BaseEntityComponent {
public:
    static constexpr auto AppearAnimation = "Appear", IdleAnimation = "Idle", DisappearAnimation = "Disappear";

    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;
    // By whoever opens it, before it can be entered: whose hero it draws in, and where it reports that.
    void Serve(const RunWorlds& worlds);

private:
    void HandleHeroEnterTrigger();
    Routine PortalSetupCoroutine();
    Routine PortalShrinkCoroutine();

    Ref<TriggerRectEntityComponent> _rectTrigger;
    Ref<SheetAnimator> _portalAnimator;
    AssetRef<AudioClipData> _appearAudio, _idleAudio, _closeAudio;
    Ref<const RunWorlds> _worlds;
    Entity _triggerEntity;
    Sound _idleAudioSoundEmitter;
};

// The portal that the hero arrives through. It goes after a while, paused or not.
class StartStagePortalEntity : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;

private:
    Routine DestroyCoroutine();

    float _duration = 2;
    Ref<engine::SpriteRenderer> _spriteRenderer;
    Entity _entity;
};

} // namespace dravelund
