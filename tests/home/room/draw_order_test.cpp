#include "home/room/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "home/room/room_size.h"

namespace lunora::home {
namespace {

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
std::vector<int> SlowBackToFront(const std::vector<DepthBox>& boxes) {
  const auto root = [&](int index) { return DistanceToRoot(boxes[index]); };
  std::vector<std::pair<int, int>> couples;
  for (int a = 0; a < std::ssize(boxes); ++a) {
    for (int b = a + 1; b < std::ssize(boxes); ++b) {
      const bool aIsBehind = BackToFront(std::vector{boxes[a], boxes[b]}).front() == 0;
      couples.emplace_back(aIsBehind ? a : b, aIsBehind ? b : a);
    }
  }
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
    while (std::ssize(boxes) < count)
      boxes.push_back(Piece(-upTo(12), -upTo(12), upTo(4), upTo(4)));
    ASSERT_EQ(BackToFront(boxes), SlowBackToFront(boxes)) << count << " pieces";
  }
}

}  // namespace
}  // namespace lunora::home
