#pragma once

// The outcome of one port task, copied when handed on.

#include "port/port_enums.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sprigel {

using Bytes = std::vector<std::uint8_t>;

struct TaskResult {
  explicit TaskResult(bool status) : Status(status) {}
  TaskResult(bool status, Bytes raw) : Status(status), Raw(std::move(raw)) {}
  TaskResult(bool status, std::vector<std::string> strings)
      : Status(status), StringArray(std::move(strings)) {}

  // Raw read as UTF-8 text; empty when there are no bytes.
  std::string StringResult() const;

  bool Status = false;
  std::optional<Bytes> Raw;
  std::optional<std::vector<std::string>> StringArray;
  ::sprigel::ErrorCode ErrorCode = ::sprigel::ErrorCode::NONE;
  std::string ErrorString;
  std::int32_t ErrorInt = 0;
  std::uint64_t psRequiredBlocks = 0;
};

}  // namespace sprigel
