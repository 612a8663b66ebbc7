#pragma once

#include "playtest/tour/tourist.h"

/// The legs of the tour. Each begins with a game that has just been installed.
namespace lunora::playtest {

/// Each step of the guided tutorial.
void TourTutorial(Tourist& tourist);
/// The login, the bare home, and the popups of its menu.
void TourArrival(Tourist& tourist);
/// The daily gift, the wheel, an ad and a visitor's gift.
void TourGifts(Tourist& tourist);
/// The leaderboards, among rivals.
void TourRanks(Tourist& tourist);
/// The shop's tabs, a purchase of each kind and the storage.
void TourShop(Tourist& tourist);
/// The offers that greet a player, the seasons' among them.
void TourOffers(Tourist& tourist);
/// Each chapter's room, bare and furnished, and the two edit modes.
void TourRooms(Tourist& tourist);
/// A level from its popup to a loss, and another to its win.
void TourLevel(Tourist& tourist);
/// What no button leads to.
void TourAsides(Tourist& tourist);

}  // namespace lunora::playtest
