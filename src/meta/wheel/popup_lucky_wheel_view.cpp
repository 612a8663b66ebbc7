/*
 * Builds the lucky wheel popup: the wheel on the left, a board with the countdown and buttons on
 * the right, a help page, and the two clips that clear the board away and bring it back. The popup
 * component is added first, and the helpers store in it the parts that its controller drives
 * later. The wheel and the board have to exist before AddSpinEffect, which keeps references to
 * both.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "foundation/kit/help_page.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "meta/badges/red_dot.h"
#include "meta/wheel/popup_lucky_wheel.h"
#include "meta/wheel/prize_wheel.h"

namespace lunora::meta {
namespace {

// The resting places of the wheel and the board. The layout and the spin effect share them, so the
// effect's rest pose matches what was built and nothing jumps when a clip starts or ends.
constexpr float kWheelX = -390;
constexpr float kBoardX = 500;
const Color kTitleOutline = Rgb(0x843d18);

void AddButtons(PopupLuckyWheel& popup, GameObject& board) {
  // Both labels start empty because the popup's Refresh writes them every frame.
  const auto add = [&board](std::string name, float y) -> MyButton& {
    MyButton& button = Kit::TextButton(board, std::move(name), "", Place::At({0, y}, {520, 150}));
    button.label->style.size = 58;
    return button;
  };
  popup.spinButton = add("spinButton", -60);
  popup.spinButtonAds = add("spinButtonAds", -230);
  Kit::Retone(*popup.spinButtonAds, Kit::Tone::Orange);
  // The two ways to spin read as a pair: both labels have the go-ahead green's outline.
  for (const Ref<MyButton>& button : {popup.spinButton, popup.spinButtonAds}) {
    button->label->style.outlineColor = Palette::DarkGreen;
  }
  // Refresh shows each dot only while its button can be pressed.
  popup.spinIndicator = AddRedDot(popup.spinButton->Object(), "spinIndicator");
  popup.spinIndicatorAds = AddRedDot(popup.spinButtonAds->Object(), "spinIndicatorAds");

  popup.spinButton->icon = Kit::Picture(popup.spinButton->Object(), "Icon", "Icons/cheese",
                                        Place::At({150, 10}, {92, 92}));
  // This icon is not stored on its button, as the price of an ad spin stays the same. The cheese
  // above is stored, because Refresh hides it while a spin is free.
  Kit::Picture(popup.spinButtonAds->Object(), "Icon", "Icons/ad", Place::At({-150, 12}, {92, 92}));
  // The button's own label doubles as the count of ads left. It moves 36 to the right to make room
  // for the icon on its left.
  popup.watchAdText = popup.spinButtonAds->label;
  popup.watchAdText->Object().position.x += 36;
}

// Answers the board so that the spin effect can move and fade it.
GameObject& AddBoard(PopupLuckyWheel& popup, GameObject& stage) {
  GameObject& board =
      Kit::Picture(stage, "Board", "UI/panel", Place::At({kBoardX, -50}, {720, 760})).Object();
  Kit::Ribbon(board, "Title", "Lucky Wheel", Place::Pinned(Anchor::Top, {0, -10}, {540, 130}));
  Kit::Picture(board, "Inset", "UI/inset", Place::At({0, 165}, {580, 220}));
  popup.countDownCaption =
      Kit::Text(board, "countDownCaption", "", Place::At({0, 225}, {460, 56}), Lettering::Ink(42));
  Kit::Picture(board, "Clock", "Icons/clock", Place::At({-175, 135}, {108, 108}));
  // Set from its left end, so that it does not jitter as the digits change.
  popup.textTimeCountDown = Kit::Text(
      board, "textTimeCountDown", "", Place::At({72, 132}, {350, 100}),
      Lettering::Outlined(80, Palette::Ink).Colored(Palette::Cream).Aligned(Anchor::Left));
  AddButtons(popup, board);
  popup.closeButton = Kit::CloseButton(board);
  popup.questionButton =
      Kit::IconButton(board, "questionButton", "UI/glyph_info",
                      Place::Pinned(Anchor::TopLeft, {22, -30}, {110, 116}), Kit::Tone::Blue);
  return board;
}

void AddGuidance(PopupLuckyWheel& popup) {
  // These texts spell their numbers out. The 12 hours are TOTAL_TIME_COUNTDOWN, 43200 seconds, and
  // the 5 is the daily limit of ads, so a change to either has to be made here too.
  constexpr Kit::HelpRule kRules[] = {{"Icons/clock", "Spin for free once every 12 hours."},
                                      {"Icons/cheese", "Pay the hamster one cheese for another."},
                                      {"Icons/ad", "Or watch an ad, up to 5 times a day."}};

  // Built in view; the popup's Start hides it until the question button is pressed.
  popup.guidance = Kit::Dimmer(popup.Object(), "guidance").Object();
  const auto [title, done] = Kit::HelpPage(*popup.guidance, "How to play", kRules, "CloseGuidance");
  popup.textGuidanceTitle = title;
  title.style.color = Palette::Cream;
  title.style.outlineColor = kTitleOutline;
  done.onClick.Connect(popup, &PopupLuckyWheel::CloseGuidance);
}

/// During a spin the board fades off to the side and the wheel takes the middle.
void AddSpinEffect(PopupLuckyWheel& popup, GameObject& board) {
  // Here out runs from 0, at rest, to 1, during a spin. Halfway, at 0.5, the wheel is at -195, the
  // board at 800 and half faded. The wheel and board are captured by reference, so both must live
  // as long as the clips can play.
  const auto pose = [&board, &wheel = popup.wheel->Object()](float out) {
    wheel.position.x = kWheelX * (1 - out);
    board.position.x = kBoardX + 600 * out;
    board.opacity = 1 - out;
  };
  popup.spinEffect = popup.Panel->Add<Animator>();
  // The 0.3 seconds equal the popup's kSpinDelay, so the wheel starts turning as the board
  // finishes leaving. GoIn begins at 1, where GoOut ends, so the two join without a jump.
  popup.spinEffect->Define(std::string(PopupLuckyWheel::GoOut)).Animate(pose, {{0, 0}, {0.3f, 1}});
  popup.spinEffect->Define(std::string(PopupLuckyWheel::GoIn)).Animate(pose, {{0, 1}, {0.3f, 0}});
}

}  // namespace

void BuildPopupLuckyWheel(GameObject& object) {
  auto& popup = object.Add<PopupLuckyWheel>();
  GameObject& stage = Kit::BarePopup(popup, {1700, 1040});

  GameObject& wheel = stage.AddChild("wheel", Place::At({kWheelX, 10}));
  wheel.scale = Vec2(0.96f);
  Kit::Rays(wheel, "Rays", Place::At({0, 0}, {1500, 1500})).color = WithAlpha(Palette::Gold, 0.8f);
  popup.wheel = BuildPrizeWheel(wheel);
  // AddSpinEffect reads popup.wheel, so the wheel has to be built and stored before this call.
  AddSpinEffect(popup, AddBoard(popup, stage));
  AddGuidance(popup);
}

}  // namespace lunora::meta
