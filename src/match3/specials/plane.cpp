/*
 * Takes a launched plane from its shake to its target, and builds the object that does so. Init
 * dresses the plane and starts IEFly, which waits out the shake, moves the object along a curve,
 * then gives it back to the pool and calls back. The object itself carries position and heading,
 * while the clips move only its child "Body", so neither overwrites the other.
 */
#include "match3/specials/plane.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/effects/looks/effect_parts.h"

namespace lunora::match3 {
namespace {

constexpr float kWaitingAngle = 45;
constexpr float kExtraFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 1.5f;

/// A cubic curve, by its four control points.
struct Bezier {
  Vec2 a, b, c, d;

  Vec2 At(float t) const {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
  }
  // The derivative of At without its factor 3, since only the direction is used. At t = 0 it
  // points from a to b.
  Vec2 Heading(float t) const {
    const float s = 1 - t;
    return s * s * (b - a) + 2 * s * t * (c - b) + t * t * (d - c);
  }
};

SpritePtr PlaneSprite(bool rising) {
  return Resources::LoadSprite(rising ? "Pieces/plane_up" : "Pieces/plane_down");
}

}  // namespace

void Plane::Init(Vec2 destination, Action arrived) {
  spriteRenderer->sprite = PlaneSprite(true);
  Object().rotation = kWaitingAngle;
  animator->Play("shake");
  StartRoutine(IEFly(destination, std::move(arrived)));
}

Routine Plane::IEFly(Vec2 destination, Action arrived) {
  co_await Seconds(kTakeOffSeconds);
  PlayWithPulse(Sound::planeTakeOff);

  const Vec2 start = Object().position;
  const float angle = AngleOf(destination - start);
  const float distance = glm::distance(start, destination);
  const float bend = distance * bezierDistance;
  // Both inner points lie half the distance from their end and on the same side of the straight
  // line, so the path is an arch. At distance 4 and 3 degrees a unit, the plane leaves 12 degrees
  // off the line and comes in 12 degrees off it the other way.
  const Bezier path{start, start + Direction(angle + bend) * distance / 2.f,
                    destination - Direction(angle - bend) * distance / 2.f, destination};
  Log::Info("{}", distance);
  spriteRenderer->sprite = PlaneSprite(angle >= 0);
  animator->Play("fly");
  for (const auto& trail : trails) trail->Play();

  // The fixed part keeps short hops visible: at speed 9, a distance of 9 takes 1.5 seconds and a
  // distance of 0 still takes 0.5.
  const float seconds = distance / speed + kExtraFlightSeconds;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The cap at 1 makes the last frame land exactly on the destination, however long that frame
    // was.
    const float along = Eased(Ease::InQuad, std::min(elapsed / seconds, 1.f));
    Object().position = path.At(along);
    Object().rotation = AngleOf(path.Heading(along));
  }

  for (const auto& trail : trails) trail->Stop();
  animator->Play("hit");
  PlayWithPulse(Sound::planeHit);
  // The object outlives the flight so that the half-second "hit" clip and the trails can play out.
  // The callback below does not wait for that.
  Pool::Despawn(Object(), kLingerSeconds);
  arrived();
}

void BuildPlane(GameObject& object) {
  Plane& plane = object.Add<Plane>();
  plane.speed = 9;

  GameObject& body = object.AddChild("Body");
  GameObject& cargo = body.AddChild("cargo", Place::At({-0.75f, 0}));
  cargo.scale = Vec2(0.7f);
  plane.cargo = cargo.Add<SpriteRenderer>(nullptr, BoardSorting::kPlane);
  plane.spriteRenderer = body.AddChild("Sprite").Add<SpriteRenderer>(nullptr, BoardSorting::kPlane);

  for (const float wing : {-0.2f, 0.2f}) {
    ParticleSystem& trail = looks::Trail(looks::Burst(object, "glow", 0, 0), 90);
    trail.Object().position = {-0.3f, wing};
    // The trails stay off during the shake, and IEFly starts them at take-off.
    trail.playOnEnable = false;
    trail.sorting = BoardSorting::kPlaneTrail;
    trail.size = {0.28f};
    trail.lifetime = {0.35f};
    trail.endScale = 0.3f;
    plane.trails.emplace_back(trail);
  }

  constexpr float kInFlight = 0.85f;
  Animator& animator = object.Add<Animator>();
  plane.animator = animator;
  // A plane from the pool may have been faded out by "hit", so the first clip sets the opacity
  // back to 1. It ends at the scale from which "hit" starts.
  animator.Define("shake")
      .Animate(body, Property::Opacity, {{0, 1}})
      .Animate(body, Property::Scale, {{0, kPieceScale}, {Plane::kTakeOffSeconds, kInFlight}})
      .Animate(body, Property::Rotation, looks::Tremble(0, 9, 0, Plane::kTakeOffSeconds, 0.04f));
  // Levels the body after the tremble, or a leftover tilt would add to the heading of the object.
  animator.Define("fly").Animate(body, Property::Rotation, {{0, 0}});
  animator.Define("hit")
      .Animate(body, Property::Scale, {{0, kInFlight}, {0.5f, 0.3f, Ease::OutCubic}})
      .Animate(body, Property::Opacity, {{0, 1}, {0.5f, 0, Ease::OutCubic}});
}

}  // namespace lunora::match3
