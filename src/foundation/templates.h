#pragma once

namespace lunora::inline foundation {

/// Registers the toast and the flying currency.
void RegisterFoundationTemplates();

}  // namespace lunora::inline foundation
