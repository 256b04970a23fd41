#pragma once

// The single front of the port layer. Every operation forwards unchanged to the port in use.
// There is at most one Porting; `Instance()` is empty when none exists.

#include "port/achievements_so.hpp"
#include "port/port.hpp"

#include <memory>
#include <string>

namespace sprigel {

class Porting {
 public:
  // Makes the one front around `port` (mounting it and starting its worker). Gives nothing,
  // and logs it, when a front already exists or the port cannot start.
  static std::unique_ptr<Porting> Create(std::unique_ptr<Port> port, std::string portName,
                                         AchievementsSO achievementSO = AchievementsSO::Default());
  static Porting* Instance() { return instance_; }
  ~Porting();
  Porting(const Porting&) = delete;
  Porting& operator=(const Porting&) = delete;

  Port& currentPorting() { return *_currentPorting; }
  const AchievementsSO& achievementSO() const { return _achievementSO; }

  // The per-frame hook of the port.
  void Update() { _currentPorting->Update(); }

  void FileExists(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete);
  void LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete);
  void SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart, ResultCallback OnComplete);
  void DeleteFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete);
  void CreateDirectory(const std::string& directoryName, StartCallback OnStart, ResultCallback OnComplete);
  void DeleteDirectory(const std::string& directoryName, StartCallback OnStart, ResultCallback OnComplete);
  void GetFilesInDirectory(const std::string& directoryName, StartCallback OnStart, FilesCallback OnComplete);
  void ResetFileSystem(ResultCallback onComplete);
  void DeleteFiles(const std::string& directory, std::vector<std::string> fileNames, StartCallback OnStart,
                   ResultCallback OnComplete);
  void RenameFile(const std::string& fromName, const std::string& toName, StartCallback OnStart,
                  ResultCallback OnComplete);
  // Hands the first asset element of `achievement` to the port; nothing when there is none.
  void UnlockAchievement(Achievements achievement);
  void UpdateStat(const std::string& stat, std::int32_t value);
  bool IsAchievementUnlocked(Achievements achievement) const;

 private:
  Porting(std::unique_ptr<Port> port, AchievementsSO achievementSO);

  static inline Porting* instance_ = nullptr;
  std::unique_ptr<Port> _currentPorting;
  AchievementsSO _achievementSO;
};

}  // namespace sprigel
