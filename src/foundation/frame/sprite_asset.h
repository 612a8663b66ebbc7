#pragma once

/// The pictures that a label can show inline, as `<sprite name="coin">`.
namespace lunora::inline foundation::SpriteAsset {

inline constexpr char PLANE[] = "plane";
inline constexpr char RAINBOW[] = "rainbow";
inline constexpr char COIN[] = "coin";
inline constexpr char GOLD_3[] = "gold_3";
inline constexpr char ROCKET[] = "rocket";
inline constexpr char BOMB[] = "bomb";
inline constexpr char CART[] = "cart";
inline constexpr char MAGET[] = "magnet";
inline constexpr char SHUFFLE[] = "shuffle";
inline constexpr char HAMMER[] = "hammer";

}  // namespace lunora::inline foundation::SpriteAsset
