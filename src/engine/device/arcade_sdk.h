#pragma once

#include <string>

namespace lunora::inline engine {

/// Hears from the second ad network, always on the main thread.
class ArcadeListener {
 public:
  enum class Completion { Skipped, Completed, Unknown };

  struct Error {
    std::string code;
    std::string message;
  };

  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const Error& error) = 0;
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnFailedToLoad(const std::string& placement, const Error& error) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowFailure(const std::string& placement, const Error& error) = 0;
  virtual void OnShowComplete(const std::string& placement, Completion state) = 0;

 protected:
  ~ArcadeListener() = default;
};

/// The second ad network, which loads and shows placements by id.
class ArcadeSdk {
 public:
  virtual ~ArcadeSdk() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;

  /// `listener` hears of this and of every later call, so it must last as long as the game.
  virtual void Initialize(const std::string& gameId, bool testMode, ArcadeListener& listener) = 0;
  virtual void Load(const std::string& placement) = 0;
  /// A placement that is not loaded fails to show.
  virtual void Show(const std::string& placement) = 0;
};

}  // namespace lunora::inline engine
