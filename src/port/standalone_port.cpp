/*
 * Turns file requests into queued tasks that work under the save folder on the worker thread.
 * Mount settles the folder, locks it, clears leftovers and loads the achievements; it has to come
 * before the requests, because QueueRoutine copies the folder and its state at the moment of
 * queuing. A routine starts from a failed result and marks success as its last step, so an early
 * return or an exception reports failure. Achievements are kept in memory and written out whole
 * through the same queue.
 */
#include "port/standalone_port.hpp"

#include "port/achievements_so.hpp"
#include "port/atomic_file.hpp"
#include "port/file_reading.hpp"
#include "port/save_paths.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace sprigel {

namespace {

constexpr char kSeparator = '/';

// A refused path: the routine stops with a failed result.
struct RefusedPath : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws rather than returning a failure, so a routine stops before it touches the disk;
// QueueRoutine catches the exception. The name "../x" is refused, and so is an empty name unless
// `allowEmpty` is set.
fs::path Inside(const fs::path& folder, const std::string& relative, bool allowEmpty = false) {
  auto resolved = ResolveInside(folder, relative, allowEmpty);
  if (!resolved) throw RefusedPath("path outside the save folder refused: \"" + relative + "\"");
  return *resolved;
}

// A failed system call: its code, errno and the system's text.
void SetSystemError(TaskResult& result, int error) {
  // Leaves Status alone: callers rely on the result still being the failed one QueueRoutine began
  // with.
  result.ErrorCode = ErrorCodeFromErrno(error);
  result.ErrorInt = error;
  result.ErrorString = std::strerror(error);
}

}  // namespace

StandalonePort::StandalonePort(std::string baseDir, PortFolders portFolders, const FileCalls& calls)
    : Port(std::move(baseDir)), folders(std::move(portFolders)), _calls(calls) {}

void StandalonePort::Mount() {
  // An override wins over whatever was set before: even NoHomeFolder turns into Mounted, since no
  // home folder is needed then.
  if (!folders.saveDirOverride.empty()) {
    _saveDataDir = folders.saveDirOverride;
    _folderState = SaveFolderState::Mounted;
  }
  if (_folderState == SaveFolderState::NoHomeFolder) {
    spdlog::error("[StandalonePort] No home folder is known (HOME is not set): the game cannot save");
    return;
  }
  // Only when no folder is set yet. With "/opt/g/data" as the game's folder and "saves" as the
  // base directory this gives "/opt/g/data/../saves", which the next step shortens to
  // "/opt/g/saves".
  if (_saveDataDir.empty()) _saveDataDir = folders.gameDataFolder + "/../" + saveDataBaseDir;
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist yet, as on a first run. One
  // canonical spelling also lets the comparison with `_lockedDir` recognise the same folder on a
  // later mount.
  const fs::path full = fs::weakly_canonical(fs::absolute(_saveDataDir, ec), ec);
  if (!ec) _saveDataDir = full.string();
  fs::create_directories(_saveDataDir, ec);
  if (ec) {
    // Every file task then fails with the reason, for start-up to tell.
    spdlog::error("[StandalonePort] Cannot create the save folder {}: {}", _saveDataDir, ec.message());
    return;
  }
  // Mounted again (the port layer's front mounts the port it is given): the lock already held stays.
  if (_folderLock.state() != SaveFolderLockState::Held || _lockedDir != _saveDataDir) {
    // The new lock is built before the assignment closes the old one, and flock treats two
    // separate opens of a folder as rivals even within one process. Locking a held folder again
    // would find it in use by this very game, hence the check above.
    _folderLock = SaveFolderLock(_saveDataDir);
    _lockedDir = _saveDataDir;
  }
  // Has to come before the cleanup: temporary files found now may belong to a write the other copy
  // has under way. An Unsupported lock passes and the mount goes on.
  if (_folderLock.state() == SaveFolderLockState::InUse) {
    _folderState = SaveFolderState::InUse;
    spdlog::error("[StandalonePort] The save folder {} is in use by another copy of the game", _saveDataDir);
    return;
  }
  if (const int removed = RemoveStrayTemporaries(_saveDataDir); removed > 0) {
    spdlog::info("[StandalonePort] Removed {} unfinished temporary file(s)", removed);
  }
  _achievements.Load(fs::path(_saveDataDir) / AchievementsFile::kFileName);
  spdlog::info("[StandalonePort] Save folder {}", _saveDataDir);
}

void StandalonePort::QueueRoutine(const char* name, Routine routine, StartCallback OnStart,
                                  ResultCallback OnComplete) {
  TaskData task;
  // Copies, taken on the calling thread: the task reads no port members for them, and one queued
  // before a later Mount keeps the folder it was queued with.
  const fs::path folder = _saveDataDir;
  const SaveFolderState state = _folderState;
  task.action = [name, folder, state, routine = std::move(routine)](TaskResult& result) {
    result = TaskResult(false);
    // Refused inside the task rather than at the call, so the caller learns of it through the same
    // callbacks as any other outcome.
    if (state != SaveFolderState::Mounted) {
      result.ErrorCode = state == SaveFolderState::InUse ? ErrorCode::FS_BUSY : ErrorCode::INVALID_USER;
      result.ErrorString = state == SaveFolderState::InUse
                               ? "the save folder is in use by another copy of the game"
                               : "no home folder is known";
      return;
    }
    try {
      routine(folder, result);
    } catch (const fs::filesystem_error& e) {
      spdlog::error("[StandalonePort] {}: {}", name, e.what());
      // Rebuilt, so nothing the routine stored before it threw is reported along with the failure.
      result = TaskResult(false);
      // Only in these two categories is the value an errno that SetSystemError can translate;
      // numbers of another category would be misread.
      if (e.code().category() == std::generic_category() || e.code().category() == std::system_category()) {
        SetSystemError(result, e.code().value());
      }
    } catch (const std::exception& e) {
      // Refused paths and a rename onto an existing file arrive here. Their reason goes to the log
      // only.
      spdlog::error("[StandalonePort] {}: {}", name, e.what());
      result = TaskResult(false);
    }
  };
  task.OnStart = std::move(OnStart);
  task.OnCompleted = std::move(OnComplete);
  Enqueue(std::move(task));
}

void StandalonePort::FileExists(const std::string& fileName, StartCallback OnStart,
                                ResultCallback OnComplete) {
  QueueRoutine(
      "FileExists",
      [fileName](const fs::path& folder, TaskResult& result) {
        // Status is the answer itself, so a failed check also reads as false. A directory of that
        // name counts as existing.
        result.Status = fs::exists(Inside(folder, fileName));
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) {
  QueueRoutine(
      "LoadFile",
      [fileName, calls = &_calls](const fs::path& folder, TaskResult& result) {
        // The routine holds the address of the FileCalls object, not of the port, which is why
        // that object must outlive the queued work.
        const fs::path path = Inside(folder, fileName);
        FileRead read = ReadRegularFile(path, kMaxLoadedFileBytes, *calls);
        switch (read.outcome) {
          case FileReadOutcome::Read:
            result = TaskResult(true, Bytes(read.bytes.begin(), read.bytes.end()));
            return;
          case FileReadOutcome::Missing:
            // No error is filled in here, unlike the cases below, which keeps an absent file
            // distinct from a damaged or unreadable one.
            return;
          case FileReadOutcome::NotAFile:
          case FileReadOutcome::TooLarge:
            // Nothing the game wrote: damaged, like unreadable contents.
            result.ErrorCode = ErrorCode::FS_CORRUPTED;
            result.ErrorString = read.outcome == FileReadOutcome::NotAFile
                                     ? "not a regular file"
                                     : "larger than " + std::to_string(kMaxLoadedFileBytes) + " bytes";
            spdlog::error("[StandalonePort] LoadFile {}: {}", path.string(), result.ErrorString);
            return;
          case FileReadOutcome::Failed:
            SetSystemError(result, read.error);
            spdlog::error("[StandalonePort] LoadFile {}: {}", path.string(), result.ErrorString);
            return;
        }
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart,
                              ResultCallback OnComplete) {
  QueueRoutine(
      "SaveFile",
      [fileName, data = std::move(data), calls = &_calls](const fs::path& folder, TaskResult& result) {
        const fs::path path = Inside(folder, fileName);
        // For "a/b.dta" this makes "a" first. For a plain name the parent is the save folder,
        // which is thereby made again if it vanished during the session.
        if (!path.parent_path().empty()) fs::create_directories(path.parent_path());
        const FileWriteError error = WriteFileAtomically(path, data, *calls);
        // The write hands its error back as a value instead of throwing, so QueueRoutine's
        // handlers would not see it.
        if (!error.ok()) {
          spdlog::error("[StandalonePort] SaveFile: {}", error.message);
          SetSystemError(result, error.error);
          return;
        }
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::DeleteFile(const std::string& fileName, StartCallback OnStart,
                                ResultCallback OnComplete) {
  QueueRoutine(
      "DeleteFile",
      [fileName](const fs::path& folder, TaskResult& result) {
        const fs::path path = Inside(folder, fileName);
        // A file that is already gone counts as deleted. A directory that still has contents makes
        // remove throw, and the task fails.
        if (fs::exists(path)) fs::remove(path);
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::CreateDirectory(const std::string& directoryName, StartCallback OnStart,
                                     ResultCallback OnComplete) {
  QueueRoutine(
      "CreateDirectory",
      [directoryName](const fs::path& folder, TaskResult& result) {
        // Makes missing parents too, and a directory that already exists is no error.
        fs::create_directories(Inside(folder, directoryName));
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::DeleteDirectory(const std::string& directoryName, StartCallback OnStart,
                                     ResultCallback OnComplete) {
  QueueRoutine(
      "DeleteDirectory",
      [directoryName](const fs::path& folder, TaskResult& result) {
        // An empty name is refused here, unlike in the listing, so it cannot take the whole save
        // folder with it.
        const fs::path path = Inside(folder, directoryName);
        if (fs::exists(path)) fs::remove_all(path);
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::GetFilesInDirectory(const std::string& directoryName, StartCallback OnStart,
                                         FilesCallback OnComplete) {
  // The callback receives the names alone; status and error are dropped here. Without a callback
  // `complete` stays empty, so there is no wrapper to call a null function.
  ResultCallback complete;
  if (OnComplete) {
    complete = [OnComplete = std::move(OnComplete)](const TaskResult& result) {
      OnComplete(result.StringArray);
    };
  }
  QueueRoutine(
      "GetFilesInDirectory",
      [directoryName](const fs::path& folder, TaskResult& result) {
        // An empty name is allowed and lists the save folder itself.
        const fs::path path = Inside(folder, directoryName, true);
        if (!fs::is_directory(path)) return;
        const std::string prefix = path.string() + kSeparator;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
          if (!entry.is_regular_file()) continue;
          std::string full = entry.path().string();
          // Skips the temporary files of atomic writes, so that a half-written save is not offered
          // as a file.
          if (IsTemporaryName(entry.path().filename().string())) continue;
          spdlog::debug("DoGetFilesInDirectory 1 -> {}", full);
          // Cuts the directory off the full path: with the prefix "/s/a/", "/s/a/x.dta" becomes
          // "x.dta".
          for (std::size_t at = full.find(prefix); at != std::string::npos; at = full.find(prefix)) {
            full.erase(at, prefix.size());
          }
          spdlog::debug("DoGetFilesInDirectory 2 -> {}", full);
          names.push_back(std::move(full));
        }
        // The directory iterator promises no order; sorting gives the same list for the same
        // files.
        std::sort(names.begin(), names.end());
        result.StringArray = std::move(names);
      },
      std::move(OnStart), std::move(complete));
}

void StandalonePort::ResetFileSystem(ResultCallback onComplete) {
  QueueRoutine(
      "ResetFileSystem",
      [](const fs::path& folder, TaskResult& result) {
        // Done first, so the cleanup has a folder to look through even if it was deleted.
        fs::create_directories(folder);
        RemoveStrayTemporaries(folder);
        result.Status = true;
      },
      nullptr, std::move(onComplete));
}

void StandalonePort::DeleteFiles(const std::string& directory, std::vector<std::string> fileNames,
                                 StartCallback OnStart, ResultCallback OnComplete) {
  QueueRoutine(
      "DeleteFiles",
      [directory, fileNames = std::move(fileNames)](const fs::path& folder, TaskResult& result) {
        const fs::path base = Inside(folder, directory, true);
        for (const std::string& name : fileNames) {
          // Names are held to `directory`, not merely to the save folder: with "a" as the
          // directory, "../b.dta" is refused. A refused name ends the loop and fails the task,
          // while files deleted before it stay deleted.
          const fs::path path = Inside(base, name);
          spdlog::info("Checking file ->{}", path.string());
          if (fs::exists(path)) {
            fs::remove(path);
            spdlog::info("Deleting {}", path.string());
          } else {
            spdlog::info("File does not exists {}", path.string());
          }
        }
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::RenameFile(const std::string& fromName, const std::string& toName, StartCallback OnStart,
                                ResultCallback OnComplete) {
  QueueRoutine(
      "RenameFile",
      [fromName, toName](const fs::path& folder, TaskResult& result) {
        const fs::path to = Inside(folder, toName);
        // Never over another file: a kept copy must not replace an older one.
        if (fs::exists(to)) throw std::runtime_error("cannot rename onto " + to.string() + ": it exists");
        // A missing source makes rename throw, and its errno ends up in the result. The check
        // above is needed because rename would silently replace an existing file.
        fs::rename(Inside(folder, fromName), to);
        result.Status = true;
      },
      std::move(OnStart), std::move(OnComplete));
}

void StandalonePort::QueueAchievementsWrite() {
  QueueRoutine(
      "UpdateAchievements",
      [bytes = _achievements.Snapshot(), calls = &_calls](const fs::path& folder, TaskResult& result) {
        const FileWriteError error = WriteFileAtomically(folder / AchievementsFile::kFileName, bytes, *calls);
        if (!error.ok()) {
          spdlog::error("[StandalonePort] achievements: {}", error.message);
          SetSystemError(result, error.error);
          return;
        }
        result.Status = true;
      },
      nullptr, nullptr);
}

void StandalonePort::UnlockAchievement(const AchievementElement& achievement) {
  spdlog::info("[StandalonePort] UnlockAchievement {} ({})", ToString(achievement.achievement),
               achievement.IdStandalone);
  // A write is queued only when Unlock returns true, which spares the disk when there is nothing
  // to record.
  if (_achievements.Unlock(achievement.IdStandalone)) QueueAchievementsWrite();
}

bool StandalonePort::IsAchievementUnlocked(const AchievementElement& achievement) const {
  // Answers from memory without a task, so it does not wait for a queued write.
  return _achievements.IsUnlocked(achievement.IdStandalone);
}

void StandalonePort::UpdateStat(const std::string& stat, std::int32_t value) {
  spdlog::info("[StandalonePort] UpdateStat {} = {}", stat, value);
  if (_achievements.SetStat(stat, value)) QueueAchievementsWrite();
}

}  // namespace sprigel
