/*
 * Steps the port's file task queue by hand and checks when the callbacks run. A request is queued
 * with an optional start and completion callback, and nothing is reported until frames are stepped
 * or the queue is finished at quitting. Callbacks write to locals captured by reference, which the
 * tests then compare with the expected frames and counts. The last test checks the bare port's
 * refusals and its start.
 */
#include "port_test_support.hpp"

#include "port/port.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel {
namespace {

using testing::Frame;
using testing::TempFolder;

TEST(TaskMachine, TwoTasksQueuedInOneFrameRunInOrderThreeFramesApart) {
  TempFolder folder;
  auto port = testing::MakePort(folder.path());
  ASSERT_EQ(port->threadState(), ThreadState::Idle);

  std::vector<std::pair<int, std::string>> events;
  // Captured by reference and reused as the loop counter below, so each callback stamps the frame
  // in which it ran.
  int frame = 0;
  port->SaveFile(
      "first.txt", Bytes{'1'}, [&] { events.emplace_back(frame, "start1"); },
      [&](const TaskResult& r) { events.emplace_back(frame, r.Status ? "done1" : "fail1"); });
  // Asks for the file the save above creates, so the success expected here depends on that save
  // having finished.
  port->FileExists(
      "first.txt", [&] { events.emplace_back(frame, "start2"); },
      [&](const TaskResult& r) { events.emplace_back(frame, r.Status ? "done2" : "fail2"); });

  // The last event is due in frame 7; frames 8 and 9 would expose a late or repeated callback as
  // an extra entry.
  for (frame = 0; frame < 10; ++frame) Frame(*port);

  // Taken in frame 0, started in 1, worked, completion handed over in 2, reported in 3;
  // the second is taken in the frame after and sees the first one's file.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "start1"}, {3, "done1"}, {5, "start2"}, {7, "done2"}};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(port->threadState(), ThreadState::Idle);
}

TEST(TaskMachine, CompletionNeverComesBeforeTheThirdFrameAndEachCallbackRunsOnce) {
  TempFolder folder;
  auto port = testing::MakePort(folder.path());
  int starts = 0;
  int completes = 0;
  int completedAt = -1;
  port->FileExists(
      "nothing", [&] { ++starts; }, [&](const TaskResult&) { ++completes; });
  // Frames without waiting for the worker: the machine may stay in Working for a while.
  for (int frame = 0; frame < 2000 && completes == 0; ++frame) {
    port->Update();
    if (completes == 1) completedAt = frame;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  // Still -1 if the loop ran out before the completion, so this fails on a timeout as well as on
  // an early report.
  EXPECT_GE(completedAt, 3);
  for (int frame = 0; frame < 10; ++frame) Frame(*port);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
}

TEST(TaskMachine, ATaskQueuedByACompletionIsTakenOnTheNextFrame) {
  TempFolder folder;
  auto port = testing::MakePort(folder.path());
  int frame = 0;
  int secondStartedAt = -1;
  // The completion queues on the same port that is in the middle of reporting to it, so the queue
  // must accept new work from inside a callback.
  port->FileExists("a", nullptr, [&](const TaskResult&) {
    port->FileExists(
        "b", [&] { secondStartedAt = frame; }, nullptr);
  });
  for (frame = 0; frame < 8; ++frame) Frame(*port);
  // First reported in frame 3, the second taken in 4 and started in 5.
  EXPECT_EQ(secondStartedAt, 5);
}

TEST(TaskMachine, AtQuittingTheQueuedSavesAreWrittenAndReported) {
  TempFolder folder;
  auto port = testing::MakePort(folder.path());
  int reported = 0;
  for (const char* name : {"data.dta", "life.dta"}) {
    // The callback runs after its loop turn is over, so it may touch `reported` but not `name`.
    port->SaveFile(name, Bytes{'x'}, nullptr, [&](const TaskResult& r) { reported += r.Status ? 1 : 0; });
  }
  // No frame is stepped in this test: this call alone must carry both saves through to their
  // completions.
  EXPECT_TRUE(port->FinishQueued(5000));
  EXPECT_EQ(reported, 2);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data.dta"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "life.dta"));
  EXPECT_TRUE(port->FinishQueued(1));  // nothing left
}

TEST(TaskMachine, DestroyingThePortDropsQueuedTasksWithoutCallbacks) {
  TempFolder folder;
  // Declared outside the block so that it outlives the port and can be read after the destructor
  // has run.
  int callbacks = 0;
  {
    auto port = testing::MakePort(folder.path());
    for (int i = 0; i < 5; ++i) {
      port->SaveFile(
          "x" + std::to_string(i), Bytes{'x'}, [&] { ++callbacks; }, [&](const TaskResult&) { ++callbacks; });
    }
    // One frame takes the first task without starting it, so the port goes down with one task in
    // hand and four still waiting.
    Frame(*port);
  }
  EXPECT_EQ(callbacks, 0);
}

TEST(Port, TheBaseOffersNoOperationAndABadFolderNameStartsNoThread) {
  Port base("sprigel");
  EXPECT_THROW(base.LoadFile("data.dta", nullptr, nullptr), NotImplementedError);
  EXPECT_THROW(base.UpdateStat("totalYears", 1), NotImplementedError);
  EXPECT_THROW(base.ResetFileSystem(nullptr), NotImplementedError);

  for (const char* bad : {"a/b", "a\\b", "/"}) {
    Port port(bad);
    EXPECT_FALSE(port.Awake()) << bad;
    // NONE, not Idle, is what tells a port that refused its folder name from one that is ready for
    // work.
    EXPECT_EQ(port.threadState(), ThreadState::NONE) << bad;
  }
  Port good("sprigel");
  EXPECT_TRUE(good.Awake());
  EXPECT_EQ(good.saveDataDir(), "sprigel");
  EXPECT_EQ(good.threadState(), ThreadState::Idle);
}

}  // namespace
}  // namespace sprigel
