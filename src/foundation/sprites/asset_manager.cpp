/*
 * Fills three name-keyed sprite maps and answers lookups from them. Shipped pictures are read
 * directly, while bundles come through one routine: it checks the catalogue, fetches the themes
 * when everything is asked for, waits for the login, then takes icons and room sprites chapter by
 * chapter. A repeated room sprite replaces the earlier one, but a repeated icon in a bundle is an
 * error. Lookups rebuild the key from id, colour and rotation.
 */
#include "foundation/sprites/asset_manager.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "foundation/frame/game_paths.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/parcel_labels.h"
#include "foundation/sprites/parcel_manager.h"
#include "foundation/sprites/theme.h"
#include "foundation/util/utils.h"

namespace lunora::inline foundation {
namespace {

constexpr int kFirstBundledChapter = 2;
constexpr double kLoginPollSeconds = 1;

/// Rotations 1 and 2 share a picture, one being the other's mirror image.
std::string RoomSpriteKey(std::string_view id, std::string_view color, int rotation) {
  // Rotations from 3 up share the other picture, so 4 gives the same key as 3.
  return Utils::GetFurnImageName(id, color, rotation < 3 ? "1" : "3");
}

int FirstChapter(int asked) {
  return asked == AssetManager::kEverything ? kFirstBundledChapter : asked;
}

/// Rooms count from 0, and bundles from 1.
bool Includes(int asked, int chapter) {
  // A single chapter matches only itself, so the loops below run once: asked for 5, they start at
  // 5 and stop at 6.
  if (asked != AssetManager::kEverything) return chapter == asked;
  // The loops call this before each chapter, so the player's progress is read afresh after every
  // download.
  const UserDataManager& player = *UserDataManager::Instance();
  // The count of rooms keeps a wild chapter id from having billions of bundles looked for.
  return chapter - 1 <=
         std::min<int64_t>(player.ChapterReached(), std::ssize(player.UserData.rooms));
}

// Puts the missing name in the exception, so that the log tells which picture was asked for.
SpritePtr Require(const SpriteSheet& sprites, const std::string& name) {
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw std::out_of_range("the sprite " + name + " is not loaded");
  return found->second;
}

}  // namespace

Ref<AssetManager> AssetManager::Instance() {
  return Service<AssetManager>();
}

void AssetManager::LoadFurnitureIconFromResources() {
  for (const SpritePtr& icon : GetSprites(GamePaths::PATH_LOAD_ICON_FURNITURES_CHAPTER_1)) {
    // The first icon of a name stays, so running this again is harmless; LoadIcons, by contrast,
    // throws on a repeat.
    DicIconFurnSprite.emplace(icon->name, icon);
  }
}

void AssetManager::LoadFurnitureTextureFromResources() {
  for (const SpritePtr& sprite : GetSprites(GamePaths::PATH_LOAD_FURNITURE_CHAPTER_1)) {
    furnitureTextures[sprite->name] = sprite;
  }
}

void AssetManager::LoadChapterBackgroundFromResources() {
  for (const SpritePtr& layer : GetSprites(GamePaths::PATH_LOAD_BACKGROUND_CHAPTER)) {
    if (chapterBackground.emplace(layer->name, layer).second)
      Log::Info("----BG NAME{}", layer->name);
  }
}

void AssetManager::LoadAsset(int chapter) {
  // The routine runs on ParcelManager, and nothing holds a second call back until the first has
  // ended, so two loads can overlap.
  ParcelManager::Instance()->StartRoutine(IELoadAsset(chapter));
}

Routine AssetManager::IELoadAsset(int chapter) {
  LoadEvent(true);
  try {
    // A check that failed at the start gets another chance when a chapter opens.
    co_await CheckCatalog();
    // The themes need no player data, so they come before the wait for the login; how many
    // chapters to load is known only after it.
    if (chapter == kEverything) co_await LoadTheme();
    while (!UserDataManager::Instance()->IsLogin()) co_await RealSeconds(kLoginPollSeconds);
    co_await LoadFurnitureIcon(chapter);
    co_await LoadFurnitureTexture(chapter);
  } catch (const std::exception& error) {
    // An exception skips the steps that remain: a repeated icon name in chapter 2 leaves later
    // icons and the chapters' room sprites unfetched. Control still goes on to the closing
    // LoadEvent(false).
    Log::Error("Loading the bundles failed: {}", error.what());
  }
  LoadEvent(false);
}

Routine AssetManager::CheckCatalog() {
  ParcelManager& parcels = *ParcelManager::Instance();
  // If this fails, the load goes on with an empty catalogue, and GetListSprite then turns to the
  // device's copies.
  if (!parcels.loaded) co_await parcels.LoadCatalog();
}

Routine AssetManager::LoadTheme() {
  static constexpr Theme kThemes[] = {Theme::Halloween, Theme::Mid_Autumn};
  for (const Theme theme : kThemes) {
    // Mid_Autumn gives the room label "mid_autumn" and the icon label "asset_mid_autumn".
    const std::string label = Utils::ToLower(std::string(ToString(theme)));
    const std::string iconLabel = fmt::format(ParcelLabels::AssetEvent, label);
    co_await LoadRoomSprites(label);
    co_await LoadIcons(iconLabel);
  }
}

Routine AssetManager::LoadFurnitureIcon(int chapter) {
  // For kEverything the labels run asset_chapter_2, asset_chapter_3 and so on, one download at a
  // time, until Includes refuses a chapter.
  for (int c = FirstChapter(chapter); Includes(chapter, c); ++c) {
    const std::string label = fmt::format(ParcelLabels::AssetChapter, c);
    co_await LoadIcons(label);
  }
}

Routine AssetManager::LoadFurnitureTexture(int chapter) {
  for (int c = FirstChapter(chapter); Includes(chapter, c); ++c) {
    const std::string label = fmt::format(ParcelLabels::FurnitureChapter, c);
    co_await LoadRoomSprites(label);
  }
}

Routine AssetManager::LoadIcons(std::string label) {
  ParcelManager& parcels = *ParcelManager::Instance();
  // The label is noted after this wait, not before, so a sheet that did not come can be asked for
  // again, and of two routines waiting for the same sheet only the first to resume adds it.
  const ParcelManager::Sprites icons = co_await parcels.GetSpriteSheet(label);
  // On a slow network the load at login and that of a new chapter may both come to this sheet.
  if (!icons || !iconSheets_.insert(label).second) co_return;
  for (const auto& [name, icon] : *icons) {
    // Two different sheets may not share an icon name. Icons added before the clash stay in the
    // map.
    if (!DicIconFurnSprite.emplace(name, icon).second) {
      throw std::runtime_error("the icon " + name + " is loaded already");
    }
  }
}

Routine AssetManager::LoadRoomSprites(std::string label) {
  ParcelManager& parcels = *ParcelManager::Instance();
  const ParcelManager::Sprites sprites = co_await parcels.GetListSprite(label);
  if (!sprites) co_return;
  // Plain assignment makes a second arrival of the same sheet harmless, so no set of labels is
  // needed here.
  for (const auto& [name, sprite] : *sprites) furnitureTextures[name] = sprite;
}

SpritePtr AssetManager::GetSpriteFurnitureById(std::string_view id, std::string_view color,
                                               int rotation) const {
  return Require(furnitureTextures, RoomSpriteKey(id, color, rotation));
}

bool AssetManager::HasSprite(std::string_view id, std::string_view color, int rotation) const {
  return furnitureTextures.contains(RoomSpriteKey(id, color, rotation));
}

SpritePtr AssetManager::FindIcon(std::string_view id) const {
  return FindIcon(id, GameStatics::DEF_COLOR_FURN);
}

SpritePtr AssetManager::FindIcon(std::string_view id, std::string_view color) const {
  const auto found =
      DicIconFurnSprite.find(Utils::GetFurnImageName(id, color, GameStatics::DEF_ROTATION_FURN));
  return found == DicIconFurnSprite.end() ? nullptr : found->second;
}

SpritePtr AssetManager::GetSpriteBackgroundById(std::string_view id) const {
  std::string name(id);
  // With "7.sky" not loaded, the part from the dot on is kept and the name becomes "1.sky". An id
  // without a dot gives "1", since the min keeps substr within range when find returns npos.
  if (!chapterBackground.contains(name))
    name = fmt::format("1{}", id.substr(std::min(id.find('.'), id.size())));
  return Require(chapterBackground, name);
}

Builder AssetManager::LoadResourcesByPath(std::string_view path) {
  return Templates::Find(path);
}

std::vector<Builder> AssetManager::LoadResourcesAll(std::string_view path) {
  return Templates::FindAll(path);
}

SpritePtr AssetManager::GetSprite(std::string_view assetName, std::string_view path) {
  return Resources::LoadSprite(path.empty() ? std::string(assetName)
                                            : fmt::format("{}/{}", path, assetName));
}

std::vector<SpritePtr> AssetManager::GetSprites(std::string_view path) {
  return Resources::LoadSprites(path);
}

std::optional<std::string> AssetManager::LoadResourceTextfile(std::string_view path) {
  return Resources::Text(path);
}

}  // namespace lunora::inline foundation
