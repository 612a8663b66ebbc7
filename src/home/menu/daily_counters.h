#pragma once

namespace lunora::home {

/// Refills the wheel spins and the shop gold that ads can earn, if this is the home's first start
/// of the server's day. Either is also filled when it has never been set.
void ResetDailySpin();

}  // namespace lunora::home
