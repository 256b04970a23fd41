#pragma once

// One queued port task: the work for the worker thread and the two main-thread callbacks.

#include "port/task_result.hpp"

#include <functional>

namespace sprigel {

struct TaskData {
  // Runs on the worker thread and writes the task's result.
  std::function<void(TaskResult&)> action;
  // Run on the main thread when the task begins and when it has ended.
  std::function<void()> OnStart;
  std::function<void(const TaskResult&)> OnCompleted;
  TaskResult Result{false};
};

}  // namespace sprigel
