#include "bake/sprites/packing.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace lunora::bake {
namespace {

/// Large enough for all of a chapter's furniture, so that a crowded room is a single draw call.
constexpr int kLargestPage = 4096;
constexpr int kLargestSharedSprite = 1024;
constexpr int kWidthStep = 128;

/// Places as many of `rects` as fit in `width`, and gives the page cropped to them.
Page Fill(std::vector<stbrp_rect> rects, int width) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, kLargestPage, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Page page;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    page.places.push_back(
        {static_cast<std::size_t>(rect.id), {rect.x + kPadding, rect.y + kPadding}});
    page.size = {std::max(page.size.x, rect.x + rect.w), std::max(page.size.y, rect.y + rect.h)};
  }
  return page;
}

/// The smallest page that holds all of `rects`, or else a full one.
Page TightestPage(const std::vector<stbrp_rect>& rects) {
  Page best = Fill(rects, kLargestPage);
  for (int width = kLargestPage - kWidthStep; width > 0; width -= kWidthStep) {
    Page page = Fill(rects, width);
    if (page.places.size() < rects.size()) break;
    if (page.size.x * page.size.y < best.size.x * best.size.y) best = std::move(page);
  }
  return best;
}

}  // namespace

std::vector<Page> PackSprites(std::span<const Point> sizes) {
  std::vector<Page> pages;
  std::vector<stbrp_rect> waiting;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Point padded = sizes[i] + Point{2 * kPadding, 2 * kPadding};
    if (std::max(sizes[i].x, sizes[i].y) > kLargestSharedSprite) {
      pages.push_back({padded, {{i, {kPadding, kPadding}}}});
    } else {
      waiting.push_back({.id = static_cast<int>(i), .w = padded.x, .h = padded.y});
    }
  }
  while (!waiting.empty()) {
    const Page& page = pages.emplace_back(TightestPage(waiting));
    std::erase_if(waiting, [&](const stbrp_rect& rect) {
      return std::ranges::binary_search(page.places, static_cast<std::size_t>(rect.id), {},
                                        &Page::Place::sprite);
    });
  }
  return pages;
}

}  // namespace lunora::bake
