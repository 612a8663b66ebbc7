/*
 * Turns SVG sources into packed textures by planning first and drawing later. Survey rejects
 * duplicate names and hashes each SVG; PlanAtlases groups the pictures and fixes their corners.
 * Hashes and corners form the cache keys, so BakeAtlases draws ahead only the sprites of pages not
 * yet cached, and Assemble then joins them and adds outlines. Plans point to pictures and pictures
 * to sources, so both must stay in place until the end.
 */
#include "bake/sprites/atlas.h"

#include <fmt/format.h>

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "bake/core/cache.h"
#include "bake/core/jobs.h"
#include "bake/sprites/packing.h"

namespace lunora::bake {
namespace {

/// A sprite's source with what can be learnt of it without drawing it.
struct Picture {
  const SpriteSource* source = nullptr;
  SpriteSettings settings;
  std::string hash;
};

/// An atlas that is laid out but not yet drawn. Its pictures run parallel to its sprites.
struct Plan {
  Atlas atlas;
  std::vector<const Picture*> pictures;
  std::string recipe = "atlas";
};

std::string FileName(const SpriteSource& source) {
  return source.path + ".svg";
}

std::string ListedPath(const SpriteSource& source) {
  // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path is kept.
  return source.bundle.empty() ? source.path : source.path.substr(source.path.rfind('/') + 1);
}

std::vector<Picture> Survey(std::span<const SpriteSource> sources) {
  std::set<std::pair<std::string, std::string>> taken;
  for (const SpriteSource& source : sources) {
    // In one bundle "chairs/oak" and "tables/oak" clash, as both are listed as "oak"; outside
    // bundles they do not.
    if (!taken.emplace(source.bundle, ListedPath(source)).second) {
      throw std::runtime_error(FileName(source) + ": another sprite has this name");
    }
  }
  std::vector<Picture> pictures(sources.size());
  RunInParallel(sources.size(), [&](std::size_t i) {
    const SpriteSource& source = sources[i];
    pictures[i] = {&source,
                   Blaming(FileName(source), [&] { return ReadSpriteSettings(source.svg); }),
                   Sha256(source.svg)};
  });
  return pictures;
}

void PlanGroup(const std::string& folder, const std::string& bundle,
               const std::vector<const Picture*>& group, std::vector<Plan>& plans) {
  std::vector<Point> sizes;
  sizes.reserve(group.size());
  for (const Picture* picture : group) sizes.push_back(picture->settings.size);
  // The number runs on over the group's pages, so a folder "UI" that needs two gives "UI.0" and
  // "UI.1".
  for (int number = 0; const Page& page : PackSprites(sizes)) {
    Plan plan{
        {.name = fmt::format("{}.{}", folder, number++), .bundle = bundle, .size = page.size}};
    for (const auto& [index, corner] : page.places) {
      const Picture* picture = group[index];
      plan.pictures.push_back(picture);
      plan.atlas.sprites.push_back({ListedPath(*picture->source), picture->settings, corner});
      // The hash covers the SVG text, from which the size is also read, so hashes and corners
      // settle what is drawn: "atlas A 2 2 B 40 2" means A at (2, 2) and B at (40, 2).
      plan.recipe += fmt::format(" {} {} {}", picture->hash, corner.x, corner.y);
    }
    plans.push_back(std::move(plan));
  }
}

std::vector<Plan> PlanAtlases(const std::vector<Picture>& pictures) {
  std::map<std::pair<std::string, std::string>, std::vector<const Picture*>> groups;
  for (const Picture& picture : pictures) {
    const auto& [path, svg, bundle] = *picture.source;
    // A bundle's sprites form one group whatever their folders. The map sorts the groups, so the
    // order of the atlases does not hang on that of the sources.
    groups[{bundle.empty() ? path.substr(0, path.find('/')) : "", bundle}].push_back(&picture);
  }
  std::vector<Plan> plans;
  for (const auto& [key, group] : groups) PlanGroup(key.first, key.second, group, plans);
  return plans;
}

std::string SpritePng(const Picture& picture, const Cache& cache) {
  return cache.Get("sprite " + picture.hash, [&] {
    Image image = Blaming(FileName(*picture.source),
                          [&] { return RenderSvg(picture.source->svg, picture.settings.size); });
    // The colour is spread before the PNG is cached, as Assemble copies these pixels unchanged.
    BleedColour(image);
    return EncodePng(image);
  });
}

std::vector<Polygon> SpriteOutline(const Picture& picture, const Cache& cache) {
  // The cache holds a polygon a line, as its coordinates.
  std::istringstream lines(cache.Get("outline " + picture.hash, [&] {
    std::string text;
    for (const Polygon& polygon : TraceOutline(DecodePng(SpritePng(picture, cache)))) {
      // A triangle becomes a line such as "0 0 4 0 4 4", which is read back below in pairs until
      // it runs out. The coordinates are relative to the sprite, not to the page.
      for (const auto [x, y] : polygon) text += fmt::format("{} {} ", x, y);
      text += '\n';
    }
    return text;
  }));
  std::vector<Polygon> outline;
  for (std::string line; std::getline(lines, line);) {
    Polygon& polygon = outline.emplace_back();
    std::istringstream numbers(line);
    for (Point point; numbers >> point.x >> point.y;) polygon.push_back(point);
  }
  return outline;
}

Atlas Assemble(const Plan& plan, const Cache& cache) {
  Atlas atlas = plan.atlas;
  atlas.png = cache.Get(plan.recipe, [&] {
    Image image(atlas.size);
    for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
      BlitPadded(DecodePng(SpritePng(*plan.pictures[i], cache)), atlas.sprites[i].corner, kPadding,
                 image);
    }
    return EncodePng(image);
  });
  for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
    const Picture& picture = *plan.pictures[i];
    if (picture.settings.outline) atlas.sprites[i].outline = SpriteOutline(picture, cache);
  }
  return atlas;
}

}  // namespace

std::vector<Atlas> BakeAtlases(std::span<const SpriteSource> sources, const Cache& cache) {
  const std::vector<Picture> pictures = Survey(sources);
  const std::vector<Plan> plans = PlanAtlases(pictures);

  // Drawing is the slow step, so it fills the cache sprite by sprite, which keeps all cores busy.
  std::vector<const Picture*> needed;
  for (const Plan& plan : plans) {
    // A cached page needs none of its sprites drawn. If one of its outlines is missing,
    // SpriteOutline asks for that sprite itself.
    if (cache.Has(plan.recipe)) continue;
    needed.insert(needed.end(), plan.pictures.begin(), plan.pictures.end());
  }
  RunInParallel(needed.size(), [&](std::size_t i) { SpritePng(*needed[i], cache); });

  std::vector<Atlas> atlases(plans.size());
  RunInParallel(plans.size(), [&](std::size_t i) { atlases[i] = Assemble(plans[i], cache); });
  return atlases;
}

}  // namespace lunora::bake
