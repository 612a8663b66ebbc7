#pragma once

/// The labels of the downloadable bundles, as patterns for `fmt::format`. A theme's room sprites
/// are labelled with its name in lower case.
namespace lunora::inline foundation::ParcelLabels {

/// A chapter's icons and its room sprites, by its number.
inline constexpr char AssetChapter[] = "asset_chapter_{0}";
inline constexpr char FurnitureChapter[] = "furniture_chapter_{0}";

/// A theme's icons, by its name in lower case.
inline constexpr char AssetEvent[] = "asset_{0}";

inline constexpr char LevelDefinition[] = "level_definition";
inline constexpr char LevelText[] = "level";

}  // namespace lunora::inline foundation::ParcelLabels
