#pragma once

#include "core/utils/asset_groups.h"
#include "core/utils/pool_game_object.h"
#include "core/utils/singleton.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_config.h"
#include "kit/audio/audio_mixer_controller.h"
#include "kit/audio/sound_emitter.h"

#include <unordered_map>

namespace dravelund {

class PreferencesProvider;

// The one way that the game plays a sound. Each scene has its own, `like: audio/manager`, with a pool of emitters.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr float DEFAULT_MUSIC_VOLUME = 1;
    static constexpr float DEFAULT_SFX_VOLUME = 0.85f;
    static constexpr float DEFAULT_ABILITIES_SFX_VOLUME = 0.7f;

    void Describe(Fields& fields) override;

    // Without a manager these two warn, and give an empty Sound.
    static Sound PlayAudioClip(AssetRef<AudioClipData> clip, AssetRef<AudioConfigSo> optionalConfig = nullptr,
                               Vec3 position = {});
    // Throws what makes the load fail.
    static Task<Sound> PlayAudioClipAsync(AssetRef<AudioClipRef> clip, AssetRef<AudioConfigSo> optionalConfig = nullptr,
                                          Vec3 position = {});
    static Routine LoadAsync(AssetRef<AudioClipRef> clipRef);

    // A clip that was played too short a while ago gives a Sound that is already over.
    Sound CreateSoundEmitter(AssetRef<AudioClip> clip, const BaseAudioClipData& data,
                             AssetRef<AudioConfigSo> optionalConfig, Vec3 position);

    // Obeys the player's sound switches from now on, and brings the master group up.
    void Initialize(const PreferencesProvider& preferences);
    // What the player's sound switches give that group now: its default volume, or 0 when switched off.
    static float SwitchedGroupVolume(std::string_view groupName);
    // Into silence: the master group ends muted.
    void FadeInAllSounds(float duration);

    AssetRef<AudioConfigSo> GetDefaultConfigFor(AudioMixerGroupEnum group) const;
    AssetRef<AudioMixerGroup> GetAudioMixerGroup(AudioMixerGroupEnum group) const;
    AudioMixerController MixerController() const { return AudioMixerController(_audioMixer); }

private:
    using PooledEmitter = PoolComponent<SoundEmitter>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Once the save is open, which may be after the scene starts.
    Routine FollowSettings();
    void FadeMaster(float volume, float duration);
    std::shared_ptr<PooledEmitter> NewEmitter();
    std::shared_ptr<PooledEmitter> TakeEmitter();
    Routine ReturnWhenSilent(std::shared_ptr<PooledEmitter> emitter);
    // Notes the play if so.
    bool MayPlayNow(AssetRef<AudioClip> clip, float minTimeBetweenInstances);

    AssetRef<AudioConfigSo> _defaultMusicConfig, _defaultSfxConfig;
    AssetRef<AudioMixer> _audioMixer;
    AssetRef<AudioMixerGroup> _masterGroup, _musicGroup, _sfxGroup, _abilitiesGroup;

    GenericPool<PooledEmitter> _pool{[this] { return NewEmitter(); }};
    AssetReferenceGroup<AudioClip> _audioClips;
    std::unordered_map<AssetRef<AudioClip>, double> _lastOccurenceDict;
    RoutineHandle _masterFade;
};

} // namespace dravelund
