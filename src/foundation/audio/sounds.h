#pragma once

#include <string_view>

#include "foundation/frame/singleton.h"

namespace lunora::inline foundation {

/// The names of the clips that all screens share, for `Audio::Play`, and the home's music.
class Sounds : public Singleton<Sounds> {
 public:
  static constexpr std::string_view Music_Main = "Music_Main";
  static constexpr std::string_view Music_Game = "Music_Game";
  static constexpr std::string_view Sfx_Show_Popup = "Sfx_Show_Popup";
  static constexpr std::string_view Sfx_Hide_Popup = "Sfx_Hide_Popup";
  static constexpr std::string_view Sfx_Btn_Click = "Sfx_Btn_Click";
  static constexpr std::string_view Sfx_Btn_Click_Disabled = "Sfx_Btn_Click_Disabled";
  static constexpr std::string_view Sfx_Collect_Claim = "Sfx_Collect_Claim";
  static constexpr std::string_view Sfx_Expand_Room = "Sfx_Expand_Room";

  /// Sets the mixer to the player's two volumes.
  static void ApplyVolumes();
  /// Applies the player's volumes, and plays the home's music unless that is switched off.
  void PlaySound();

  /// Fades the music out.
  void PauseSound();
};

}  // namespace lunora::inline foundation
