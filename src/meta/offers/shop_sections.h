#pragma once

#include "engine/scene/game_object.h"

// The shop's two sections that sell for money. Each fills an empty object of about 1740 x 740.
namespace lunora::meta {

void BuildGoldPanel(GameObject& section);
void BuildOfferPanel(GameObject& section);

}  // namespace lunora::meta
