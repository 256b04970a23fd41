/*
 * Starts the saver program as a child process, kills it with SIGKILL after a short random delay
 * and decodes whatever data.dta is left. StartSaver gives the pid only once the child has reported
 * ready, so the delay falls inside the save loop. One folder serves all forty rounds, so later
 * savers replace files that killed ones left.
 */
#include "port_test_support.hpp"

#include "port/save_envelope.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sprigel {
namespace {

// Starts the saver on `folder` and waits until it says it is ready; gives its pid.
pid_t StartSaver(const std::string& folder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execl(SPRIGEL_CRASH_SAVER, SPRIGEL_CRASH_SAVER, folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent has to close its own write end, or read would block forever if the child died
  // without writing.
  close(pipeFds[1]);
  char buffer[6] = {};
  const ssize_t n = read(pipeFds[0], buffer, 5);
  close(pipeFds[0]);
  return n == 5 ? pid : -1;
}

TEST(CrashSafety, ASaverKilledAtRandomMomentsAlwaysLeavesADecodableFile) {
  testing::TempFolder folder;
  const SaveEnvelope envelope;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMs(2, 40);
  int filesChecked = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t pid = StartSaver(folder.path().string());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Shows that the signal ended the saver; one that had exited by itself would fail here.
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto path = folder.path() / "data.dta";
    if (!std::filesystem::exists(path)) continue;  // killed before its first save
    const std::string json = envelope.DecryptString(testing::ReadText(path));
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << "round " << round << ": " << json.substr(0, 80);
    EXPECT_TRUE(parsed.contains("count"));
    ++filesChecked;
  }
  EXPECT_GT(filesChecked, 20);
}

}  // namespace
}  // namespace sprigel
