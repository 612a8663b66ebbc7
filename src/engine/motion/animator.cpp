/*
 * Moves the playing clip on by a clock, poses its tracks and fires the events whose times have
 * come. Tracks and events may change or stop the clip midway, so a step holds its own pointer to
 * the clip and compares `take_` before it goes on. Play moves the unfired events of an interrupted
 * clip to `owed_`, which Update counts down apart from the clip.
 */
#include "engine/motion/animator.h"

#include <cmath>

namespace lunora::inline engine {

Clip& Animator::Define(std::string name) {
  return *(clips_[std::move(name)] = std::make_shared<Clip>());
}

void Animator::Play(std::string_view name) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) return;
  while (playing_ && nextEvent_ < playing_->events.size()) {
    const Clip::Event& event = playing_->events[nextEvent_++];
    // An event at 0.8 in a clip interrupted at 0.5 is owed in 0.3 seconds.
    owed_.push_back({event.time - time_, event.action});
  }
  Stop();
  playing_ = found->second;
  playingName_ = found->first;
  Pose();
}

void Animator::SetBool(std::string_view name, bool raised) {
  if (raised) {
    if (raised_.emplace(name).second) Play(name);
  } else if (raised_.erase(std::string(name)) && IsPlaying(name)) {
    // Back to the clip's first pose, which is the object at rest.
    time_ = 0;
    Pose();
    // With nothing playing, the Play below finds no events to owe.
    Stop();
    Play(idle);
  }
}

void Animator::Stop() {
  playing_.reset();
  time_ = 0;
  nextEvent_ = 0;
  ++take_;
}

void Animator::OnEnable() {
  if (!playing_) Play(idle);
}

void Animator::OnDisable() {
  Stop();
  raised_.clear();
  owed_.clear();
}

void Animator::Update() {
  if (!playing_ && owed_.empty()) return;
  const float seconds = Time::Delta() * speed;
  // Owed events go first: one that Advance adds is measured from the new `time_`, and would
  // otherwise lose this frame's seconds twice.
  FireOwed(seconds);
  if (playing_) Advance(seconds);
}

void Animator::Advance(float seconds) {
  const auto clip = playing_;
  // The clip's pointer would not do here, since an event may restart the same clip.
  const unsigned take = take_;
  time_ += seconds;
  Pose();
  while (take_ == take && nextEvent_ < clip->events.size() &&
         clip->events[nextEvent_].time <= time_) {
    Guard("a clip's event", clip->events[nextEvent_++].action);
  }
  if (take_ != take || time_ < clip->length) return;

  if (clip->loop && clip->length > 0) {
    // At 2.3 in a clip of 2 seconds, the next round starts from 0.3.
    time_ = std::fmod(time_, clip->length);
    nextEvent_ = 0;
  } else {
    Stop();
    Play(clip->next);
  }
}

void Animator::FireOwed(float seconds) {
  // Copied out before the calls, as an action may call Play and so add to `owed_`.
  std::vector<Action> due;
  for (Clip::Event& event : owed_) {
    event.time -= seconds;
    if (event.time <= 0) due.push_back(event.action);
  }
  std::erase_if(owed_, [](const Clip::Event& event) { return event.time <= 0; });
  for (const Action& action : due) Guard("a clip's event", action);
}

void Animator::Pose() const {
  // A track may deactivate this very object, which stops the clip under our feet.
  const auto clip = playing_;
  const float time = time_;
  for (const Clip::Track& track : clip->tracks) track.apply(Sample(track.keys, time));
}

}  // namespace lunora::inline engine
