#pragma once

#include <string_view>

#include "meta/badges/badger_component.h"

namespace lunora::meta {

/// Shows a red dot on its button while a condition holds. It looks when it is enabled, and whenever
/// it is asked to.
class Badger : public Component {
 public:
  BadgerComponent badgerComponent;
  Ref<GameObject> badge;

  void ReCheck() { StartRoutine(IECheck()); }

 private:
  void OnEnable() override { ReCheck(); }
  Routine IECheck();
};

/// Gives `button` a badge whose condition is the resource "Badges/<condition>.json". A scene with
/// badges needs a `NotificationManager`.
Badger& AddBadge(GameObject& button, std::string_view condition);

}  // namespace lunora::meta
