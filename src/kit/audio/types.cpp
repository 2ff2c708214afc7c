#include "presentation/audio/types.h"

#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_player_component.h"
#include "presentation/audio/audio_tools.h"
#include "presentation/audio/button_sound.h"
#include "presentation/audio/in_game_audio_controller.h"
#include "presentation/audio/main_menu_audio_controller.h"
#include "presentation/audio/music_clip.h"
#include "presentation/audio/music_service.h"
#include "presentation/audio/play_audio_on_enable.h"

namespace dravelund {

void RegisterAudioTypes() {
    Types::Add<AudioClipSo, AudioClipSetSo, AudioClipRef, AudioConfigSo, MusicClipSo, MusicServiceConfiguration>();
    Types::Add<AudioManager, AudioPlayerComponent, ButtonSound, PlayAudioOnEnable, LoadAudioFromResources,
               InGameTestAudioPlayer, MainMenuAudioController, InGameAudioController>();
}

} // namespace dravelund
