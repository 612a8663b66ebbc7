/*
 * Finds the matched groups of a board in passes whose order matters: runs across, runs down,
 * squares, then crossings. Runs and squares that qualify are collected as candidates, and a map
 * remembers the latest group of each piece. The pass down overwrites that map, which is how a run
 * across later finds the run down through one of its pieces. The returned groups are copies, so
 * they outlast the next search.
 */
#include "match3/rules/combine_manager.h"

namespace lunora::match3 {
namespace {

bool CheckColor(const BoardState& board, GridPos item, GridPos other) {
  const int color = board[item].MatchColor();
  return color != kNoColor && board.Contains(other) && board[other].MatchColor() == color;
}

}  // namespace

std::vector<Combine> CombineManager::GetCombine(const BoardState& board) {
  groups_.clear();
  tempCombines_.clear();
  used_.clear();
  // Only the board's size is taken; each entry starts as null, meaning that the piece has no group
  // yet.
  dic_ = Grid<Combine*>(board);

  const GridPositions columnByColumn = board.ColumnByColumn();
  for (const GridPos item : board.RowByRow()) CheckMatches(board, item, item + kLeft);
  for (const GridPos item : columnByColumn) CheckMatches(board, item, item + kTop);
  for (const GridPos item : columnByColumn) CheckSquare(board, item);
  return CheckCombines();
}

void CombineManager::CheckMatches(const BoardState& board, GridPos item, GridPos previous) {
  if (!board[item].piece || board[item].piece->falling) return;
  Combine* group = CheckColor(board, item, previous) ? dic_[previous] : nullptr;
  // A falling neighbour of the same colour has no group, so the piece starts its own here, as it
  // does after a change of colour.
  if (!group) group = &groups_.emplace_back();
  const bool wasCandidate = group->IsCombineMatchThree();
  group->AddingItem(item);
  dic_[item] = group;
  // Listed only on the step from two to three, so a longer run is not listed again.
  if (!wasCandidate && group->IsCombineMatchThree()) tempCombines_.push_back(group);
}

// `corner` is the bottom right piece. Places off the board fail the colour test, so the top row
// and left column need no check of their own.
void CombineManager::CheckSquare(const BoardState& board, GridPos corner) {
  const std::array pieces{corner, corner + kTop, corner + kTop + kLeft, corner + kLeft};
  const auto matches = [&](GridPos piece) { return CheckColor(board, corner, piece); };
  if (!std::ranges::all_of(pieces, matches)) return;

  Combine square;
  square.items.assign(pieces.begin(), pieces.end());
  square.hCount = square.vCount = 2;
  int across = 2;
  int down = 2;
  for (const Combine* touching : tempCombines_) {
    if (std::ranges::find_first_of(touching->items, pieces) == touching->items.end()) continue;
    across = std::max(across, touching->hCount);
    down = std::max(down, touching->vCount);
    for (const GridPos item : touching->items) {
      // Absorbed pieces join the list while the counts stay at 2 x 2, so a square touching a run
      // of three still makes a plane.
      if (!Lists(square.items, item)) square.items.push_back(item);
    }
  }
  // A line of four or a crossing of two threes makes a better special than a plane.
  if (across > 3 || down > 3 || (across == 3 && down == 3)) return;

  Combine& kept = groups_.emplace_back(std::move(square));
  // Claiming has to come before the listing below: a listed group would remove its own pieces
  // while they are being walked.
  Claim(kept);
  tempCombines_.push_back(&kept);
}

std::vector<Combine> CombineManager::CheckCombines() {
  std::vector<Combine> combines;
  for (Combine* run : tempCombines_) {
    const Combine* crossing = FindCrossingRun(*run);
    if (!crossing) continue;
    // A run joins at most one crossing. The merge has copied the items before `Claim` empties both
    // runs.
    used_.insert({run, crossing});
    Combine& merged = groups_.emplace_back(MergeCombines(*run, *crossing));
    Claim(merged);
    combines.push_back(merged);
  }
  for (Combine* group : tempCombines_) {
    // A square that lost its extent to a later square fails this test and is dropped.
    if (used_.contains(group) || !(group->IsCombineMatchThree() || group->IsSquare())) continue;
    group->SetNextItemType();
    combines.push_back(*group);
  }
  return combines;
}

Combine* CombineManager::FindCrossingRun(const Combine& run) const {
  if (!run.IsCombineMatchThree() || used_.contains(&run)) return nullptr;
  for (const GridPos item : run.items) {
    Combine* other = dic_[item];
    if (other != &run && !used_.contains(other) && other->IsCombineMatchThree()) return other;
  }
  return nullptr;
}

void CombineManager::Claim(Combine& group) {
  for (const GridPos item : group.items) {
    for (Combine* other : tempCombines_) other->RemoveItem(item);
    dic_[item] = &group;
  }
}

}  // namespace lunora::match3
