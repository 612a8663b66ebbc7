/*
 * Builds the wheel's scene and gives PrizeWheel the two functions with which it draws its pieces
 * and lines. Those hang under the disc and turn with it, while the rim, the lights and the pointer
 * are its siblings and stay put. The pieces are only made here; the owner has to fill them before
 * the wheel's Start draws them.
 */
#include "engine/motion/animator.h"
#include "foundation/kit/kit.h"
#include "meta/wheel/prize_wheel.h"

namespace lunora::meta {
namespace {

/// As many as are painted on the disc.
constexpr std::size_t kPieces = 8;

// The spoke sits at the wheel's centre and the holder 262 above it, so turning the returned spoke
// swings the whole piece around the centre. The icon and texts are read here, once, and later
// changes to the piece do not show.
GameObject& AddPiece(GameObject& parent, const WheelPiece& piece, Vec2 size) {
  GameObject& spoke = parent.AddChild("Piece");
  GameObject& holder = spoke.AddChild("Holder", Place::At({0, 262}, size));
  holder.AddChild("Icon", Place::Pinned(Anchor::Top, {0, -size.x / 2}, Vec2(size.x)))
      .Add<Image>(piece.Icon);
  Kit::Text(holder, "Label", piece.Label, Place::Pinned(Anchor::Top, {0, -16}, {size.x, 36}),
            Lettering::Outlined(30));
  Kit::Text(holder, "Amount", piece.Amount, Place::Pinned(Anchor::Bottom, {0, 38}, {size.x, 60}),
            Lettering::Outlined(46));
  return spoke;
}

// Built like a piece: the peg sits 186 out, and the caller turns the spoke.
GameObject& AddLine(GameObject& parent) {
  GameObject& spoke = parent.AddChild("Line");
  Kit::Picture(spoke, "Peg", "Wheel/line", Place::At({0, 186}));
  return spoke;
}

// PrizeWheel returns both figures to "idle" after a spin and plays "spin" during one, so each
// skeleton needs clips of those two names.
Skeleton& AddFigure(GameObject& object, std::string_view path) {
  auto& figure = object.Add<Skeleton>();
  figure.Load(path, "Wheel/");
  figure.Play("idle", true);
  return figure;
}

/// The pointer is knocked aside by each peg, and swings back.
void AddPointer(PrizeWheel& wheel) {
  GameObject& pin = wheel.Object().AddChild("Pointer", Place::At({0, 432}));
  Kit::Picture(pin, "Drop", "Wheel/pointer", Place::At({0, -19}));
  auto& animator = pin.Add<Animator>();
  // The clip starts at 24 degrees, so the knock is immediate, and only the swing back to upright
  // takes time, 0.22 seconds.
  animator.Define("flick").Animate(pin, Property::Rotation, {{0, 24}, {0.22f, 0, Ease::OutBack}});
  wheel.ticked.Connect(animator, [&animator] { animator.Play("flick"); });
}

}  // namespace

PrizeWheel& BuildPrizeWheel(GameObject& object) {
  auto& wheel = object.Add<PrizeWheel>();
  // The popup's InitUI walks over these slots, so their number also sets how many prizes it reads.
  wheel.wheelPieces.resize(kPieces);
  wheel.pieceTemplate = AddPiece;
  wheel.lineTemplate = AddLine;
  // PrizeWheel blends between these sizes by the number of pieces. Eight lie 0.6 of the way from 2
  // to 12, which makes a piece 180 - 0.6 * 70 = 138 wide and 240 - 0.6 * 60 = 204 high.
  wheel.pieceMinSize = {110, 180};
  wheel.pieceMaxSize = {180, 240};

  Kit::Picture(object, "Stand", "Wheel/stand", Place::At({0, -400}));
  wheel.wheelCircle = Kit::Picture(object, "wheelCircle", "Wheel/disc", {}).Object();
  // As children of the disc, both groups turn with it, so a spin needs to rotate only the disc and
  // the hub.
  wheel.linesParent = wheel.wheelCircle->AddChild("linesParent");
  wheel.wheelPiecesParent = wheel.wheelCircle->AddChild("wheelPiecesParent");
  Kit::Picture(object, "Rim", "Wheel/rim", {});
  wheel.decoratorBlink = AddFigure(object.AddChild("decoratorBlink"), "Skeletons/wheel_rim.json");
  wheel.middleCircle = Kit::Picture(object, "middleCircle", "Wheel/hub", {}).Object();

  GameObject& hamster = object.AddChild("mouse", Place::At({-2, -104}));
  wheel.mouse = hamster.Add<HamsterLuckyWheelController>();
  wheel.mouse->skeletonHamster = AddFigure(hamster, "Skeletons/hamster.json");
  AddPointer(wheel);
  return wheel;
}

}  // namespace lunora::meta
