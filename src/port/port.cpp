/*
 * Runs queued tasks one at a time, split between the thread that calls Update and one worker.
 * Update moves a task from Idle through BeginStart to Working, the worker runs its action and
 * stores BeginCompleted, and Update then passes through Completed back to Idle. The start and
 * completion callbacks therefore run inside Update, not on the worker.
 */
#include "port/port.hpp"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <chrono>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace sprigel {

namespace {

void LowerCurrentThreadPriority(int niceIncrement) {
#ifdef __linux__
  // Best effort: on Linux the nice value is per thread.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  // getpriority may return -1 as a real nice value, so only errno, cleared beforehand, tells a
  // failure.
  errno = 0;
  const int current = getpriority(PRIO_PROCESS, tid);
  if (errno == 0) setpriority(PRIO_PROCESS, tid, current + niceIncrement);
#else
  (void)niceIncrement;
#endif
}

[[noreturn]] void NotImplemented(const char* operation) {
  throw NotImplementedError(std::string("Port does not implement ") + operation);
}

}  // namespace

Port::Port(std::string baseDir) : saveDataBaseDir(std::move(baseDir)) {}

// The qualified name states that no override is reached from here, as the derived part is already
// destroyed. The worker must be joined before the members it uses go away. Tasks still queued are
// dropped without their callbacks.
Port::~Port() {
  Port::DisposeThread();
  taskDatas.clear();
}

bool Port::Awake() {
  if (saveDataBaseDir.find_first_of("/\\") != std::string::npos) {
    spdlog::error("Save Data Base Dir cannot contain directory separators");
    return false;
  }
  // Mount and StartThread are virtual, which is why they run here and not in the constructor,
  // where a derived port's versions would not be reached.
  Mount();
  StartThread();
  return true;
}

void Port::Mount() {
  _saveDataDir = saveDataBaseDir;
}

void Port::StartThread() {
  // A second call must leave a running worker alone: assigning over a joinable std::thread ends
  // the program.
  if (thread.joinable()) return;
  _threadState.store(ThreadState::Idle, std::memory_order_release);
  // Set before the thread is made; otherwise the loop could find false and end at once.
  threadIsRunning.store(true, std::memory_order_release);
  thread = std::thread([this] {
    LowerCurrentThreadPriority(threadPriority);
    ThreadLoop();
  });
}

// The flag is read only between tasks, so the join waits for a running action to finish. Calling
// it again does no harm.
void Port::DisposeThread() {
  threadIsRunning.store(false, std::memory_order_release);
  if (thread.joinable()) thread.join();
  thread = std::thread();
}

void Port::ThreadLoop() {
  while (threadIsRunning.load(std::memory_order_acquire)) {
    if (_threadState.load(std::memory_order_acquire) == ThreadState::Working) {
      if (currentTask.action) currentTask.action(currentTask.Result);
      std::this_thread::sleep_for(std::chrono::milliseconds(timeBeetweenActions));
      _threadState.store(ThreadState::BeginCompleted, std::memory_order_release);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeBeetweenLoops));
    }
  }
}

// The queue has no lock, so tasks must be added from the thread that calls Update.
void Port::Enqueue(TaskData task) {
  taskDatas.push_back(std::move(task));
}

// One call makes one transition at most, so even an instant task needs four calls: to BeginStart,
// to Working, to Completed and back to Idle. Calls made while the worker is busy change nothing.
void Port::Update() {
  switch (_threadState.load(std::memory_order_acquire)) {
    case ThreadState::Idle:
      if (!taskDatas.empty()) {
        currentTask = std::move(taskDatas.front());
        taskDatas.pop_front();
        _threadState.store(ThreadState::BeginStart, std::memory_order_release);
      }
      break;
    case ThreadState::BeginStart: {
      OnBeginStart();
      // Copied first: once Working is stored the worker owns currentTask.
      auto onStart = currentTask.OnStart;
      _threadState.store(ThreadState::Working, std::memory_order_release);
      if (onStart) onStart();
      break;
    }
    case ThreadState::Working:
      break;
    case ThreadState::BeginCompleted:
      OnBeginCompleted();
      _threadState.store(ThreadState::Completed, std::memory_order_release);
      break;
    case ThreadState::Completed: {
      // The task is moved out and Idle stored before the callback runs, so the callback may queue
      // more work or even step the machine itself without meeting a half-finished task.
      TaskData finished = std::move(currentTask);
      currentTask = TaskData{};
      _threadState.store(ThreadState::Idle, std::memory_order_release);
      if (finished.OnCompleted) finished.OnCompleted(finished.Result);
      break;
    }
    case ThreadState::NONE:
      break;
  }
}

// Tasks that callbacks add meanwhile are run too, since the queue is looked at again before each
// step. Waiting for the worker also uses up steps.
bool Port::FinishQueued(int maxSteps) {
  for (int step = 0; step < maxSteps; ++step) {
    if (taskDatas.empty() && threadState() == ThreadState::Idle) return true;
    Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last permitted step may have finished the work, so the test is repeated.
  return taskDatas.empty() && threadState() == ThreadState::Idle;
}

// Here and in the operations below, the exception leaves the call at once: nothing is queued and
// neither callback runs.
void Port::FileExists(const std::string&, StartCallback, ResultCallback) {
  NotImplemented("FileExists");
}
void Port::LoadFile(const std::string&, StartCallback, ResultCallback) {
  NotImplemented("LoadFile");
}
void Port::SaveFile(const std::string&, Bytes, StartCallback, ResultCallback) {
  NotImplemented("SaveFile");
}
void Port::DeleteFile(const std::string&, StartCallback, ResultCallback) {
  NotImplemented("DeleteFile");
}
void Port::CreateDirectory(const std::string&, StartCallback, ResultCallback) {
  NotImplemented("CreateDirectory");
}
void Port::DeleteDirectory(const std::string&, StartCallback, ResultCallback) {
  NotImplemented("DeleteDirectory");
}
void Port::GetFilesInDirectory(const std::string&, StartCallback, FilesCallback) {
  NotImplemented("GetFilesInDirectory");
}
void Port::ResetFileSystem(ResultCallback) {
  NotImplemented("ResetFileSystem");
}
void Port::DeleteFiles(const std::string&, std::vector<std::string>, StartCallback, ResultCallback) {
  NotImplemented("DeleteFiles");
}
void Port::UnlockAchievement(const AchievementElement&) {
  NotImplemented("UnlockAchievement");
}
void Port::UpdateStat(const std::string&, std::int32_t) {
  NotImplemented("UpdateStat");
}
bool Port::IsAchievementUnlocked(const AchievementElement&) const {
  return false;
}
void Port::RenameFile(const std::string&, const std::string&, StartCallback, ResultCallback) {
  NotImplemented("RenameFile");
}

}  // namespace sprigel
