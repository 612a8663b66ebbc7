#pragma once

#include "match3/rules/board_state.h"

namespace lunora::match3 {

/// One group of matched pieces. Its extent across and down decides the special piece it leaves.
struct Combine {
  /// After a merge, the piece where the two runs cross is listed twice.
  GridPositions items;
  int vCount = 0;
  int hCount = 0;
  GridPos latestItemPositionH{-1, -1};
  GridPos latestItemPositionV{-1, -1};
  ItemsTypes nextType = ItemsTypes::NONE;

  /// Counts a piece in. Runs are added from the left, or from the top.
  void AddingItem(GridPos item);
  /// Gives a piece up to another group. The extent stays unless the piece lay beyond the last one.
  void RemoveItem(GridPos item);

  bool IsCombineMatchThree() const { return hCount > 2 || vCount > 2; }
  bool IsSquare() const { return hCount == 2 && vCount == 2; }
  void SetNextItemType();

  /// The worth of the group to the hint: 1 for a plain match, up to 5 for a rainbow.
  int Priority() const;

 private:
  bool CompareColumns(GridPos item) const { return items.empty() || item.col > items.back().col; }
  bool CompareRows(GridPos item) const { return item.row > items.back().row; }
};

/// The group that two crossing runs make.
Combine MergeCombines(const Combine& first, const Combine& second);

}  // namespace lunora::match3
