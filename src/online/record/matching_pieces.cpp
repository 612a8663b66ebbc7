#include "online/record/matching_pieces.h"

#include <string_view>
#include <tuple>
#include <unordered_map>

#include "foundation/player/user_data_manager.h"

namespace lunora::online {
namespace {

/// Alike in all that the back-end keeps of a piece.
bool StandsAlike(const UserFurnitureOOP& a, const UserFurnitureOOP& b) {
  const auto standing = [](const UserFurnitureOOP& piece) {
    return std::tie(piece.id, piece.idUserFurn, piece.position, piece.currentColor,
                    piece.currentRotation, piece.isPlaced, piece.placedInChapter,
                    piece.wallDirection);
  };
  return standing(a) == standing(b);
}

}  // namespace

bool KeepPiecesThatAgree(UserDataOOP& read, const UserDataOOP& local) {
  // The save holds the piece in hand as it stood, and so does the back-end's copy of it.
  const UserDataOOP saved = UserDataManager::Instance()->RecordAsSaved();
  std::unordered_map<std::string_view, std::size_t> byId;
  for (std::size_t i = 0; i < saved.listFurniture.size(); ++i) {
    byId.emplace(saved.listFurniture[i]->idUserFurn, i);
  }
  bool changed = read.rooms != local.rooms || read.listFurniture.size() != byId.size();
  for (UserFurniturePtr& piece : read.listFurniture) {
    const auto mine = byId.find(piece->idUserFurn);
    if (mine != byId.end() && StandsAlike(*saved.listFurniture[mine->second], *piece)) {
      piece = local.listFurniture[mine->second];
    } else {
      changed = true;
    }
  }
  return changed;
}

}  // namespace lunora::online
