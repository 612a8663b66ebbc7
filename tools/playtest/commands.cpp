/*
 * Carries out playtest scripts against a Driver, line by line. RunScript reads the lines from a
 * file or standard input; Execute splits off the first word, finds it in kCommands and runs the
 * function with a Call, which holds the driver, the words still unread and the answer being built.
 * Commands take their arguments from those words and report failure by throwing. Execute turns the
 * exception into an answer, so one bad line does not stop the script but does make its exit status
 * a failure.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "playtest/bot/level_player.h"
#include "playtest/monkey.h"
#include "playtest/process_memory.h"
#include "playtest/routes.h"
#include "playtest/tour/show_rooms.h"

namespace lunora::playtest {
namespace {

constexpr double kDragSeconds = 0.3;

/// What is left of a line.
class Words {
 public:
  // Keeps a view, so the line must outlive it. `rest_` is trimmed here and after each word, so it
  // never starts or ends with a blank, and an empty one means that no words are left.
  explicit Words(std::string_view line) : rest_(line) { Trim(); }

  bool Empty() const { return rest_.empty(); }
  bool AtNumber() const {
    return !Empty() && (std::isdigit(rest_.front()) || rest_.front() == '-');
  }

  std::string_view Word() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    Trim();
    return word;
  }

  std::string_view Rest() {
    if (Empty()) throw std::invalid_argument("an argument is missing");
    return std::exchange(rest_, {});
  }

  double Number() { return ToNumber(Word()); }
  double NumberOr(double fallback) { return Empty() ? fallback : Number(); }

  /// Scripts count pixels from the upper left.
  Vec2 Point() {
    const double x = Number();
    // On a screen 1280 high, `100 200` becomes {100, 1080}.
    return {x, Screen::Size().y - Number()};
  }

 private:
  // std::getline leaves the carriage return of a CRLF line ending in place, so that counts as a
  // blank too.
  static constexpr std::string_view kBlanks = " \t\r";

  void Trim() {
    // In a line of blanks neither search finds anything: the min removes the whole view, and npos
    // + 1 wraps to 0, which keeps it empty.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
  }

  std::string_view rest_;
};

/// One command being carried out.
struct Call {
  Driver& driver;
  Words words;
  Json answer{{"ok", true}};
};

void Until(Call& call) {
  const std::string_view name = call.words.Word();
  call.driver.Until(name, call.words.NumberOr(Driver::kPatience));
}

void Tap(Call& call) {
  // A name that starts with a digit or a minus is read as a point. Other names may contain blanks,
  // since they take the rest of the line.
  call.words.AtNumber() ? call.driver.Tap(call.words.Point()) : call.driver.Tap(call.words.Rest());
}

void Drag(Call& call) {
  const Vec2 from = call.words.Point();
  const Vec2 to = call.words.Point();
  call.driver.Drag(from, to, call.words.NumberOr(kDragSeconds));
}

void Hold(Call& call) {
  const Vec2 point = call.words.Point();
  call.driver.Hold(point, call.words.Number());
}

void Set(Call& call) {
  const std::string_view field = call.words.Word();
  SetRecordField(field, ToInt(call.words.Word()));
}

void Play(Call& call) {
  const Ending ending = PlayLevel(call.driver);
  // Being stuck fails the command, while a lost level still answers ok, with `won` false.
  if (ending == Ending::Stuck) throw std::runtime_error("the level is stuck");
  call.answer["won"] = ending == Ending::Won;
}

void Romp(Call& call) {
  // The frame number sets a second `monkey` in one script apart from the first.
  Monkey monkey(call.driver, call.driver.GetOptions().seed + static_cast<unsigned>(Time::Frame()));
  monkey.Romp(ToInt(call.words.Word()));
  call.answer["taps"] = monkey.Taps();
}

void Expect(Call& call) {
  const std::string pointer(call.words.Word());
  // Compared without regard to the order of keys.
  const auto expected = nlohmann::json::parse(call.words.Rest());
  // A path that does not exist throws, and so fails the command.
  const nlohmann::json found = GameState().at(Json::json_pointer(pointer));
  if (found != expected) {
    throw std::runtime_error(
        fmt::format("{} is {}, not {}", pointer, found.dump(), expected.dump()));
  }
}

void Memory(Call& call) {
  const ProcessMemory memory = MeasureMemory();
  call.answer["residentMiB"] = memory.residentMiB;
  call.answer["peakMiB"] = memory.peakMiB;
}

// Each function must take all its words, since Execute reports any left over. The lambdas cannot
// capture, as the table holds plain function pointers.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"wait", [](Call& call) { call.driver.Wait(call.words.Number()); }},
    {"until", Until},
    {"tap", Tap},
    {"drag", Drag},
    {"hold", Hold},
    {"pinch", [](Call& call) { call.driver.Pinch(static_cast<float>(call.words.Number())); }},
    {"key", [](Call& call) { call.driver.Press(std::string(call.words.Rest())); }},
    {"type", [](Call& call) { call.driver.Type(call.words.Rest()); }},
    {"pause", [](Call& call) { call.driver.SetFocused(false); }},
    {"resume", [](Call& call) { call.driver.SetFocused(true); }},
    {"resize", [](Call& call) { call.driver.Resize(ToSize(call.words.Word())); }},
    {"quit", [](Call& call) { call.driver.Quit(); }},
    {"kill", [](Call& call) { call.driver.Kill(); }},
    {"launch", [](Call& call) { call.driver.Launch(); }},
    {"skip", [](Call& call) { call.driver.Skip(call.words.Number()); }},
    {"set", Set},
    {"furnish", [](Call& call) { FurnishShowRoom(call.words.Word()); }},
    {"home", [](Call& call) { GoHome(call.driver); }},
    {"play", Play},
    {"monkey", Romp},
    {"expect", Expect},
    {"shot", [](Call& call) { call.driver.Shot(call.words.Rest()); }},
    {"state", [](Call& call) { call.answer.update(GameState()); }},
    {"memory", Memory},
};

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
  Call call{driver, Words(line)};
  if (call.words.Empty()) return nullptr;
  const std::string_view name = call.words.Word();
  if (name.starts_with('#')) return nullptr;
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
      throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    command->second(call);
    // Checked after the command has run: `tap 10 20 30` taps and then answers with an error.
    if (!call.words.Empty())
      throw std::invalid_argument(fmt::format("unexpected \"{}\"", call.words.Rest()));
    return call.answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

int RunScript(Arguments& arguments) {
  const Options options = TakeOptions(arguments);
  const auto script = arguments.TakeOperand();
  arguments.ExpectNoMore();
  std::ifstream file(script.value_or(""));
  if (script && !file) throw std::runtime_error("cannot read " + *script);

  Driver driver(options);
  bool allOk = true;
  for (std::string line; std::getline(script ? file : std::cin, line);) {
    const Json answer = Execute(driver, line);
    if (answer.is_null()) continue;
    allOk = allOk && answer["ok"];
    Print(answer);
  }
  // The script may have ended the game itself, and Quit throws when none is running.
  if (driver.IsRunning()) driver.Quit();
  return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Print(const Json& object) {
  // Bytes that are not UTF-8 are replaced, where dump would throw by default. std::endl flushes,
  // so a program that sends commands through a pipe gets each answer at once.
  std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace lunora::playtest
