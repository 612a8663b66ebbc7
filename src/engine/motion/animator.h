#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Plays one of an object's named clips at a time. When a clip is interrupted its tracks stop, but
/// the events that it had left still fire at their times: game logic waits for them.
class Animator : public Component {
 public:
  /// Plays whenever the animator is enabled, and after a flag is lowered. May be empty.
  std::string idle;
  float speed = 1;

  /// A new empty clip under `name`, to be filled.
  Clip& Define(std::string name);

  /// Starts that clip from its beginning. A name without a clip is ignored.
  void Play(std::string_view name);
  /// A trigger starts the clip of its name.
  void SetTrigger(std::string_view name) { Play(name); }
  /// Raising a flag starts the clip of its name; lowering it goes back to `idle`.
  void SetBool(std::string_view name, bool raised);
  /// Leaves everything where it is, and drops the playing clip's events.
  void Stop();

  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playingName_ == name; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Advance(float seconds);
  void FireOwed(float seconds);
  void Pose() const;

  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips_;
  std::set<std::string, std::less<>> raised_;
  std::shared_ptr<const Clip> playing_;
  std::string playingName_;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  /// Counts the changes of clip, by which an event that changed it is noticed.
  unsigned take_ = 0;
  /// The events of interrupted clips, with the time that each has left.
  std::vector<Clip::Event> owed_;
};

}  // namespace lunora::inline engine
