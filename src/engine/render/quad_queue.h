#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace lunora::inline engine {

struct Quad {
  Sorting sorting;
  const Texture* texture;
  Blend blend;
  Rect clip;
  /// The pixels that it touches.
  Rect bounds;
  std::array<Vertex, 4> vertices;
};

/// Collects a frame's quads, sorts them, and gathers them into few draw calls: a quad may join an
/// earlier batch of its texture when nothing drawn in between overlaps it. A screen of buttons and
/// their captions so takes two calls, not two for each button.
class QuadQueue {
 public:
  void Add(const Quad& quad) { quads_.push_back(quad); }

  /// Replaces the vertices and batches of `list`, and empties the queue.
  void Flush(DrawList& list);

 private:
  struct Group {
    Rect bounds;
    std::vector<const Quad*> quads;
  };

  static bool Obstructs(const Group& group, const Quad& quad);
  Group* FindGroup(const Quad& quad);

  // All three keep their memory from frame to frame.
  std::vector<Quad> quads_;
  std::vector<const Quad*> sorted_;
  std::vector<Group> groups_;
  std::size_t groupCount_ = 0;
};

}  // namespace lunora::inline engine
