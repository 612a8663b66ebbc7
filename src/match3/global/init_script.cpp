/*
 * Loads the level counters from the preferences on Awake, grants the starting amounts on a first
 * launch, and stores the counters on pause, disable and quit. SetLifes and SetGems change the
 * counter and its preference together, so the two do not drift apart. The cap on rewarded ads
 * works on the preferences alone, with one key for each kind of ad.
 */
#include "match3/global/init_script.h"

#include <array>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/resources/prefs.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "foundation/frame/settings.h"
#include "match3/effects/sound_base.h"

namespace lunora::match3 {
namespace {

constexpr char kLifesKey[] = "Lifes";
constexpr char kGemsKey[] = "Gems";
constexpr char kRestLifeTimerKey[] = "RestLifeTimer";
constexpr char kDateOfExitKey[] = "DateOfExit";
// Keep the spelling: under another key, a device that has already launched would read 0 and get
// the first-launch amounts again.
constexpr char kLaunchedKey[] = "Lauched";
/// By `RewardedAdsType`. Each holds the count of ads shown, or the time at which the cap was met.
constexpr std::array kCapKeys = {"GetLifes", "GetGems", "GetGoOn"};

LevelCounters& Counters() {
  return Service<LevelCounters>();
}

void SetLifes(int lifes) {
  Counters().Lifes = lifes;
  Prefs::SetInt(kLifesKey, lifes);
}

void SetGems(int gems) {
  Counters().Gems = gems;
  Prefs::SetInt(kGemsKey, gems);
}

void GiveEveryLevelAStar() {
  const GameObject* levels = Find::Named("Levels");
  const std::size_t count = levels ? levels->Children().size() : 0;
  for (std::size_t level = 1; level < count; ++level) {
    Prefs::SetInt(fmt::format("Level.{:03}.StarsCount", level), 1);
    Log::Info("Stars count {0} of level {1} saved.", 1, level);
  }
}

}  // namespace

bool InitScript::RewardedReachedLimit(RewardedAdsType type) const {
  if (dailyRewardedFrequency == 0) return false;
  const std::string_view key = kCapKeys.at(static_cast<std::size_t>(type));
  const int shown = Prefs::GetInt(key);
  // While the key holds a count there is no stamp to read, so this test passes and the count
  // decides. With a frequency of 3, three calls return false; the third also swaps the count for a
  // stamp, and later calls return true until that stamp is a period old.
  if (!DateTimeManager::IsPeriodPassed(key, dailyRewardedFrequencyTime)) return true;
  if (shown >= dailyRewardedFrequency) return true;

  Prefs::SetInt(key, shown + 1);
  // Has to follow the SetInt above, because the stamp overwrites the count under the same key. The
  // period thus runs from the ad that met the cap, not from the first one.
  if (shown + 1 == dailyRewardedFrequency) DateTimeManager::SetDateTimeNow(key);
  Prefs::Save();
  return false;
}

void InitScript::AddLife(int count) {
  // With a cap of 5, adding 3 lives to 4 gives 5.
  SetLifes(std::min(Counters().Lifes + count, CapOfLife));
  Prefs::Save();
}

int InitScript::GetLife() {
  if (Counters().Lifes > CapOfLife) SetLifes(CapOfLife);
  return Counters().Lifes;
}

void InitScript::SpendGems(int count) {
  SoundBase::Play(Sound::cash);
  SetGems(Counters().Gems - count);
}

void InitScript::Awake() {
  Singleton::Awake();
  Counters() = {Prefs::GetInt(kLifesKey), Prefs::GetInt(kGemsKey),
                Prefs::GetFloat(kRestLifeTimerKey), Prefs::GetString(kDateOfExitKey)};
  if (Prefs::GetInt(kLaunchedKey) == 0) GrantFirstLaunch();
  if (GameObject* canvas = Find::Named("CanvasGlobal")) {
    Instantiate(kRateTemplate, *canvas, [](GameObject& rate) { rate.SetActive(false); });
  }
}

void InitScript::OnApplicationPause(bool paused) {
  if (paused) Store();
}

void InitScript::Update() {
  if (!Service<Settings>().debugKeys) return;
  if (Input::KeyUp("U") && Input::KeyHeld("Left Ctrl")) GiveEveryLevelAStar();
}

void InitScript::GrantFirstLaunch() {
  SetLifes(CapOfLife);
  SetGems(FirstGems);
  // Setting the launched key along with the two sound settings makes the grant happen only once.
  for (const char* key : {"Music", "Sound", kLaunchedKey}) Prefs::SetInt(key, 1);
  Prefs::Save();
}

void InitScript::Store() {
  // Gems are left out because SetGems already writes them at each change. The new exit time goes
  // only to the preferences, so Counters().DateOfExit keeps the one loaded on Awake.
  Prefs::SetFloat(kRestLifeTimerKey, Counters().RestLifeTimer);
  Prefs::SetInt(kLifesKey, Counters().Lifes);
  Prefs::SetString(kDateOfExitKey, DateTimeManager::NowAsText());
  Prefs::Save();
}

}  // namespace lunora::match3
