#include "home/room/draw_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/frame/game_constants.h"

namespace lunora::home {
namespace {

/// Spans that share no more than this only touch.
constexpr float kOverlapTolerance = 0.1f;

struct Couple {
  int behind;
  int inFront;
};

AxisSpan Span(Vec2 position, int cells) {
  const float half = static_cast<float>(cells) / 2;
  return {GameConstants::Cos * (std::abs(position.y + half) + position.x * GameConstants::Tan),
          GameConstants::Cos * half};
}

bool BeginsBeforeEndOf(const AxisSpan& a, const AxisSpan& b) {
  return a.distance < b.distance + b.extent - kOverlapTolerance;
}

bool Overlap(const AxisSpan& a, const AxisSpan& b) {
  return BeginsBeforeEndOf(a, b) && BeginsBeforeEndOf(b, a);
}

/// Whether some of `a` lies behind the front corner of `b`, along both axes.
bool ReachesBehind(const DepthBox& a, const DepthBox& b) {
  return BeginsBeforeEndOf(a.left, b.left) && BeginsBeforeEndOf(a.right, b.right);
}

/// Neither of two pieces that share a cell is in front of the other.
bool MustCover(const DepthBox& front, const DepthBox& back) {
  return ReachesBehind(back, front) && !ReachesBehind(front, back);
}

bool IsBehind(const DepthBox& a, const DepthBox& b) {
  if (Overlap(a.left, b.left)) return a.right.distance < b.right.distance;
  if (Overlap(a.right, b.right)) return a.left.distance < b.left.distance;
  return DistanceToRoot(a) <= DistanceToRoot(b);
}

/// For each box, how many lie nearer the root. Boxes equally far share a rank.
std::vector<int> RootRanks(std::span<const DepthBox> boxes) {
  std::vector<float> distances(boxes.size());
  std::ranges::transform(boxes, distances.begin(), DistanceToRoot);
  std::vector<float> sorted = distances;
  std::ranges::sort(sorted);
  std::vector<int> ranks;
  ranks.reserve(distances.size());
  for (const float distance : distances) {
    ranks.push_back(static_cast<int>(std::ranges::lower_bound(sorted, distance) - sorted.begin()));
  }
  return ranks;
}

/// A stable sort by a key below `keyCount`, in linear time: a full room has 300,000 couples.
template <class Key>
void CountingSort(std::vector<Couple>& couples, int keyCount, Key key) {
  std::vector<int> starts(keyCount + 1);
  for (const Couple couple : couples) ++starts[key(couple) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<Couple> sorted(couples.size());
  for (const Couple couple : couples) sorted[starts[key(couple)]++] = couple;
  couples = std::move(sorted);
}

/// The list that the couples are merged into. It knows the place of each entry, so that only the
/// few couples that bring a new entry cost more than a look-up.
class MergedList {
 public:
  explicit MergedList(const std::vector<int>& ranks)
      : ranks_(ranks), places_(ranks.size(), kAbsent) {}

  void Merge(Couple couple) {
    const int behind = places_[couple.behind];
    const int inFront = places_[couple.inFront];
    if (behind == kAbsent && inFront == kAbsent) {
      const bool leads = !entries_.empty() && ranks_[couple.behind] < ranks_[entries_.back()];
      const int place = leads ? 0 : static_cast<int>(entries_.size());
      Insert(place, couple.behind);
      Insert(place + 1, couple.inFront);
    } else if (inFront == kAbsent) {
      Insert(behind + 1, couple.inFront);
    } else if (behind == kAbsent) {
      Insert(inFront, couple.behind);
    } else if (behind > inFront) {
      std::swap(entries_[behind], entries_[inFront]);
      std::swap(places_[couple.behind], places_[couple.inFront]);
    }
  }

  const std::vector<int>& Entries() const { return entries_; }

 private:
  static constexpr int kAbsent = -1;

  void Insert(int place, int entry) {
    entries_.insert(entries_.begin() + place, entry);
    for (; place < std::ssize(entries_); ++place) places_[entries_[place]] = place;
  }

  const std::vector<int>& ranks_;
  std::vector<int> places_;
  std::vector<int> entries_;
};

/// Moves `piece` from `waiting` to `drawn`, after those that it must cover.
void DrawAfterThoseBehind(std::vector<int>::iterator piece, std::span<const DepthBox> boxes,
                          std::vector<int>& waiting, std::vector<int>& drawn) {
  const int index = *piece;
  waiting.erase(piece);
  const auto isCovered = [&](int other) { return MustCover(boxes[index], boxes[other]); };
  while (true) {
    const auto behind = std::ranges::find_if(waiting, isCovered);
    if (behind == waiting.end()) break;
    DrawAfterThoseBehind(behind, boxes, waiting, drawn);
  }
  drawn.push_back(index);
}

}  // namespace

AxisSpan SpanToTheLeft(Vec2 position, int cells) {
  return Span(position, cells);
}

AxisSpan SpanToTheRight(Vec2 position, int cells) {
  return Span({-position.x, position.y}, cells);
}

float DistanceToRoot(const DepthBox& box) {
  return box.left.distance * box.left.distance + box.right.distance * box.right.distance;
}

std::vector<int> MergeCouples(std::span<const DepthBox> boxes) {
  const int count = static_cast<int>(boxes.size());
  std::vector<Couple> couples;
  couples.reserve(boxes.size() * boxes.size() / 2);
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      couples.push_back(IsBehind(boxes[a], boxes[b]) ? Couple{a, b} : Couple{b, a});
    }
  }

  // By the first entry's rank rising, then the second's falling: the minor key is sorted first.
  const std::vector<int> ranks = RootRanks(boxes);
  CountingSort(couples, count, [&](Couple couple) { return count - 1 - ranks[couple.inFront]; });
  CountingSort(couples, count, [&](Couple couple) { return ranks[couple.behind]; });

  MergedList merged(ranks);
  for (const Couple couple : couples) merged.Merge(couple);
  return merged.Entries();
}

std::vector<int> BackToFront(std::span<const DepthBox> boxes) {
  std::vector<int> waiting = MergeCouples(boxes);
  std::vector<int> drawn;
  while (!waiting.empty()) DrawAfterThoseBehind(waiting.begin(), boxes, waiting, drawn);
  return drawn;
}

}  // namespace lunora::home
