#include "crash/crash_records.hpp"
#include "port_test_support.hpp"

#include "port/save_envelope.hpp"
#include "port/save_file_codec.hpp"
#include "port/save_files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace sprigel {
namespace {

constexpr const char* kStoredLife = SPRIGEL_TEST_FIXTURES "/saves/life-free-midway.dta";

// The saver's standard output: "ready", then the number of each version written.
class SaverOutput {
 public:
  explicit SaverOutput(int fd) : _fd(fd) {}
  ~SaverOutput() { close(_fd); }
  SaverOutput(const SaverOutput&) = delete;
  SaverOutput& operator=(const SaverOutput&) = delete;

  // The next line, without its end; nothing once the saver is gone.
  std::optional<std::string> Line() {
    for (std::size_t end; (end = _text.find('\n', _read)) == std::string::npos;) {
      if (!Fill()) return std::nullopt;
    }
    const std::size_t end = _text.find('\n', _read);
    std::string line = _text.substr(_read, end - _read);
    _read = end + 1;
    if (line != "ready") _last = std::stoi(line);
    return line;
  }
  // The last number printed, once the saver is dead; nothing when it wrote no version.
  std::optional<std::int32_t> LastNumber() {
    while (Line()) {
    }
    return _last;
  }

 private:
  bool Fill() {
    char buffer[4096];
    const ssize_t n = read(_fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    _text.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int _fd;
  std::string _text;
  std::size_t _read = 0;
  std::optional<std::int32_t> _last;
};

// Starts the saver on `folder`, its versions numbered after `first`; gives its pid and its output.
std::pair<pid_t, std::unique_ptr<SaverOutput>> StartSaver(const std::string& folder, std::int32_t first) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {-1, nullptr};
  const std::string number = std::to_string(first);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execl(SPRIGEL_CRASH_SAVER, SPRIGEL_CRASH_SAVER, folder.c_str(), kStoredLife, number.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, std::make_unique<SaverOutput>(pipeFds[0])};
}

// Kills the game's saver, writing the game record and a large life, at random moments, each time while
// a version is being written; every file left must be, whole, the one before that version or that
// version itself.
TEST(CrashSafety, TheSaverKilledAtAThousandRandomMomentsLeavesTheOldOrTheNewFileWhole) {
  testing::TempFolder folder;
  const SaveEnvelope envelope;
  const Json storedLife = *ParseJson(*DecodeSaveFile(kStoredLife, envelope).json);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> versionsFirst(0, 1);
  std::uniform_int_distribution<int> delayUs(0, 35000);
  const auto dataPath = folder.path() / SaveFiles::kDataFile;
  const auto lifePath = folder.path() / SaveFiles::kLifeFile;
  std::optional<std::string> game;  // the files' texts as the last round left them
  std::optional<std::string> life;
  int replaced = 0;
  // Under ThreadSanitizer, which checks the saver's threads rather than its files, a tenth of them.
#if defined(__SANITIZE_THREAD__)
  constexpr int kRounds = 100;
#else
  constexpr int kRounds = 1000;
#endif
  for (int round = 0; round < kRounds; ++round) {
    const std::int32_t first = round * 100000;
    const auto [pid, output] = StartSaver(folder.path().string(), first);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(output->Line(), "ready");
    // A kill at any moment of the first or the second version's writes.
    for (int written = versionsFirst(random); written > 0; --written) ASSERT_TRUE(output->Line());
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    // Versions up to `done` were written; the next one may have been, in part or whole.
    const std::optional<std::int32_t> done = output->LastNumber();
    const std::int32_t next = done.value_or(first) + 1;

    // The file as it is must be the one before this version (what the last round left, or version
    // `done`) or this version, each built only when needed.
    auto check = [&](const std::filesystem::path& path, std::optional<std::string>& before, auto version) {
      std::optional<std::string> now;
      if (std::filesystem::exists(path)) now = envelope.DecryptString(testing::ReadText(path));
      const bool whole = (done ? now == version(*done) : now == before) || now == version(next);
      EXPECT_TRUE(whole) << path.filename() << " in round " << round << " (" << done.value_or(-1)
                         << " written) is neither the old nor the new version: "
                         << (now ? now->substr(0, 80) : "missing");
      if (now != before) ++replaced;
      before = std::move(now);
      return whole;
    };
    const bool gameWhole =
        check(dataPath, game, [](std::int32_t k) { return testing::GameRecordVersion(k)->ToJsonString(); });
    const bool lifeWhole = check(
        lifePath, life, [&](std::int32_t k) { return testing::LifeVersion(storedLife, k)->ToJsonString(); });
    if (!gameWhole || !lifeWhole) return;
  }
  // Most kills land after the first version, so that old files are replaced many times.
  EXPECT_GT(replaced, kRounds);
}

}  // namespace
}  // namespace sprigel
