#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "bake/furniture/colour.h"
#include "bake/furniture/script.h"

namespace lunora::bake::furniture {

/// Where in the room a piece goes.
enum class Layer { GroundFloor, GroundMat, GroundFurniture, WallPaint, WallFurniture };

/// One article of the catalogue, as its script describes it.
struct Piece {
  std::string id;
  std::string name;
  /// The shop's tab for it.
  std::string category;
  Layer layer;
  /// Cells along x and y, or on a wall along x and z.
  glm::ivec2 size;
  int price;
  /// The colours of each variant: A, B, C and so on.
  std::vector<Palette> variants;
  std::vector<Statement> body;
  std::string place;

  bool OnWall() const { return layer == Layer::WallPaint || layer == Layer::WallFurniture; }
};

/// Reads a `piece` statement, whose colour slots may refer to the `shared` colours.
Piece ReadPiece(const Statement& statement, const std::string& collection, const Palette& shared);

/// Reads a `colour` statement into each of `variants`, adding variants if it has more values.
void ReadColour(const Statement& statement, std::vector<Palette>& variants);

/// The name under which the game looks for the sprite and the icon of a variant.
std::string SpriteName(const Piece& piece, size_t variant);

/// The piece as the back-end describes it to the game.
nlohmann::json CatalogueEntry(const Piece& piece);

}  // namespace lunora::bake::furniture
