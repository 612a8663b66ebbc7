#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"

namespace lunora::inline foundation {

/// The pictures of the home, by name, for the whole run: furniture as it stands in a room, its
/// icons, and the chapters' backgrounds. The first chapter ships with the game; later chapters and
/// the themes come in bundles.
class AssetManager : public Tracked {
 public:
  /// For `LoadAsset`: the themes, and every chapter up to the player's newest.
  static constexpr int kEverything = -1;

  /// The first two are keyed by `Utils::GetFurnImageName`, the backgrounds by "<chapter>.<layer>".
  SpriteSheet furnitureTextures;
  SpriteSheet DicIconFurnSprite;
  SpriteSheet chapterBackground;

  /// Raised with true when `LoadAsset` starts, and with false when it has ended, however it did.
  Signal<bool> LoadEvent;

  static Ref<AssetManager> Instance();

  void LoadFurnitureIconFromResources();
  void LoadFurnitureTextureFromResources();
  void LoadChapterBackgroundFromResources();

  /// Starts loading the bundles of `chapter`, which counts from 1, once the player is logged in.
  void LoadAsset(int chapter);

  /// The steps of `LoadAsset`.
  Routine CheckCatalog();
  Routine LoadTheme();
  Routine LoadFurnitureIcon(int chapter);
  Routine LoadFurnitureTexture(int chapter);

  /// Throws unless `HasSprite`.
  SpritePtr GetSpriteFurnitureById(std::string_view id, std::string_view color, int rotation) const;
  bool HasSprite(std::string_view id, std::string_view color, int rotation) const;

  /// The icon of a catalogue id; null while it is not loaded.
  SpritePtr FindIcon(std::string_view id) const;
  SpritePtr FindIcon(std::string_view id, std::string_view color) const;

  /// A background that is not there gives the same layer of chapter "1"; throws without that too.
  SpritePtr GetSpriteBackgroundById(std::string_view id) const;

  /// Shipped resources by path.
  static Builder LoadResourcesByPath(std::string_view path);
  static std::vector<Builder> LoadResourcesAll(std::string_view path);
  static SpritePtr GetSprite(std::string_view assetName, std::string_view path);
  static std::vector<SpritePtr> GetSprites(std::string_view path);
  static std::optional<std::string> LoadResourceTextfile(std::string_view path);

 private:
  Routine IELoadAsset(int chapter);
  Routine LoadIcons(std::string label);
  Routine LoadRoomSprites(std::string label);

  /// The labels of the sheets that are in `DicIconFurnSprite`.
  std::set<std::string> iconSheets_;
};

}  // namespace lunora::inline foundation
