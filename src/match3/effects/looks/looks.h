#pragma once

namespace lunora::match3 {
namespace looks {

void RegisterPieceEffects();
void RegisterBlastEffects();
void RegisterRainbowEffects();
void RegisterBoosterEffects();

}  // namespace looks

/// Registers the template of every `Effect` that the game shows.
inline void RegisterEffectTemplates() {
  looks::RegisterPieceEffects();
  looks::RegisterBlastEffects();
  looks::RegisterRainbowEffects();
  looks::RegisterBoosterEffects();
}

}  // namespace lunora::match3
