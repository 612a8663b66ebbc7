#pragma once

namespace lunora::match3 {

/// Registers every template of the level and its popups.
void RegisterMatch3Templates();

}  // namespace lunora::match3
