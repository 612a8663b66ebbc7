/*
 * Checks the order in which furniture is drawn, from back to front, as indices into a list of
 * boxes. Small rooms with known answers come first. Then `MergeCouples` is compared with a plain
 * version of its rule, and last `BackToFront` is held against the cells that the pieces really
 * cover. The random rooms come from a fixed seed, so a failure can be repeated.
 */
#include "home/room/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "home/room/room_size.h"

namespace lunora::home {
namespace {

// The cell's world position is taken relative to the root, then widened: y cells stretch the box
// to the left, x cells to the right.
DepthBox Piece(int x, int y, int alongX, int alongY) {
  const Vec2 position = kRoomGrid.CellToWorld({x, y, 0}) - kDrawOrderRoot;
  return {SpanToTheLeft(position, alongY), SpanToTheRight(position, alongX)};
}

TEST(DrawOrder, PutsWhatIsBehindFirst) {
  struct Case {
    const char* name;
    std::vector<DepthBox> boxes;
    std::vector<int> order;
  };
  // A higher x or y lies further back, so in "a row" the piece at x = -2 comes first, then -4,
  // then -6. A piece alone forms no couple and gives an empty order.
  const Case cases[] = {
      {"alone", {Piece(0, 0, 1, 1)}, {}},
      {"diagonal", {Piece(-8, -8, 2, 2), Piece(-2, -2, 2, 2)}, {1, 0}},
      {"stool behind a sofa's near end", {Piece(-6, -9, 2, 8), Piece(-4, -9, 1, 1)}, {1, 0}},
      {"stool before a sofa's far end", {Piece(-7, -2, 1, 1), Piece(-6, -9, 2, 8)}, {1, 0}},
      {"the same, mirrored", {Piece(-2, -7, 1, 1), Piece(-9, -6, 8, 2)}, {1, 0}},
      {"shelf in the corner", {Piece(-1, -1, 1, 1), Piece(0, -5, 1, 6)}, {1, 0}},
      {"a row", {Piece(-4, 0, 2, 1), Piece(-6, 0, 2, 1), Piece(-2, 0, 2, 1)}, {2, 0, 1}},
      {"one spot", {Piece(-3, -3, 2, 2), Piece(-3, -3, 2, 2)}, {1, 0}},
  };
  for (const Case& each : cases) EXPECT_EQ(BackToFront(each.boxes), each.order) << each.name;
}

/// The same rule without the bookkeeping that makes it fast.
std::vector<int> SlowMerge(const std::vector<DepthBox>& boxes) {
  const auto root = [&](int index) { return DistanceToRoot(boxes[index]); };
  std::vector<std::pair<int, int>> couples;
  for (int a = 0; a < std::ssize(boxes); ++a) {
    for (int b = a + 1; b < std::ssize(boxes); ++b) {
      // The pair's order comes from `MergeCouples` itself, so this comparison tests how couples
      // are merged, not how two pieces are compared.
      const bool aIsBehind = MergeCouples(std::vector{boxes[a], boxes[b]}).front() == 0;
      couples.emplace_back(aIsBehind ? a : b, aIsBehind ? b : a);
    }
  }
  // Couples go by the nearest `behind` to the root, then by the furthest `inFront`. The sort must
  // be stable, since the order of equal couples can change the list.
  std::ranges::stable_sort(couples, {}, [&](auto couple) {
    return std::pair(root(couple.first), -root(couple.second));
  });
  std::vector<int> list;
  for (const auto& [behind, inFront] : couples) {
    const auto first = std::ranges::find(list, behind);
    const auto second = std::ranges::find(list, inFront);
    if (first == list.end() && second == list.end()) {
      const bool leads = !list.empty() && root(behind) < root(list.back());
      list.insert(leads ? list.begin() : list.end(), {behind, inFront});
    } else if (second == list.end()) {
      list.insert(first + 1, inFront);
    } else if (first == list.end()) {
      list.insert(second, behind);
    } else if (first > second) {
      // Only these two change places, so a couple that was settled earlier can come apart again.
      std::iter_swap(first, second);
    }
  }
  return list;
}

TEST(DrawOrder, AgreesWithThePlainMergeInCrowdedRooms) {
  std::mt19937 random(7);
  const auto upTo = [&](int most) { return static_cast<int>(random() % most) + 1; };
  for (int count = 2; count < 60; ++count) {
    std::vector<DepthBox> boxes;
    // These pieces may overlap, as only the agreement of the two merges matters here.
    while (std::ssize(boxes) < count)
      boxes.push_back(Piece(-upTo(12), -upTo(12), upTo(4), upTo(4)));
    ASSERT_EQ(MergeCouples(boxes), SlowMerge(boxes)) << count << " pieces";
  }
}

/// A piece's cells: from its front corner up to, but not including, `end`.
struct Block {
  glm::ivec2 corner;
  glm::ivec2 end;

  bool ReachesBehind(const Block& other) const {
    // `end` is exclusive, so blocks that merely touch do not count. A block from (-2, -2) to (0,
    // 0) reaches behind one from (-8, -8) to (-6, -6), but not the reverse.
    return glm::all(glm::greaterThan(end, other.corner));
  }
};

bool DrawsNothingOverWhatIsInFront(const std::vector<Block>& room, const std::vector<int>& order) {
  for (auto later = order.begin(); later != order.end(); ++later) {
    const auto isInFront = [&](int earlier) { return room[*later].ReachesBehind(room[earlier]); };
    if (std::any_of(order.begin(), later, isInFront)) return false;
  }
  return order.size() == room.size();
}

TEST(DrawOrder, MendsTheRoomsThatTheMergeGetsWrongAndKeepsTheRest) {
  std::mt19937 random(7);
  const auto upTo = [&](int most) { return static_cast<int>(random() % most) + 1; };
  int mended = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<Block> room;
    std::vector<DepthBox> boxes;
    for (int tries = 0; tries < 40; ++tries) {
      const glm::ivec2 size{upTo(5), upTo(5)};
      const glm::ivec2 end{2 - upTo(14), 2 - upTo(14)};
      const Block block{end - size, end};
      const auto collides = [&](const Block& other) {
        return block.ReachesBehind(other) && other.ReachesBehind(block);
      };
      // Two blocks that share a cell each reach behind the other, so no order could satisfy the
      // check.
      if (std::ranges::any_of(room, collides)) continue;
      room.push_back(block);
      boxes.push_back(Piece(block.corner.x, block.corner.y, size.x, size.y));
    }

    const std::vector<int> merged = MergeCouples(boxes);
    ASSERT_TRUE(DrawsNothingOverWhatIsInFront(room, BackToFront(boxes))) << "room " << round;
    if (DrawsNothingOverWhatIsInFront(room, merged)) {
      ASSERT_EQ(BackToFront(boxes), merged) << "room " << round;
    } else {
      ++mended;
    }
  }
  // Without one room that the merge gets wrong, the test would say nothing about mending.
  EXPECT_GT(mended, 0);
}

}  // namespace
}  // namespace lunora::home
