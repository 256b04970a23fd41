/*
 * Gives save tests a game record, a life record and a port bound to one temporary folder. A test
 * changes the records or the failure settings directly, then calls a helper that queues one task
 * through SaveFiles, pumps frames until the port is idle and hands back what the callback
 * received.
 */
#pragma once

// A fresh save folder with the game's save files on it, and the file tasks the
// tests run there, each waited for.

#include "port_test_support.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "port/porting.hpp"
#include "port/save_envelope.hpp"
#include "port/save_files.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace sprigel::testing {

class SaveFilesFixture : public ::testing::Test {
 protected:
  SaveFilesFixture(SaveEnvelope envelope, std::int64_t now)
      : saves{gameData, lifeData, flags, std::move(envelope), [now] { return now; }} {}

  void SetUp() override {
    PortFolders folders;
    folders.saveDirOverride = folder.path().string();
    porting = Porting::Create(std::make_unique<StandalonePort>("sprigel", folders, calls), "StandalonePort");
    ASSERT_NE(porting, nullptr);
  }

  void Run() { RunUntilIdle(porting->currentPorting()); }
  TaskResult LoadData() {
    std::optional<TaskResult> result;
    saves.LoadData([&](const TaskResult& r) { result = r; });
    Run();
    EXPECT_TRUE(result.has_value());
    return result.value_or(TaskResult(false));
  }
  bool SaveData() {
    std::optional<TaskResult> result;
    saves.SaveData([&](const TaskResult& r) { result = r; });
    Run();
    return result && result->Status;
  }
  // An empty optional means the callback did not run; it equals neither true nor false, whereas
  // SaveData above folds that case into false.
  std::optional<bool> LoadLife() {
    std::optional<bool> loaded;
    saves.LoadLife([&](bool ok) { loaded = ok; });
    Run();
    return loaded;
  }
  std::optional<bool> SaveLife() {
    std::optional<bool> saved;
    saves.SaveLife([&](bool ok) { saved = ok; });
    Run();
    return saved;
  }

  // Members are destroyed bottom up, so the port goes before the file calls it uses and the folder
  // it works in. The records come before saves, which is constructed from them.
  TempFolder folder;
  FailingFileCalls calls;
  std::unique_ptr<Porting> porting;
  std::unique_ptr<GameData> gameData;
  std::unique_ptr<LifeData> lifeData;
  EnvelopeFlags flags;
  SaveFiles saves;
};

}  // namespace sprigel::testing
