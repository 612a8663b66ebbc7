#pragma once

namespace lunora::app {

/// Registers the four scenes and every folder's templates.
void RegisterContent();

}  // namespace lunora::app
