/*
 * Copies a task's raw bytes into a string without checking their encoding.
 */
#include "port/task_result.hpp"

namespace sprigel {

std::string TaskResult::StringResult() const {
  if (!Raw) return {};
  return std::string(Raw->begin(), Raw->end());
}

}  // namespace sprigel
