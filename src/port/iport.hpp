/*
 * An abstract interface for save-file operations and for achievements and stats. The calls return
 * nothing: file operations report through callbacks that receive a TaskResult, or an optional list
 * of names for a directory listing. Port overrides each member with one that throws, so a concrete
 * port replaces just those it supports.
 */
#pragma once

// The operations every port and the front offer. Every file operation only queues a task;
// the callbacks run later on the main thread, OnStart first and OnComplete last.

#include "data/enums.hpp"
#include "port/task_result.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprigel {

// A forward declaration is enough here, as the interface takes the type by reference only.
struct AchievementElement;

using StartCallback = std::function<void()>;
using ResultCallback = std::function<void(const TaskResult&)>;
using FilesCallback = std::function<void(const std::optional<std::vector<std::string>>&)>;

class IPort {
 public:
  // Virtual so that deleting a port through an IPort pointer also runs the derived destructors.
  virtual ~IPort() = default;

  virtual void FileExists(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) = 0;
  virtual void LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) = 0;
  // The data and callbacks come by value, so an implementation can move them into a task that
  // outlives the call.
  virtual void SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart,
                        ResultCallback OnComplete) = 0;
  virtual void DeleteFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) = 0;
  virtual void CreateDirectory(const std::string& directoryName, StartCallback OnStart,
                               ResultCallback OnComplete) = 0;
  virtual void DeleteDirectory(const std::string& directoryName, StartCallback OnStart,
                               ResultCallback OnComplete) = 0;
  virtual void GetFilesInDirectory(const std::string& directoryName, StartCallback OnStart,
                                   FilesCallback OnComplete) = 0;
  // Unlike the other file operations, this one has no start callback.
  virtual void ResetFileSystem(ResultCallback onComplete) = 0;
  virtual void DeleteFiles(const std::string& directory, std::vector<std::string> fileNames,
                           StartCallback OnStart, ResultCallback OnComplete) = 0;
  // Neither this call nor UpdateStat takes a callback, so the caller gets no result.
  virtual void UnlockAchievement(const AchievementElement& achievement) = 0;
  virtual void UpdateStat(const std::string& stat, std::int32_t value) = 0;
};

}  // namespace sprigel
