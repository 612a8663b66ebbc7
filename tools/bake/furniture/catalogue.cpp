#include "bake/furniture/catalogue.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/core/files.h"
#include "bake/furniture/arguments.h"
#include "bake/furniture/painter.h"
#include "bake/furniture/pictures.h"
#include "bake/furniture/piece.h"

namespace lunora::bake::furniture {
namespace {

namespace fs = std::filesystem;

/// The first colour's icon fills a card in the shop; the others are only ever seen as swatches.
constexpr int kIconSide = 224;
constexpr int kSwatchSide = 144;

/// Where one kind of a collection's pictures goes: into a folder of the resources, or a bundle.
struct Destination {
  std::string name;
  bool bundled;

  SpriteSource Sprite(const std::string& spriteName, std::string svg) const {
    return {name + "/" + spriteName, std::move(svg), bundled ? name : ""};
  }
};

/// The pieces of a chapter or a season, which are described in the folder of that name.
struct Collection {
  std::string name;
  Destination sprites;
  Destination icons;
};

/// The statements of every script directly in `folder`, in the order of the files' names.
std::vector<Statement> ReadScripts(const fs::path& folder) {
  std::vector<Statement> statements;
  for (const fs::path& file : ListFiles(folder)) {
    if (file.has_parent_path()) continue;
    const fs::path path = folder / file;
    std::ranges::move(ParseScript(ReadFile(path), path.string()), std::back_inserter(statements));
  }
  return statements;
}

Collection ReadCollection(const Statement& statement) {
  Arguments arguments(statement);
  const std::string name = arguments.Word();
  const bool bundled = arguments.Flag("bundled");
  Collection collection{name, {arguments.Word(), bundled}, {arguments.Word(), bundled}};
  arguments.Finish();
  return collection;
}

/// Gathers the shared colours and parts, and turns each piece into pictures and an entry.
class Workshop {
 public:
  explicit Workshop(Sources& sources) : sources_(sources) {}

  void Make(const fs::path& folder) {
    std::vector<Collection> collections;
    for (const Statement& statement : ReadScripts(folder)) {
      if (statement.command == "collection") {
        collections.push_back(ReadCollection(statement));
      } else {
        Define(statement);
      }
    }
    for (const Collection& collection : collections) {
      for (const Statement& statement : ReadScripts(folder / collection.name)) {
        if (statement.command == "piece") {
          Add(ReadPiece(statement, collection.name, shared_.front()), collection);
        } else {
          Define(statement);
        }
      }
    }
    sources_.files.push_back({"backend/furniture.json", entries_.dump(1)});
  }

 private:
  void Define(const Statement& statement) {
    Arguments arguments(statement);
    if (statement.command == "colour") {
      ReadColour(statement, shared_);
      if (shared_.size() > 1) arguments.Fail("only a piece's colours have variants");
    } else if (statement.command == "part") {
      if (!parts_.emplace(arguments.Word(), statement.children).second) {
        arguments.Fail("this name is taken");
      }
      arguments.Finish();
    } else {
      arguments.Fail("not expected here");
    }
  }

  void Add(const Piece& piece, const Collection& collection) {
    if (!ids_.insert(piece.id).second) throw ScriptError(piece.place, piece.id + " is taken");
    for (size_t variant = 0; variant < piece.variants.size(); ++variant) {
      const Drawing drawing = Paint(piece.body, piece.variants[variant], parts_);
      if (drawing.canvas.Extent().Empty()) throw ScriptError(piece.place, "nothing is painted");
      const std::string name = SpriteName(piece, variant);
      sources_.sprites.push_back(collection.sprites.Sprite(name, RoomSprite(piece, drawing)));
      sources_.sprites.push_back(collection.icons.Sprite(
          name, Icon(piece, drawing, variant == 0 ? kIconSide : kSwatchSide)));
    }
    entries_.push_back(CatalogueEntry(piece));
  }

  Sources& sources_;
  std::vector<Palette> shared_{1};
  Parts parts_;
  std::set<std::string> ids_;
  nlohmann::json entries_ = nlohmann::json::array();
};

}  // namespace

void AddFurniture(const fs::path& folder, Sources& sources) {
  Workshop(sources).Make(folder);
}

}  // namespace lunora::bake::furniture
