/*
 * Takes a track and a loop flag from the content and, on Start, passes both to the audio manager;
 * with no manager, nothing is requested.
 */
#include "game/ui/BackgroundMusic.h"

#include "engine/res/FieldReader.h"
#include "game/ui/AudioManager.h"

namespace game {

void BackgroundMusic::Read(engine::FieldReader& r) {
  r.GetEnum<MusicType>("music", music, [](std::string_view s) -> std::optional<MusicType> {
    if (s == "Music_MainInterface") return MusicType::Music_MainInterface;
    if (s == "Music_InGame") return MusicType::Music_InGame;
    return std::nullopt;
  });
  NF_FIELDS(r, loop);
}

void BackgroundMusic::Start() {
  if (auto* audio = AudioManager::Instance()) audio->PlayBackGroundMusic(music, loop);
}

}  // namespace game
