#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "journeys/endurance/endurance.h"
#include "meta/settings/popup_settings.h"
#include "online/record/server_record.h"
#include "platform/desktop/folders.h"

namespace lunora::playtest {
namespace {

/// A lunora-playtest that carries out a script in a process of its own.
class OtherProcess {
 public:
  OtherProcess(const std::filesystem::path& data, const std::filesystem::path& script) {
    const std::string program = platform::ShippedResourceFolder().parent_path() / "lunora-playtest";
    const char* arguments[] = {program.c_str(), "run",        script.c_str(), "--skip-tutorial",
                               "--data",        data.c_str(), nullptr};
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr,
                                  const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
    output_ = fdopen(ends[0], "r");
  }

  ~OtherProcess() {
    Kill();
    waitpid(id_, nullptr, 0);
    fclose(output_);
  }

  void Kill() const { kill(id_, SIGKILL); }

  /// Waits for the next answer; null when no more will come.
  Json Answer() {
    std::string line;
    for (int byte; (byte = fgetc(output_)) != EOF; line += static_cast<char>(byte)) {
      if (byte == '\n') return Json::parse(line);
    }
    return nullptr;
  }

 private:
  pid_t id_ = 0;
  FILE* output_ = nullptr;
};

/// While it lasts, no file of this process can grow beyond `bytes`, and the log takes nothing.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDERR_FILENO);
    close(full);
  }
  ~FullDisk() {
    dup2(log_, STDERR_FILENO);
    close(log_);
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit before_{};
  int log_ = dup(STDERR_FILENO);
};

/// Each save holds more gold than the last, so that the gold tells which one a start has found.
class InterruptedSaves : public Endurance<Journey> {
 protected:
  void SetUp() override {
    GoHome();
    Enrich();
    Run("set gold 0\nquit");
  }

  void ExpectLastSaveOrLater(const Json& state) {
    const int found = state["record"]["gold"];
    EXPECT_GE(found, completed);
    EXPECT_LE(found, begun);
    EXPECT_EQ(state["record"]["listFurniture"].size(), 6);
    completed = found;
  }

  int begun = 0;
  int completed = 0;
};

TEST_P(InterruptedSaves, AKillLosesNoSaveThatWasCompleted) {
  constexpr int kKills = 4;
  constexpr int kSaves = 20;
  constexpr int kLinesPerSave = 3;
  for (int kill = 0; kill < kKills; ++kill) {
    std::string script =
        "until loginGuestButton\ntap loginGuestButton\nuntil Main\nwait 2\nstate\n";
    const int first = begun + 1;
    for (int gold = first; gold < first + kSaves; ++gold) {
      script += fmt::format("set gold {}\npause\nresume\n", gold);
    }
    WriteData("script", script);
    OtherProcess game(options.data, options.data / "script");
    int answers = 0;
    const auto await = [&](int count) {
      for (Json answer; count > 0 && !(answer = game.Answer()).is_null(); --count, ++answers) {
        EXPECT_EQ(answer["ok"], true) << answer;
        if (answer.contains("record")) ExpectLastSaveOrLater(answer);
      }
    };
    constexpr int kLoginLines = 5;
    await(kLoginLines);

    // One save is timed, and the kill falls at any point of one of those that follow.
    const auto start = std::chrono::steady_clock::now();
    await(kLinesPerSave);
    const auto oneSave = std::chrono::steady_clock::now() - start;
    await(static_cast<int>(kLinesPerSave * mutator.Below(3)));
    std::this_thread::sleep_for(oneSave * static_cast<int>(mutator.Below(1000)) / 1000);
    game.Kill();
    await(INT_MAX);

    ASSERT_GT(answers, kLoginLines);
    // The second of a save's three lines is the one that saves.
    completed = first - 1 + (answers - kLoginLines + 1) / kLinesPerSave;
    begun = completed + 1;
  }
  Run("launch\nhome");
  ExpectLastSaveOrLater(Run("state"));
}

TEST_P(InterruptedSaves, AFullDiskLosesNoSaveThatWasCompleted) {
  Run("launch\nhome");
  const auto saveSize = file_size(options.data / "filesuserdata.json");
  // Room for nothing, for the save alone, and for all but the back-end's database.
  for (const auto room : {mutator.Below(saveSize), saveSize + 100, saveSize * 4}) {
    SCOPED_TRACE(room);
    {
      const FullDisk disk(room);
      SetRecordField("gold", ++begun);
      if (online::ServerRecord::Instance()->Save()) completed = begun;
      Run("wait 1\nexpect /errors 0\nkill\nlaunch\nuntil loginGuestButton\ntap loginGuestButton");
      Run("wait 3\nexpect /errors 0\nkill");
    }
    Run("launch\nhome");
    ExpectLastSaveOrLater(Run("state"));
  }
}

TEST_P(InterruptedSaves, ALogoutThatCannotSaveKeepsThePlayerIn) {
  Run("launch\nhome\ntap OnSettingButtonClicked\nuntil OnLogoutButtonClicked");
  const auto saveSize = file_size(options.data / "filesuserdata.json");
  SetRecordField("gold", ++begun);
  {
    // The preferences hold a copy of the save, so they cannot be written either.
    const FullDisk disk(mutator.Below(saveSize));
    Run("tap OnLogoutButtonClicked\nwait 0.5\nexpect /loggedIn true");
    EXPECT_THAT(State("/texts"), testing::Contains(meta::PopupSettings::kUnsaved));
  }
  Run("wait 2\ntap OnLogoutButtonClicked\nuntil loginGuestButton\nkill\nlaunch\nhome");
  completed = begun;
  ExpectLastSaveOrLater(Run("state"));
}

LUNORA_FOR_EACH_SEED(InterruptedSaves);

}  // namespace
}  // namespace lunora::playtest
