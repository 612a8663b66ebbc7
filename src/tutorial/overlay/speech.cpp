/*
 * Builds Lunoria and her speech frame once, then rearranges and refills them for each step. Show
 * comes first: it picks the side, clears the old line and pops the frame in. Say follows for each
 * line: it sets her face, makes her hop and starts the routine that types the text. That routine
 * and Hurry share one flag, which ends the typing and is also what IsTyping reports.
 */
#include "tutorial/overlay/speech.h"

#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/text/rich_text.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/next_marker.h"

namespace lunora::tutorial {
namespace {

// From the middle of the screen's lower edge, with Lunoria at the left.
constexpr Vec2 kLunoraAt{-610, 14};
constexpr Vec2 kLunoraSize{506, 682};
constexpr Vec2 kFrameAt{230, 168};
constexpr Vec2 kFrameSize{1120, 296};
constexpr float kRaisedFrameY = 540;

// From the middle of the frame.
constexpr Vec2 kTailAt{-kFrameSize.x / 2 - 14, 36};
constexpr Vec2 kNameTagAt{-350, kFrameSize.y / 2 - 6};

constexpr float kHopHeight = 26;
constexpr float kHopSeconds = 0.14f;
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

Speech& Speech::Create(GameObject& parent) {
  GameObject& object = parent.AddChild("Speech", Place::Pinned(Anchor::Bottom, {0, 0}));
  auto& speech = object.Add<Speech>();

  speech.lunora = Kit::Picture(object, "lunora", "Heroine/lunoria",
                               {.size = kLunoraSize, .pivot = Anchor::Bottom});
  GameObject& frame =
      Kit::Picture(object, "dialogueFrame", "Tutorial/frame", {.size = kFrameSize}).Object();
  speech.dialogueFrame = frame;
  speech.tail_ = Kit::Picture(frame, "tail", "Tutorial/tail", {}).Object();
  speech.nameTag_ = Kit::Picture(frame, "nameTag", "Tutorial/name_tag", {}).Object();
  Kit::Text(*speech.nameTag_, "name", "Lunoria", Place::Fill({84, 0, 24, 10}),
            Lettering::Outlined(42));
  speech.dialogueText = Kit::Text(frame, "dialogueText", "", Place::Fill({66, 62, 60, 84}),
                                  Lettering::Ink(52).Wrapped().Aligned(Anchor::TopLeft));
  speech.dialogueNext =
      AddNextMarker(frame, Place::Pinned(Anchor::BottomRight, {-250, 60}, {300, 44}),
                    Lettering::Ink(32).Colored(Rgb(0x7a4a2e)).Aligned(Anchor::Right));
  return speech;
}

// The places are written for Lunoria at the left, and multiplying by `side` mirrors them: her x of
// -610 becomes 610, the frame's 230 becomes -230. The frame itself is moved but not flipped, so
// its text stays readable. Beside a raised frame the tail is also turned upside down, from y 36 to
// -36.
void Speech::Show(bool isLunora, bool atLeft, bool raised) {
  const Vec2 side{atLeft ? 1 : -1, 1};
  const Vec2 towardsLunora{side.x, raised ? -1 : 1};
  Object().SetActive(true);

  GameObject& figure = lunora->Object();
  Tweens::Cancel(figure);
  figure.SetActive(isLunora);
  figure.position = kLunoraAt * side;
  figure.scale = side;

  dialogueFrame->position = Vec2(kFrameAt.x, raised ? kRaisedFrameY : kFrameAt.y) * side;
  tail_->SetActive(isLunora);
  tail_->position = kTailAt * towardsLunora;
  tail_->scale = towardsLunora;
  nameTag_->position = kNameTagAt * side;

  dialogueText->text.clear();
  dialogueNext->SetActive(false);
  dialogueFrame->scale = Vec2(kPopFrom);
  Tweens::Cancel(*dialogueFrame);
  Tweens::Scale(*dialogueFrame, 1, kPopSeconds).With(Ease::OutBack);
}

void Speech::Say(std::string line, bool leadsOn) {
  // She beams at whatever she exclaims, and hops at every line.
  lunora->sprite =
      Resources::LoadSprite(line.ends_with('!') ? "Heroine/lunoria_happy" : "Heroine/lunoria");
  GameObject& figure = lunora->Object();
  Tweens::Cancel(figure);
  // A hop cut short leaves her in the air; without this each quick tap would start the next one
  // higher.
  figure.position.y = kLunoraAt.y;
  Tweens::Move(figure, figure.position + Vec2(0, kHopHeight), kHopSeconds)
      .With(Ease::OutQuad)
      .PingPong(1);

  dialogueText->text = std::move(line);
  // Two typing routines at once would fight over the same label and flag.
  typing_.Stop();
  typing_ = StartRoutine(IESpawnDialog(leadsOn));
}

Routine Speech::IESpawnDialog(bool leadsOn) {
  // Counted after parsing, so that markup in the line does not lengthen the typing.
  const auto length = std::ssize(ParseRichText(dialogueText->text, dialogueText->style.size));
  const double began = Time::Now();
  isFinishSpawn_ = false;
  dialogueNext->SetActive(false);
  while (!isFinishSpawn_) {
    // Taken from the time passed, not from the frames, so a slow frame catches up: at 0.01 seconds
    // each, 25 characters show after a quarter of a second.
    dialogueText->visibleCharacters = static_cast<int>((Time::Now() - began) / spawnRate);
    if (dialogueText->visibleCharacters >= length) break;
    co_await NextFrame();
  }
  // Reached by typing to the end or by Hurry; only the latter has set the flag already.
  isFinishSpawn_ = true;
  dialogueText->visibleCharacters = -1;
  dialogueNext->SetActive(leadsOn);
}

}  // namespace lunora::tutorial
