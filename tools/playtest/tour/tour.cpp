/*
 * Runs the legs of the tour by name and reports on each as a line of JSON. RunTour reads the
 * arguments and calls WalkLeg for one leg or for all in the order of kLegs, and each gets a
 * Tourist of its own, so no leg builds on another. What goes wrong on the walk ends up in the
 * report, not in an exception, and the next leg still runs.
 */
#include "playtest/tour/tour.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/resources/resources.h"
#include "playtest/commands.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

struct Leg {
  std::string_view name;
  void (*walk)(Tourist&);
  // False for the tutorial's own leg, which has to find the tutorial still to be played.
  bool skipsTutorial = true;
};

constexpr Leg kLegs[] = {
    {"tutorial", TourTutorial, false},
    {"arrival", TourArrival},
    {"gifts", TourGifts},
    {"ranks", TourRanks},
    {"shop", TourShop},
    {"offers", TourOffers},
    {"rooms", TourRooms},
    {"level", TourLevel},
    {"asides", TourAsides},
};

}  // namespace

std::vector<std::string_view> TourLegs() {
  std::vector<std::string_view> names;
  for (const Leg& leg : kLegs) names.push_back(leg.name);
  return names;
}

Json WalkLeg(std::string_view name, Options options, const std::filesystem::path& folder) {
  const Leg* leg = std::ranges::find(kLegs, name, &Leg::name);
  // A wrong name is the caller's mistake, so it throws before a folder is made and gives no
  // report.
  if (leg == std::end(kLegs)) throw std::invalid_argument(fmt::format("there is no leg {}", name));
  create_directories(folder);
  options.skipTutorial = leg->skipsTutorial;
  options.data.clear();
  Tourist tourist(std::move(options), folder);

  Json report{{"leg", name}, {"ok", true}};
  try {
    leg->walk(tourist);
    if (ErrorCount() > 0) throw std::runtime_error("the runtime caught an exception");
    // Throws at the first path, if there is one, so the report names a single missing resource.
    for (const auto& path : Resources::Missing()) throw std::runtime_error("no resource " + path);
  } catch (const std::exception& error) {
    report.update({{"ok", false}, {"error", error.what()}});
  }
  // Outside the try, so that a leg that failed still reports the pictures and flaws it had
  // gathered. Flaws do not change "ok".
  report.update({{"pictures", tourist.Pictures()}, {"flaws", tourist.Flaws()}});
  return report;
}

int RunTour(Arguments& arguments) {
  const Options options = TakeOptions(arguments);
  const auto only = arguments.TakeValue("--leg");
  const auto folder = arguments.TakeOperand();
  arguments.ExpectNoMore();
  if (!folder) throw std::invalid_argument("name a folder for the pictures");

  bool allOk = true;
  for (const std::string_view leg : only ? std::vector<std::string_view>{*only} : TourLegs()) {
    const Json report = WalkLeg(leg, options, *folder);
    // The leg has been walked before this is worked out, so one failure does not skip the legs
    // after it.
    allOk = allOk && report["ok"];
    Print(report);
  }
  return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lunora::playtest
