/*
 * Registers the audio module's types in a single call. Classes made directly by code, such as
 * MusicService, are not listed, and neither is SoundEmitter, which describes no fields.
 */
#include "kit/audio/types.h"

#include "kit/audio/audio_manager.h"
#include "kit/audio/audio_player_component.h"
#include "kit/audio/audio_tools.h"
#include "kit/audio/button_sound.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"
#include "kit/audio/play_audio_on_enable.h"

namespace dravelund {

void RegisterAudioTypes() {
    Types::Add<AudioClipSo, AudioClipSetSo, AudioClipRef, AudioConfigSo, MusicClipSo, MusicServiceConfiguration>();
    // These are added apart from the assets above; the menu's controller and PlayAudioOnEnable are
    // components.
    Types::Add<AudioManager, AudioPlayerComponent, ButtonSound, PlayAudioOnEnable, LoadAudioFromResources,
               InGameTestAudioPlayer, MainMenuAudioController, InGameAudioController>();
}

} // namespace dravelund
