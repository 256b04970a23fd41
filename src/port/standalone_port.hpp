#pragma once

// The port of desktop and phone builds: file operations on the device's file system under
// the save folder. Paths handed in are relative to the save folder; an absolute path or one
// that climbs out of it is refused with a failed result.

#include "port/achievements_file.hpp"
#include "port/file_calls.hpp"
#include "port/port.hpp"
#include "port/save_folder_lock.hpp"

#include <filesystem>
#include <string>

namespace sprigel {

// Where a port may put its save folder.
struct PortFolders {
  std::string gameDataFolder;        // the game's own data folder (beside the program)
  std::string persistentDataFolder;  // the application's persistent folder (phones)
  std::string userDataFolder;        // the per-user data folder (desktop Linux)
  std::string saveDirOverride;       // when set, the save folder itself (--save-dir)
};

// The largest file LoadFile reads. A save of the longest life is about 8 KB on disk; the cap leaves
// room for a polaroid or recap image at full screen. Anything larger, or anything that is not a
// regular file, is refused as damaged (FS_CORRUPTED).
inline constexpr std::size_t kMaxLoadedFileBytes = 16u << 20;

class StandalonePort : public Port {
 public:
  // The file work goes through `calls` (the system's own unless given); it must outlive the port.
  StandalonePort(std::string saveDataBaseDir, PortFolders folders,
                 const FileCalls& calls = FileCalls::System());

  // Locks the save folder (another copy of the game holding it leaves the port InUse, with nothing
  // written), then clears the temporary files a killed write left.
  void Mount() override;
  SaveFolderState saveFolderState() const override { return _folderState; }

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
  // Makes sure the save folder exists and clears leftover temporary files; the saves stay.
  void ResetFileSystem(ResultCallback onComplete) override;
  void DeleteFiles(const std::string& directory, std::vector<std::string> fileNames, StartCallback OnStart,
                   ResultCallback OnComplete) override;
  // Fails when `toName` already exists.
  void RenameFile(const std::string& fromName, const std::string& toName, StartCallback OnStart,
                  ResultCallback OnComplete) override;
  // Recorded in "achievements.json" in the save folder and logged.
  void UnlockAchievement(const AchievementElement& achievement) override;
  void UpdateStat(const std::string& stat, std::int32_t value) override;
  bool IsAchievementUnlocked(const AchievementElement& achievement) const override;

  const AchievementsFile& Achievements() const { return _achievements; }

 protected:
  PortFolders folders;
  SaveFolderState _folderState = SaveFolderState::Mounted;

 private:
  using Routine = std::function<void(const std::filesystem::path& folder, TaskResult& result)>;
  // Queues `routine` with the save folder as it is now; errors become a failed result.
  void QueueRoutine(const char* name, Routine routine, StartCallback OnStart, ResultCallback OnComplete);
  void QueueAchievementsWrite();

  const FileCalls& _calls;
  SaveFolderLock _folderLock;
  std::string _lockedDir;  // the folder `_folderLock` was taken on
  AchievementsFile _achievements;
};

}  // namespace sprigel
