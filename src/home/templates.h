#pragma once

namespace lunora::home {

/// Registers every template of the home and its popups.
void RegisterHomeTemplates();

}  // namespace lunora::home
