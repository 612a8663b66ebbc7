#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/chapters/popup_unlock_new_chapter.h"

namespace lunora::home {
namespace {

void AddConfetti(GameObject& parent) {
  auto& confetti = parent.AddChild("confetti").Add<ParticleSystem>();
  confetti.sprites = {Resources::LoadSprite("UI/confetti")};
  confetti.colors = {Palette::Gold, Rgb(0xf5455c), Rgb(0x35a7f5), Rgb(0x5cc93f), Rgb(0xc27bf0)};
  confetti.burst = 90;
  confetti.delay = 0.2f;
  confetti.lifetime = {1.6f, 2.6f};
  confetti.speed = {700, 1900};
  confetti.angle = {15, 165};
  confetti.gravity = {0, -700};
  confetti.drag = 1.8f;
  confetti.size = {18, 30};
  confetti.spin = {-300, 300};
  confetti.flutter = 2;
}

}  // namespace

void BuildPopupUnlockNewChapter(GameObject& object) {
  auto& popup = object.Add<PopupUnlockNewChapter>();
  GameObject& panel = Kit::WindowPopup(popup, "New room!", {1160, 700}).panel;

  Kit::Rays(panel, "rays", Place::At({-280, -20}, {540, 540})).color = Palette::Gold;
  GameObject& card =
      Kit::Picture(panel, "card", "UI/card_selected", Place::At({-280, -20}, {348, 394})).Object();
  card.rotation = 4;
  popup.chapterImg = Kit::Picture(card, "chapterImg", "", Place::At({0, 3}, {300, 340}));

  popup.chapterName = Kit::Text(panel, "chapterName", "", Place::At({230, 140}, {500, 110}),
                                Lettering::Outlined(88, Palette::DarkRed));
  Kit::Text(panel, "message", "is unlocked. A whole new room is waiting to be decorated!",
            Place::At({230, -6}, {500, 170}), Lettering::Ink(40).Wrapped());
  Kit::TextButton(panel, "GotoChangeRoom", "Let's go!", Place::At({230, -190}, {420, 136}))
      .onClick.Connect(popup, &PopupUnlockNewChapter::GotoChangeRoom);
  Kit::CloseButton(panel).onClick.Connect(popup, &PopupUnlockNewChapter::CLose);
  AddConfetti(panel);
}

}  // namespace lunora::home
