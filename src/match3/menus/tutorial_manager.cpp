/*
 * Runs the hint tutorial of level 1. Loading a level starts a routine that waits until the AI has
 * a hint, takes over its pieces and lifts them above the dimming sheet. The start of play undoes
 * that and sets `showed`, after which `IsDue` stays false and the other steps do nothing.
 */
#include "match3/menus/tutorial_manager.h"

#include <algorithm>

#include "match3/board/board_templates.h"
#include "match3/board/item.h"
#include "match3/board/square.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"
#include "match3/turn/ai.h"

namespace lunora::match3 {
namespace {

constexpr int kAboveOverlay = 4;

}  // namespace

void TutorialManager::CheckNewTarget() {
  // The handle keeps a second load from starting another routine while one still waits.
  if (IsDue() && !awaitHint_.IsRunning()) awaitHint_ = StartRoutine(IEAwaitHint());
}

void TutorialManager::DisableTutorial() {
  // May run before any hint has come: `items` is then empty, and the waiting routine stops at its
  // own `IsDue` check.
  if (!IsDue()) return;
  ChangeLayerNum(0);
  tutorial->SetActive(false);
  text->SetActive(false);
  showed = true;
}

void TutorialManager::ShowStarsTutorial() {
  tutorial->SetActive(true);
  text->SetActive(true);
  ChangeLayerNum(kAboveOverlay);
}

void TutorialManager::ChangeLayerNum(int order) {
  for (const Ref<Item>& item : items) {
    if (!item) continue;
    // With order 4 the cell goes to 4 and the piece to 4 plus its usual order. With 0 both return
    // to their usual orders.
    item->square->itemBg->sorting->order = order == 0 ? BoardSorting::kTile.order : order;
    item->sprRenderer->sorting->order = order + BoardSorting::kPiece.order;
  }
}

void TutorialManager::OnEnable() {
  auto& events = Service<LevelEvents>();
  subscriptions_.push_back(events.OnLevelLoaded.Connect([this] { CheckNewTarget(); }));
  subscriptions_.push_back(events.OnStartPlay.Connect([this] { DisableTutorial(); }));
}

bool TutorialManager::IsDue() const {
  return LevelManager::THIS().currentLevel == 1 && !showed;
}

Routine TutorialManager::IEAwaitHint() {
  const Ref<AI> hints = AI::Instance();
  // After a reshuffle the old hint's pieces are there until the frame ends.
  do {
    co_await NextFrame();
  } while (!hints->tipItem);
  // Play may have begun during the wait.
  if (!IsDue()) co_return;

  // Lowers the previous pieces while `items` still lists them; once it is replaced they could not
  // be reached.
  ChangeLayerNum(0);
  items = hints->nextMoveItems;
  // Empty references must go before the sort, which asks each piece for its position.
  std::erase_if(items, [](const Ref<Item>& item) { return !item; });
  const Vec2 tip = hints->tipItem->WorldPosition();
  // Nearest to the tip piece first; pieces equally far away keep the hint's order.
  std::ranges::stable_sort(items, {}, [tip](const Ref<Item>& item) {
    return glm::distance(tip, item->WorldPosition());
  });
  ShowStarsTutorial();
}

}  // namespace lunora::match3
