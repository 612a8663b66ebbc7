#pragma once

#include "foundation/frame/singleton.h"

namespace lunora::online {

/// Saves, within half a second, a change to the player's record that none of the set moments
/// saves: a piece put down, a reward, a purchase. The game may end at any moment with no notice,
/// and the next save may be far off. It looks at a set pace rather than at every change, so that a
/// burst of them costs one save, and it leaves the upload for the next one that is due.
class RecordWatch : public Singleton<RecordWatch> {
 private:
  void Start() override;
  Routine Watch();
};

}  // namespace lunora::online
