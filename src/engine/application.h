#pragma once

/// The running app as a whole.
namespace lunora::inline engine::Application {

/// Pauses the game behind something that the platform shows in `Scenes::SystemRoot`, or resumes it.
/// Components hear of it through `OnApplicationPause`, as they do when the window loses focus.
void Cover(bool covered);

bool IsPaused();

/// Ends the app in good order after this frame.
void Quit();

}  // namespace lunora::inline engine::Application
