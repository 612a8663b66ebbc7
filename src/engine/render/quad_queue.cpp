/*
 * Turns a frame's quads into vertices and a short list of batches. Flush sorts pointers to the
 * quads, lets FindGroup place each in an earlier group or a new one, and writes the groups out in
 * order. Both the sorted list and the groups point into quads_, so it must stay unchanged until
 * the vertices are copied.
 */
#include "engine/render/quad_queue.h"

#include <algorithm>

namespace lunora::inline engine {
namespace {

// These bound the search, which would otherwise grow with the square of the number of quads.
constexpr std::size_t kGroupsSearched = 12;
// A larger group obstructs as soon as its overall bounds overlap the quad; this may cost a batch,
// but never the drawing order.
constexpr std::size_t kQuadsCompared = 160;

bool SameState(const Quad& a, const Quad& b) {
  return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

}  // namespace

void QuadQueue::Flush(DrawList& list) {
  sorted_.clear();
  for (const Quad& quad : quads_) sorted_.push_back(&quad);
  // Stable, so that quads of equal sorting keep the order in which they were added.
  std::ranges::stable_sort(sorted_, {}, &Quad::sorting);

  groupCount_ = 0;
  for (const Quad* quad : sorted_) {
    Group* group = FindGroup(*quad);
    if (!group) {
      // Groups beyond groupCount_ are left from earlier flushes and are reused with their memory.
      if (groupCount_ == groups_.size()) groups_.emplace_back();
      group = &groups_[groupCount_++];
      group->quads.clear();
      group->bounds = quad->bounds;
    }
    group->quads.push_back(quad);
    group->bounds = group->bounds.Union(quad->bounds);
  }

  list.vertices.clear();
  list.batches.clear();
  for (std::size_t i = 0; i < groupCount_; ++i) {
    const auto& quads = groups_[i].quads;
    const Quad& first = *quads.front();
    list.batches.push_back(
        {first.texture, first.blend, first.clip, list.vertices.size() / 4, quads.size()});
    for (const Quad* quad : quads) {
      list.vertices.insert(list.vertices.end(), quad->vertices.begin(), quad->vertices.end());
    }
  }
  quads_.clear();
}

bool QuadQueue::Obstructs(const Group& group, const Quad& quad) {
  if (!group.bounds.Overlaps(quad.bounds)) return false;
  return group.quads.size() > kQuadsCompared ||
         std::ranges::any_of(
             group.quads, [&](const Quad* other) { return other->bounds.Overlaps(quad.bounds); });
}

QuadQueue::Group* QuadQueue::FindGroup(const Quad& quad) {
  for (std::size_t back = 1; back <= std::min(groupCount_, kGroupsSearched); ++back) {
    Group& group = groups_[groupCount_ - back];
    // Tested before the overlap: a quad that joins is drawn after the group's own members, so only
    // the groups passed on the way can be in its way.
    if (SameState(*group.quads.front(), quad)) return &group;
    if (Obstructs(group, quad)) break;
  }
  return nullptr;
}

}  // namespace lunora::inline engine
