#pragma once

// A port layer on a fresh save folder with scripted failures, a recording dialog host, and a
// frame pump for the start-up tests.

#include "app/global.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sprigel::testing {

// A file-system port whose saves fail with the scripted codes first, and which counts calls.
class ScriptedPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;

  void SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart,
                ResultCallback OnComplete) override {
    ++saves;
    const std::optional<ErrorCode> failure = saveFailures.empty() ? std::nullopt : saveFailures.front();
    if (!saveFailures.empty()) saveFailures.pop_front();
    if (!failure) {
      StandalonePort::SaveFile(fileName, std::move(data), std::move(OnStart), std::move(OnComplete));
      return;
    }
    const ErrorCode code = *failure;
    TaskData task;
    task.action = [code](TaskResult& result) {
      result = TaskResult(false);
      result.ErrorCode = code;
      result.ErrorString = "scripted";
    };
    task.OnStart = std::move(OnStart);
    task.OnCompleted = std::move(OnComplete);
    Enqueue(std::move(task));
  }
  void LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) override {
    ++loads;
    StandalonePort::LoadFile(fileName, std::move(OnStart), std::move(OnComplete));
  }
  void ResetFileSystem(ResultCallback onComplete) override {
    ++resets;
    StandalonePort::ResetFileSystem(std::move(onComplete));
  }

  // One entry per coming save: a code to fail with, or nothing to save for real.
  std::deque<std::optional<ErrorCode>> saveFailures;
  int saves = 0;
  int loads = 0;
  int resets = 0;
};

// Records what start-up asks of the screens; pop-ups wait for the test's answer.
class RecordingDialogs : public ErrorDialogHost {
 public:
  bool IsLoaderShown() const override { return loaderShown; }
  void HideLoader(float fadeSeconds, std::function<void()> onHidden) override {
    calls.push_back("hide " + Seconds(fadeSeconds));
    loaderShown = false;
    onHidden();
  }
  void ShowLoader(float alpha, float fadeSeconds, std::function<void()> onShown) override {
    calls.push_back("show " + Seconds(alpha) + " " + Seconds(fadeSeconds));
    loaderShown = true;
    onShown();
  }
  void ShowPopupOkKo(std::vector<std::string> parameters,
                     std::function<void(const std::string&)> onClosed) override {
    calls.push_back("popup");
    popups.push_back(parameters);
    pending = std::move(onClosed);
  }

  bool HasPending() const { return static_cast<bool>(pending); }
  void Answer(const std::string& button) {
    ASSERT_TRUE(HasPending());
    auto closed = std::move(pending);
    pending = nullptr;
    closed(button);
  }

  static std::string Seconds(float value) { return std::to_string(static_cast<int>(value * 100 + 0.5f)); }

  bool loaderShown = true;
  std::vector<std::string> calls;
  std::vector<std::vector<std::string>> popups;
  std::function<void(const std::string&)> pending;
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::ResetState();
    dialogs = RecordingDialogs{};
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    // The boot scene has loaded the device's table before start-up.
    Textos::init("en", "Texts/texts-en");
    PortFolders folders;
    folders.saveDirOverride = folder.path().string();
    auto scripted = std::make_unique<ScriptedPort>("sprigel", folders);
    port = scripted.get();
    porting = Porting::Create(std::move(scripted), "ScriptedPort");
    ASSERT_NE(porting, nullptr);
  }
  void TearDown() override {
    porting.reset();
    Global::ResetState();
    Textos::Reset();
  }

  void Wire(SystemLanguage language, std::vector<Resolution> reported = {}, Resolution current = {}) {
    GlobalServices services;
    services.reportedResolutions = [reported] { return reported; };
    services.currentResolution = [current] { return current; };
    services.systemLanguage = [language] { return language; };
    services.dialogs = &dialogs;
    Global::SetServices(std::move(services));
  }

  // Frames until `done` holds or a pop-up waits for an answer.
  void RunUntil(const bool& done, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames && !done && !dialogs.HasPending(); ++frame) {
      Frame(porting->currentPorting());
    }
  }
  // Runs start-up to its end, answering each pop-up from `answers` in turn.
  void RunAnswering(const bool& done, std::vector<std::string> answers) {
    std::size_t next = 0;
    for (int round = 0; round < 50 && !done; ++round) {
      RunUntil(done);
      if (!dialogs.HasPending()) break;
      ASSERT_LT(next, answers.size()) << "an unexpected pop-up";
      dialogs.Answer(answers[next++]);
    }
    RunUntilIdle(porting->currentPorting());
  }

  TempFolder folder;
  ScriptedPort* port = nullptr;
  std::unique_ptr<Porting> porting;
  RecordingDialogs dialogs;
};

}  // namespace sprigel::testing
