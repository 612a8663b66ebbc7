/*
 * Builds the in-level booster buttons with their halo, lock, count badge and plus button, and
 * registers them with the BoosterControl. Pressing a button arms its booster, while pressing the
 * plus opens the shop for it. The column can turn into a row, and then a callback places all
 * buttons and halos anew.
 */
#include "match3/boosters/booster_column.h"

#include "foundation/kit/kit.h"
#include "foundation/util/utils.h"
#include "match3/boosters/booster_item.h"
#include "match3/hud/screen_placement.h"

namespace lunora::match3 {
namespace {

const Vec2 kButtonSize{162, 170};
const Place kCorner = Place::At({70, -56}, {70, 70});
constexpr float kTopButton = 250;
constexpr float kPitch = 198;
// The index of the last button, which BoosterPosition uses to centre the row. It must name the
// last of the boosters that are added.
constexpr float kLastButton = static_cast<float>(BoostType::Shuffle);

void AddLock(BoosterItem& booster) {
  Image& cover = Kit::Picture(booster.Object(), "Lock", "UI/button_cream", Place::Fill());
  // Only partly opaque, so that the booster's picture still shows through the lock.
  cover.color = Rgb(0x5a4470, 0.55f);
  booster.Lock = cover.Object();
  Kit::Picture(cover.Object(), "Padlock", "Icons/lock", kCorner);
  booster.Lock->SetActive(false);
}

void AddIndicator(BoosterItem& booster) {
  booster.boostCount = Kit::CountBadge(booster.Object(), "Indicator", kCorner);
  // The whole badge, not just its text: the check mark is added to it too, and hiding it hides
  // both.
  booster.Indicator = booster.boostCount->Object().Parent();
  booster.checkMark =
      Kit::Picture(*booster.Indicator, "Check", "UI/glyph_check", Place::Fill(Insets::All(10)))
          .Object();
  booster.InitBoost();
}

/// It lies over the whole button, which has nothing else to do while it shows.
void AddPlus(BoosterItem& booster) {
  booster.plus = booster.Object().AddChild("plus", Place::Fill());
  booster.plus->Add<MyButton>().onClick.Connect(
      booster, [&booster] { booster.OpenBoostShop(booster.type); });
  GameObject& badge =
      Kit::Picture(*booster.plus, "Badge", "UI/badge_green", Place::At(kCorner.position, {84, 84}))
          .Object();
  Kit::Picture(badge, "Glyph", "UI/glyph_plus", Place::Fill(Insets::All(12)));
  booster.ShowPlus(false);
}

/// Its place in the column beside the board, top first, or in the row below it, left first.
Vec2 BoosterPosition(BoostType type, bool inRow) {
  const float index = static_cast<float>(type);
  // The row is centred on 0, with x at -297, -99, 99 and 297. The column starts at a fixed height
  // and goes down, with y at 250, 52, -146 and -344.
  return inRow ? Vec2(kPitch * (index - kLastButton / 2), 0) : Vec2(0, kTopButton - kPitch * index);
}

BoosterItem& AddBooster(GameObject& column, BoostType type) {
  const Vec2 position = BoosterPosition(type, false);
  // The halo is a sibling of the button, moved to the front of the child list to be drawn behind
  // the buttons. It therefore doesn't follow its button, and has to be placed along with it.
  Image& halo = Kit::Rays(column, "halo", Place::At(position, {500, 500}));
  halo.color = Rgb(0xffc21a);
  halo.Object().SetSiblingIndex(0);
  halo.Object().SetActive(false);

  MyButton& button = Kit::IconButton(column, std::string(BoosterName(type)), BoosterIcon(type),
                                     Place::At(position, kButtonSize));
  auto& booster = button.Object().Add<BoosterItem>();
  booster.type = type;
  booster.halo = halo.Object();
  button.onClick.Connect(booster, &BoosterItem::ActivateBoost);
  // The order of these calls sets what covers what. The plus comes last, so that it takes the
  // presses in place of the button under it.
  AddLock(booster);
  AddIndicator(booster);
  AddPlus(booster);
  return booster;
}

}  // namespace

std::string_view BoosterName(BoostType type) {
  // Indexed by the enumerator's value, so the names must keep the order of BoostType. There is no
  // range check.
  constexpr std::string_view kNames[] = {"Hammer", "Magnet", "Cart", "Shuffle", "All"};
  return kNames[static_cast<int>(type)];
}

std::string BoosterIcon(BoostType type) {
  // The hammer, for example, gives "Icons/hammer".
  return "Icons/" + Utils::ToLower(std::string(BoosterName(type)));
}

void BuildBoosterColumn(GameObject& canvas, BoosterControl& control) {
  GameObject& column =
      SideColumn::Create(canvas, std::string(kBoosterColumn), SideColumn::Side::Right);
  // Lists the kinds one by one, since BoostType also has an entry for all of them, which gets no
  // button.
  for (const BoostType type :
       {BoostType::Hammer, BoostType::Magnet, BoostType::Cart, BoostType::Shuffle}) {
    control.InGameBoosts.emplace_back(AddBooster(column, type));
  }
  // Holds `control` by reference and reads its list at each call, so the control must live as long
  // as the column can be rearranged.
  column.Get<SideColumn>()->arrange = [&control](bool inRow) {
    for (const Ref<BoosterItem>& booster : control.InGameBoosts) {
      const Vec2 position = BoosterPosition(booster->type, inRow);
      booster->Object().position = position;
      booster->halo->position = position;
    }
  };
}

}  // namespace lunora::match3
