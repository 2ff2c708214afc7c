/*
 * Plays clips on pooled emitters and steers the mixer's volumes by the player's switches. A play
 * settles its mixer group and config, takes an emitter, starts it if the clip is not repeated too
 * soon, and hands back a Sound, while a routine waits for silence and returns the emitter to the
 * pool. Volumes run apart from that: once the storage service exists, the preference switches set
 * the music and effects groups, and the master group rises. The start of a scene load lowers the
 * master again, and both directions share one fade handle, so the latest wins.
 */
#include "kit/audio/audio_manager.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"

namespace dravelund {
namespace {

constexpr int FirstEmitters = 10;
// Used for the rise only; the fall takes its length from the scene loader's event.
constexpr float SceneFadeSeconds = 1;

Sound WarnOfMissingManager() {
    Log::Warning("AudioManager is missing.");
    return {};
}

} // namespace

void AudioManager::Describe(Fields& fields) {
    fields("defaultMusicConfig", _defaultMusicConfig).Required();
    fields("defaultSfxConfig", _defaultSfxConfig).Required();
    fields("audioMixer", _audioMixer).Required();
    fields("masterGroup", _masterGroup).Required();
    fields("musicGroup", _musicGroup).Required();
    fields("sfxGroup", _sfxGroup).Required();
    fields("abilitiesGroup", _abilitiesGroup).Required();
}

void AudioManager::Awake() {
    Singleton::Awake();
    // A component that is not the instance must not subscribe, or it would start a master fade of
    // its own at each scene load.
    if (!IsInstance()) return;
    _pool.PopulatePool(FirstEmitters);
    SceneLoader::LoadBeginning().Subscribe(this, &AudioManager::FadeInAllSounds);
}

void AudioManager::Start() {
    if (IsInstance()) StartRoutine(FollowSettings());
}

Routine AudioManager::FollowSettings() {
    co_await WaitUntil([] { return StorageService::Exists(); });
    // A replaced save brings settings of its own, which the switches must follow from then on.
    const auto follow = [this] { Initialize(StorageService::Instance().Preferences()); };
    StorageService::Instance().SaveReplacedEvent().Subscribe(this, follow);
    // The event speaks of later replacements, so the save that is already open is taken up here.
    follow();
}

void AudioManager::OnDestroy() {
    Singleton::OnDestroy();
    _audioClips.ReleaseAll();
}

// Runs once per save. An off switch sends 0, which the mixer controller turns into its mute level;
// an on switch sends the group's default. On its 40 dB scale, 0.85 for effects comes to -6 dB and
// 0.7 for abilities to -12 dB.
void AudioManager::Initialize(const PreferencesProvider& preferences) {
    using namespace AudioMixerConstants;
    // Captured by value below, so the handlers use a controller of their own and need nothing from
    // this method's frame.
    const AudioMixerController mixer = MixerController();
    preferences.PlayMusic.Subscribe(
        this, [mixer](bool on) { mixer.SetGroupVolume(MusicVolumeGroup, on ? DEFAULT_MUSIC_VOLUME : 0); });
    // One switch rules two groups, which keep different default levels.
    preferences.PlaySfx.Subscribe(this, [mixer](bool on) {
        mixer.SetGroupVolume(SfxVolumeGroup, on ? DEFAULT_SFX_VOLUME : 0);
        mixer.SetGroupVolume(AbilitiesSfxVolumeGroup, on ? DEFAULT_ABILITIES_SFX_VOLUME : 0);
    });
    // Starts from wherever the master stands, so it also lifts the mute that a scene change left
    // behind.
    FadeMaster(1, SceneFadeSeconds);
}

float AudioManager::SwitchedGroupVolume(std::string_view groupName) {
    using namespace AudioMixerConstants;
    // Without a save both switches count as on, and the short circuit below keeps Instance from
    // being asked before the service exists.
    const bool hasSave = StorageService::Exists();
    const bool music = !hasSave || StorageService::Instance().Preferences().PlayMusic.Value();
    const bool sfx = !hasSave || StorageService::Instance().Preferences().PlaySfx.Value();
    if (groupName == MusicVolumeGroup) return music ? DEFAULT_MUSIC_VOLUME : 0;
    if (groupName == SfxVolumeGroup) return sfx ? DEFAULT_SFX_VOLUME : 0;
    if (groupName == AbilitiesSfxVolumeGroup) return sfx ? DEFAULT_ABILITIES_SFX_VOLUME : 0;
    // The master group, and any other name, has no switch and counts as full volume.
    return 1;
}

void AudioManager::FadeInAllSounds(float duration) {
    FadeMaster(0, duration);
}

void AudioManager::FadeMaster(float volume, float duration) {
    // A scene that is left within its first second would otherwise be brought up again after the mute.
    _masterFade.Stop();
    // The handle is kept so that the next fade can stop this one; two at once would both write the
    // master's decibels.
    _masterFade =
        StartRoutine(MixerController().LerpGroupVolume(AudioMixerConstants::MasterVolumeGroup, volume, duration));
}

// The clip must not be null, as it supplies both the audio and the play data. The config may be
// null, and the group's default then applies.
Sound AudioManager::PlayAudioClip(AssetRef<AudioClipData> clip, AssetRef<AudioConfigSo> optionalConfig, Vec3 position) {
    if (!Exists()) return WarnOfMissingManager();
    return GetInstance().CreateSoundEmitter(clip->GetClip(), *clip, optionalConfig, position);
}

Task<Sound> AudioManager::PlayAudioClipAsync(AssetRef<AudioClipRef> clip, AssetRef<AudioConfigSo> optionalConfig,
                                             Vec3 position) {
    if (!Exists()) co_return WarnOfMissingManager();
    // The manager may go away with its scene while the clip loads, so the reference is tested
    // again after the wait, and a vanished manager gives the same warning and empty Sound as a
    // missing one.
    const Ref<AudioManager> manager = GetInstance();
    const AssetRef<AudioClip> loaded = co_await manager->_audioClips.Load(clip->AudioRef());
    co_return manager ? manager->CreateSoundEmitter(loaded, *clip, optionalConfig, position) : WarnOfMissingManager();
}

// Loads through the same group of clips as PlayAudioClipAsync, so that a clip can be fetched ahead
// of its first play.
Routine AudioManager::LoadAsync(AssetRef<AudioClipRef> clipRef) {
    co_await GetInstance()._audioClips.Load(clipRef->AudioRef());
}

Sound AudioManager::CreateSoundEmitter(AssetRef<AudioClip> clip, const BaseAudioClipData& data,
                                       AssetRef<AudioConfigSo> optionalConfig, Vec3 position) {
    // These can throw, and so come before an emitter leaves the pool.
    const AssetRef<AudioMixerGroup> group = GetAudioMixerGroup(data.Group());
    const AudioConfigSo& config = optionalConfig ? *optionalConfig : *GetDefaultConfigFor(data.Group());

    const std::shared_ptr<PooledEmitter> pooled = TakeEmitter();
    SoundEmitter& emitter = *pooled->Component;
    emitter.GetTransform().SetPosition(position);
    const Sound sound(emitter);
    // A refused play still gets an emitter and a Sound; the emitter then goes back through the
    // same routine without having sounded.
    if (MayPlayNow(clip, data.MinTimeBetweenInstances())) emitter.Play(clip, data, config, group);
    // Must follow Play: the routine waits only while the emitter is busy, and before Play it could
    // find it idle and pool it too early.
    StartRoutine(ReturnWhenSilent(pooled));
    return sound;
}

// The gap is measured per clip, in real time, from the last play that was let through. With a
// minimum of 0.1 s and plays asked for at 5.00, 5.06 and 5.11, the second is refused at 0.06 and
// leaves the note at 5.00, so the third passes at 0.11.
bool AudioManager::MayPlayNow(AssetRef<AudioClip> clip, float minTimeBetweenInstances) {
    const double now = Time::Realtime();
    // Inserts the present time for a clip not seen before and otherwise leaves the old one, so a
    // first play passes whatever the minimum is.
    const auto [last, isFirst] = _lastOccurenceDict.try_emplace(clip, now);
    // Subtracted as doubles and narrowed afterwards, so that short gaps stay exact however long
    // the game has run.
    if (!isFirst && static_cast<float>(now - last->second) < minTimeBetweenInstances) return false;
    last->second = now;
    return true;
}

// Emitters are children of the manager's object, the parent that ReturnWhenSilent gives back to
// those moved elsewhere.
std::shared_ptr<AudioManager::PooledEmitter> AudioManager::NewEmitter() {
    GameObject& object = GameObject::Create("Audio Emitter", &GetObject());
    object.AddComponent<AudioSource>();
    object.AddComponent<SoundEmitter>();
    return std::make_shared<PooledEmitter>(object);
}

// An emitter whose component or audio source is gone is dropped, not put back, and the loop asks
// the pool for another.
std::shared_ptr<AudioManager::PooledEmitter> AudioManager::TakeEmitter() {
    while (true) {
        std::shared_ptr<PooledEmitter> pooled = _pool.Get();
        if (pooled->Component && pooled->Component->Source()) return pooled;
        Log::Warning("Sound Emitter in pull is missing");
    }
}

Routine AudioManager::ReturnWhenSilent(std::shared_ptr<PooledEmitter> emitter) {
    // The parameter is held by value in the routine, so the pooled entry lives through the whole
    // wait even if nothing else refers to it.
    co_await WaitWhile([&] { return emitter->Component && emitter->Component->IsBusy(); });
    // The emitter was destroyed while in use, perhaps along with the object it was attached to,
    // and must not reach the pool.
    if (!emitter->Component) co_return;
    // It may have been attached to something that will be hidden or destroyed.
    if (emitter->GameObject->Parent() != &GetObject()) emitter->GameObject->SetParent(&GetObject(), false);
    _pool.Put(emitter);
}

AssetRef<AudioConfigSo> AudioManager::GetDefaultConfigFor(AudioMixerGroupEnum group) const {
    using enum AudioMixerGroupEnum;
    // Whatever is not one of the two effects groups falls to the music config, the master group
    // included.
    return group == SfxVolumeGroup || group == AbilitiesSfxVolumeGroup ? _defaultSfxConfig : _defaultMusicConfig;
}

AssetRef<AudioMixerGroup> AudioManager::GetAudioMixerGroup(AudioMixerGroupEnum group) const {
    switch (group) {
    case AudioMixerGroupEnum::MasterVolumeGroup: return _masterGroup;
    case AudioMixerGroupEnum::SfxVolumeGroup: return _sfxGroup;
    case AudioMixerGroupEnum::AbilitiesSfxVolumeGroup: return _abilitiesGroup;
    case AudioMixerGroupEnum::MusicVolumeGroup: return _musicGroup;
    }
    // Reached by a value that the switch does not list. CreateSoundEmitter asks for the group
    // first, so such a clip fails before its play is noted.
    throw Error("There is no mixer group {0}", group);
}

} // namespace dravelund
