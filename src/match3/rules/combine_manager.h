#pragma once

#include <deque>
#include <set>
#include <vector>

#include "match3/rules/combine.h"

namespace lunora::match3 {

/// Sorts the matched pieces of a board into groups. It finds the runs of three or more and the
/// 2 x 2 squares, lets a square absorb the short runs that touch it, and joins a run across with
/// the first run down that crosses it.
class CombineManager {
 public:
  /// The groups of `board`. A run that lost all its pieces to another group is still listed,
  /// and still counts towards the turn's combo.
  std::vector<Combine> GetCombine(const BoardState& board);

 private:
  void CheckMatches(const BoardState& board, GridPos item, GridPos previous);
  void CheckSquare(const BoardState& board, GridPos corner);
  std::vector<Combine> CheckCombines();
  Combine* FindCrossingRun(const Combine& run) const;
  /// Makes `group` the only owner of its pieces.
  void Claim(Combine& group);

  /// Owns every group of one search; the fields below point into it.
  std::deque<Combine> groups_;
  std::vector<Combine*> tempCombines_;
  std::set<const Combine*> used_;
  /// The group that each piece was last put in.
  Grid<Combine*> dic_;
};

}  // namespace lunora::match3
