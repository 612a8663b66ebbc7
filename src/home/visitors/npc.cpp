/*
 * Walks one visitor through a list of points, with stops to wave. Init starts the trip, and from
 * then on Update does the work in each frame: it switches between walking and waving, fades,
 * sorts, turns the figure, and asks for the next point when the current one is near. After the
 * last point the callback from Init ends the trip.
 */
#include "home/visitors/npc.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/config/game_data_manager.h"
#include "home/room/room_sorting.h"

namespace lunora::home {
namespace {

/// How near a point counts as being there.
constexpr float kReach = 0.5f;
/// A slower drift along an axis does not turn the visitor.
constexpr float kTurningSpeed = 0.5f;
constexpr float kSecondsBetweenWaves = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kOrdersPerUnit = 20;

}  // namespace

void NPC::Awake() {
  isHaveReward =
      Random::Value() < GameDataManager::Instance()->GameConfigData.npcReward.probability;
  // Waving sets the agent's speed to 0, so the walking speed is kept for Walk to restore.
  defaultSpeed_ = agent->speed;
}

void NPC::OnDisable() {
  points_.clear();
  reward->SetActive(false);
}

// The object's position and the agent's mesh must be set beforehand, because this already sends
// the agent to its first point.
void NPC::Init(std::vector<Vec2> points, std::vector<ActionPoint> wavingPoints,
               Action onDestination) {
  HaveReward();
  points_ = std::move(points);
  wavingPoints_ = std::move(wavingPoints);
  onDestination_ = std::move(onDestination);
  destPoint_ = 0;
  // The upper bound is left out of the draw, and the list must not be empty.
  const std::string& skin = skins[Random::Range(0, static_cast<int>(skins.size()))];
  front->SetSkin(skin);
  back->SetSkin(skin);
  Object().opacity = 0;
  Walk();
  GotoNextPoint();
}

void NPC::HaveReward() {
  if (isHaveReward) reward->SetActive(true);
}

void NPC::GotoNextPoint() {
  if (destPoint_ < points_.size()) {
    agent->SetDestination(points_[destPoint_++]);
  } else if (const Action arrived = std::exchange(onDestination_, nullptr)) {
    // The callback was moved out of the member first, so it runs once even if Update gets here
    // again, and it may despawn this visitor.
    arrived();
  }
}

void NPC::Update() {
  // While walking, the second test cannot pass before startWaving_, so Walk is reached only at the
  // end of a wave.
  if (!isWaving_ && Time::Now() >= startWaving_) {
    WaveIfAtAPoint();
  } else if (Time::Now() >= startWaving_ + wavingTime_) {
    Walk();
  }

  // Nobody pops into or out of sight, even when the view is wide enough to show the path's ends.
  const float toGo = agent->RemainingDistance() - kReach;
  // Fades in over half a second and out over the last unit: with 0.8 left to go, toGo is 0.3 and
  // so is the highest opacity.
  Object().opacity =
      glm::clamp(std::min(Object().opacity + Time::Delta() / kFadeSeconds, toGo), 0.0f, 1.0f);
  // Lower on the screen means further in front: y = -1.5 adds 30 to the order, y = 1 takes away
  // 20.
  depth->sorting->order =
      RoomSorting::kVisitors.order - static_cast<int>(Object().position.y * kOrdersPerUnit);
  if (!isWaving_) FaceTheWay();
  if (toGo < 0) GotoNextPoint();
}

void NPC::WaveIfAtAPoint() {
  for (const ActionPoint& point : wavingPoints_) {
    if (glm::distance(Object().WorldPosition(), point.wavingPoint) >= kReach) continue;
    isWaving_ = true;
    startWaving_ = Time::Now();
    wavingTime_ = point.wavingTime;
    agent->speed = 0;
    ShowSide(/*isFront=*/false);
    figure->scale.x = reward->scale.x = 1;
    back->Play("hand", /*loop=*/true);
    return;
  }
}

void NPC::Walk() {
  agent->speed = defaultSpeed_;
  front->Play("walk", /*loop=*/true);
  back->Play("walk", /*loop=*/true);
  isWaving_ = false;
  // The pause lets the visitor leave the point; still within reach, it would otherwise start to
  // wave again at once.
  startWaving_ = Time::Now() + kSecondsBetweenWaves;
}

void NPC::ShowSide(bool isFront) {
  isFront_ = isFront;
  front->Object().SetActive(isFront);
  back->Object().SetActive(!isFront);
}

void NPC::FaceTheWay() {
  const Vec2 velocity = agent->Velocity();
  if (std::abs(velocity.y) > kTurningSpeed) ShowSide(velocity.y < 0);
  if (std::abs(velocity.x) > kTurningSpeed) {
    const bool goesLeft = velocity.x < 0;
    // The front view looks left, so it is mirrored to go right; the back view is mirrored to go
    // left.
    figure->scale.x = goesLeft == isFront_ ? 1 : -1;
    reward->scale.x = goesLeft ? -1 : 1;
  }
}

}  // namespace lunora::home
