/*
 * Reads a piece and its colour variants from a script statement and describes the piece for the
 * catalogue. ReadPiece takes the heading's arguments in order, then sorts the children: colours go
 * through ReadColour into the variants, the rest is kept unpainted as the body. A variant is known
 * by its index in that list, which Letter turns into the letter used by both SpriteName and
 * CatalogueEntry.
 */
#include "bake/furniture/piece.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "bake/furniture/arguments.h"

namespace lunora::bake::furniture {
namespace {

// Indexed by the value of Layer, so the order must match that enum.
constexpr std::array kLayerNames{"GroundFloor", "GroundMat", "GroundFurniture", "WallPaint",
                                 "WallFurniture"};
/// The prices from which a piece has the rarity 1, 2 and 3.
constexpr std::array kRarityPrices{0, 500, 1500};
constexpr int kMostPerChapter = 99;

Layer LayerOf(const std::string& category, Arguments& arguments) {
  static const std::map<std::string, Layer> kLayers{
      {"Wallpaper", Layer::WallPaint},   {"Table", Layer::GroundFurniture},
      {"Floor", Layer::GroundFloor},     {"Mat", Layer::GroundMat},
      {"Window", Layer::WallFurniture},  {"Partition", Layer::GroundFurniture},
      {"Seat", Layer::GroundFurniture},  {"Furniture", Layer::GroundFurniture},
      {"Plant", Layer::GroundFurniture}, {"Bed", Layer::GroundFurniture}};
  const auto layer = kLayers.find(category);
  if (layer == kLayers.end()) arguments.Fail("no such category: " + category);
  // The flag overrides the layer of any category, but the category must still be a known one.
  return arguments.Flag("wall") ? Layer::WallFurniture : layer->second;
}

std::string Letter(size_t variant) {
  return {static_cast<char>('A' + variant)};
}

}  // namespace

Piece ReadPiece(const Statement& statement, const std::string& collection, const Palette& shared) {
  Arguments arguments(statement);
  // Braced initialisers run in order, so the words are taken as id, name and category. The
  // variants begin with one, a copy of the shared colours.
  Piece piece{.id = collection + "." + arguments.Word(),
              .name = arguments.Word(),
              .category = arguments.Word(),
              .variants = {shared},
              .place = statement.place};
  piece.layer = LayerOf(piece.category, arguments);
  piece.size = arguments.Pair();
  piece.price = static_cast<int>(arguments.Option("price", 0));
  arguments.Finish();
  for (const Statement& child : statement.children) {
    if (child.command == "colour") {
      // Colours are read in script order, so a later one can build on slots set before it.
      ReadColour(child, piece.variants);
    } else {
      piece.body.push_back(child);
    }
  }
  return piece;
}

void ReadColour(const Statement& statement, std::vector<Palette>& variants) {
  Arguments arguments(statement);
  const std::string slot = arguments.Word();
  std::vector<std::string> values{arguments.Word()};
  while (arguments.HasWord()) values.push_back(arguments.Word());
  arguments.Finish();
  // New variants start as copies of the last one and so inherit the slots read so far. The list
  // must not be empty, as back() needs an element.
  if (values.size() > variants.size()) variants.resize(values.size(), Palette(variants.back()));
  for (size_t i = 0; i < variants.size(); ++i) {
    try {
      // The last value serves all further variants: with three variants and the values red and
      // blue, A is red and B and C are blue. Each value is resolved against its own variant's
      // palette.
      const Colour colour = ParseColour(values[std::min(i, values.size() - 1)], variants[i]);
      variants[i][slot] = colour;
    } catch (const std::invalid_argument& error) {
      arguments.Fail(error.what());
    }
  }
}

std::string SpriteName(const Piece& piece, size_t variant) {
  std::string name = fmt::format("{}.{}.1", piece.id, Letter(variant));
  // For the id "a.chair" and variant 1 this gives "A.CHAIR.B.1". Taking unsigned char matters, as
  // toupper is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

nlohmann::json CatalogueEntry(const Piece& piece) {
  std::vector<std::string> colours;
  for (size_t i = 0; i < piece.variants.size(); ++i) colours.push_back(Letter(i));
  // The room's x axis runs along a piece's y axis, and the other way round.
  const glm::ivec2 size = piece.OnWall() ? piece.size : glm::ivec2(piece.size.y, piece.size.x);
  // The rarity counts the thresholds that the price has reached: 499 gives 1, 500 gives 2 and 1500
  // gives 3.
  return {{"id", piece.id},
          {"name", piece.name},
          {"size", {size.x, size.y, 0}},
          {"listColor", colours},
          {"layer", kLayerNames.at(static_cast<size_t>(piece.layer))},
          {"typeName", piece.category},
          {"maxPerChapter", kMostPerChapter},
          {"costGold", piece.price},
          {"rarity", std::ranges::upper_bound(kRarityPrices, piece.price) - kRarityPrices.begin()},
          {"spritePosition", {0, 0, 0}}};
}

}  // namespace lunora::bake::furniture
