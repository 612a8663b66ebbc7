/*
 * Several of these are prefixes or patterns, to be completed before anything is loaded.
 */
#pragma once

/// Resource paths. Those with "{0}" are patterns for `fmt::format`.
namespace lunora::inline foundation::GamePaths {

// The closing slash lets a name be appended as it is.
inline constexpr char PATH_TILES[] = "Palettes/Grid Palette Tiles/";
inline constexpr char PATH_EFFECTS[] = "Prefabs/Effects/{0}";
inline constexpr char PATH_LOAD_FURNITURE_CHAPTER_1[] = "Furniture/Chapter1";
inline constexpr char PATH_LOAD_ICON_FURNITURES_CHAPTER_1[] = "ChapterAsset/Chapter1";
inline constexpr char PATH_LOAD_BACKGROUND_CHAPTER[] = "ChapterBackground";
// With 12 for `{0}` this gives `LevelSetting/LevelDefinitions/Level12`.
inline constexpr char PATH_LOAD_TARGET_LEVEL[] = "LevelSetting/LevelDefinitions/Level{0}";
inline constexpr char PATH_LOAD_LEVEL[] = "LevelSetting/Levels/{0}";

inline constexpr char kGameConfig[] = "GameConfig.json";

}  // namespace lunora::inline foundation::GamePaths
