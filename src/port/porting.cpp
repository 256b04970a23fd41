/*
 * Gives the game one access point to whichever port was chosen. Create wakes the port and
 * registers the front in instance_, and the destructor clears that entry. File operations go
 * straight to the port with their callbacks, while achievements are first looked up in the asset
 * and reach the port as its elements.
 */
#include "port/porting.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

std::unique_ptr<Porting> Porting::Create(std::unique_ptr<Port> port, std::string portName,
                                         AchievementsSO achievementSO) {
  // The refused port is destroyed with the parameter that owns it; the existing front keeps its
  // own.
  if (instance_ != nullptr) {
    spdlog::warn("[Porting] A port layer already exists; the new one removes itself");
    return nullptr;
  }
  // Awake comes before the front is built, so instance_ never points to a front whose port failed
  // to mount or start.
  if (!port || !port->Awake()) return nullptr;
  // The constructor is private, which std::make_unique cannot reach.
  std::unique_ptr<Porting> porting(new Porting(std::move(port), std::move(achievementSO)));
  instance_ = porting.get();
  spdlog::info("Using porting {}", portName);
  return porting;
}

Porting::Porting(std::unique_ptr<Port> port, AchievementsSO achievementSO)
    : _currentPorting(std::move(port)), _achievementSO(std::move(achievementSO)) {}

// This body runs before the members are destroyed, so Instance() is already empty while the port
// shuts down its worker. The comparison makes sure that only the registered front clears the
// entry.
Porting::~Porting() {
  if (instance_ == this) instance_ = nullptr;
}

// The port decides when the callbacks run. If it lacks the operation, its NotImplementedError
// passes through this call to the caller, and the same holds for the forwards below.
void Porting::FileExists(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) {
  _currentPorting->FileExists(fileName, std::move(OnStart), std::move(OnComplete));
}
void Porting::LoadFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) {
  _currentPorting->LoadFile(fileName, std::move(OnStart), std::move(OnComplete));
}
void Porting::SaveFile(const std::string& fileName, Bytes data, StartCallback OnStart,
                       ResultCallback OnComplete) {
  // The buffer is moved on, so a large save is not copied at this step.
  _currentPorting->SaveFile(fileName, std::move(data), std::move(OnStart), std::move(OnComplete));
}
void Porting::DeleteFile(const std::string& fileName, StartCallback OnStart, ResultCallback OnComplete) {
  _currentPorting->DeleteFile(fileName, std::move(OnStart), std::move(OnComplete));
}
void Porting::CreateDirectory(const std::string& directoryName, StartCallback OnStart,
                              ResultCallback OnComplete) {
  _currentPorting->CreateDirectory(directoryName, std::move(OnStart), std::move(OnComplete));
}
void Porting::DeleteDirectory(const std::string& directoryName, StartCallback OnStart,
                              ResultCallback OnComplete) {
  _currentPorting->DeleteDirectory(directoryName, std::move(OnStart), std::move(OnComplete));
}
void Porting::GetFilesInDirectory(const std::string& directoryName, StartCallback OnStart,
                                  FilesCallback OnComplete) {
  _currentPorting->GetFilesInDirectory(directoryName, std::move(OnStart), std::move(OnComplete));
}
void Porting::ResetFileSystem(ResultCallback onComplete) {
  _currentPorting->ResetFileSystem(std::move(onComplete));
}
void Porting::DeleteFiles(const std::string& directory, std::vector<std::string> fileNames,
                          StartCallback OnStart, ResultCallback OnComplete) {
  _currentPorting->DeleteFiles(directory, std::move(fileNames), std::move(OnStart), std::move(OnComplete));
}
void Porting::RenameFile(const std::string& fromName, const std::string& toName, StartCallback OnStart,
                         ResultCallback OnComplete) {
  _currentPorting->RenameFile(fromName, toName, std::move(OnStart), std::move(OnComplete));
}

void Porting::UnlockAchievement(Achievements achievement) {
  if (const AchievementElement* element = _achievementSO.Find(achievement)) {
    _currentPorting->UnlockAchievement(*element);
  }
}

bool Porting::IsAchievementUnlocked(Achievements achievement) const {
  const AchievementElement* element = _achievementSO.Find(achievement);
  // An achievement without an asset element counts as locked; the null test must stay first, as
  // the element is dereferenced after it.
  return element != nullptr && _currentPorting->IsAchievementUnlocked(*element);
}

void Porting::UpdateStat(const std::string& stat, std::int32_t value) {
  // Unlike achievements, the stat name is not looked up in the asset: any text reaches the port.
  _currentPorting->UpdateStat(stat, value);
}

}  // namespace sprigel
