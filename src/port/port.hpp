#pragma once

// Base of every platform port: the FIFO task queue, the one worker thread and the task
// machine that the main thread advances once per frame through Update().
//
// The only hand-off between the two threads is `threadState`: the main thread publishes
// `currentTask` by storing Working (release) and the worker hands the result back by storing
// BeginCompleted (release); each side reads the state with acquire. There are no locks.

#include "port/iport.hpp"
#include "port/port_enums.hpp"
#include "port/task_data.hpp"

#include <atomic>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>

namespace sprigel {

// Raised at the call of an operation that a port does not offer.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Port : public IPort {
 public:
  explicit Port(std::string saveDataBaseDir);
  ~Port() override;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // The creation hook: checks the base folder name, mounts and starts the worker thread.
  // Returns false, with the error logged and no thread started, for a base folder name with a
  // directory separator.
  bool Awake();

  virtual std::string saveDataDir() const { return _saveDataDir; }
  virtual SaveFolderState saveFolderState() const { return SaveFolderState::Mounted; }
  virtual void Mount();

  // The per-frame hook: advances the task machine by one step at most.
  void Update();
  // At quitting: runs every task still queued to its end, reports included, taking at most
  // `maxSteps` steps a millisecond apart; false when some were left. A save asked for just before
  // quitting is written.
  bool FinishQueued(int maxSteps);

  virtual void OnBeginStart() {}
  virtual void OnBeginCompleted() {}
  virtual void StartThread();
  virtual void DisposeThread();

  ThreadState threadState() const { return _threadState.load(std::memory_order_acquire); }
  std::size_t QueuedTasks() const { return taskDatas.size(); }
  const std::string& SaveDataBaseDir() const { return saveDataBaseDir; }

  // Not offered by this base: every call raises NotImplementedError.
  void FileExists(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) override;
  void LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) override;
  void SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart,
                ResultCallback OnComplete) override;
  void DeleteFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) override;
  void CreateDirectory(const std::string& directoryName, StartCallback OnStart,
                       ResultCallback OnComplete) override;
  void DeleteDirectory(const std::string& directoryName, StartCallback OnStart,
                       ResultCallback OnComplete) override;
  void GetFilesInDirectory(const std::string& directoryName, StartCallback OnStart,
                           FilesCallback OnComplete) override;
  void ResetFileSystem(ResultCallback onComplete) override;
  void DeleteFiles(const std::string& directory, std::vector<std::string> fileNames, StartCallback OnStart,
                   ResultCallback OnComplete) override;
  void UnlockAchievement(const AchievementElement& achievement) override;
  void UpdateStat(const std::string& stat, std::int32_t value) override;
  // Whether the platform holds `achievement` unlocked; a port without a record of its own knows none.
  virtual bool IsAchievementUnlocked(const AchievementElement& achievement) const;
  // Moves a file within the save folder (used to keep an unreadable save aside).
  virtual void RenameFile(const std::string& fromName, const std::string& toName, StartCallback OnStart,
                          ResultCallback OnComplete);

  static constexpr int timeBeetweenActions = 1;  // ms the worker rests after a task
  static constexpr int timeBeetweenLoops = 1;    // ms between the worker's polls
  // Nice value added to the worker thread (below normal priority).
  static constexpr int threadPriority = 5;

 protected:
  // Queues a task; the action runs on the worker thread and must only use what it captured.
  void Enqueue(TaskData task);

  std::string saveDataBaseDir;
  std::string _saveDataDir;

 private:
  // Not virtual: the worker runs it while a derived port may already be tearing down.
  void ThreadLoop();

  std::atomic<ThreadState> _threadState{ThreadState::NONE};
  std::atomic<bool> threadIsRunning{false};
  std::thread thread;
  std::deque<TaskData> taskDatas;
  TaskData currentTask;
};

}  // namespace sprigel
