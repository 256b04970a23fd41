#pragma once

// The two save files: "data.dta" holds the game record, "life.dta" the free life in progress.
// Each save encodes a snapshot of the record on the main thread at the call and queues the
// write on the port layer, so saves land in call order. A save file whose contents cannot be
// read back into a record is kept as "<name>.unreadable-<unix time>" before anything is
// written over it.

#include "port/save_envelope.hpp"
#include "port/task_result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sprigel {

class GameData;
class LifeData;

class SaveFiles {
 public:
  static constexpr const char* kDataFile = "data.dta";
  static constexpr const char* kLifeFile = "life.dta";

  using UnixClock = std::function<std::int64_t()>;
  using ResultCallback = std::function<void(const TaskResult&)>;
  using BoolCallback = std::function<void(bool)>;

  // The records live with the caller (the process-wide state); the flags are read at each call.
  SaveFiles(std::unique_ptr<GameData>& gameData, std::unique_ptr<LifeData>& lifeData,
            const EnvelopeFlags& flags, SaveEnvelope envelope, UnixClock unixClock);

  void SaveData(ResultCallback OnComplete = nullptr);
  void LoadData(ResultCallback OnComplete);
  void SaveLife(BoolCallback OnComplete = nullptr);
  void LoadLife(BoolCallback OnComplete);

  std::string EncryptString(std::string_view data) const;
  std::string DecryptString(std::string_view data) const;
  const SaveEnvelope& Envelope() const { return _envelope; }

  // Whether `text` can be read back into a record (a JSON object).
  static bool IsReadableRecord(const std::string& text);

 private:
  // Renames `fileName` aside, then runs `next` with whether that worked.
  void KeepAside(const std::string& fileName, std::function<void(bool, const TaskResult&)> next);

  std::unique_ptr<GameData>& _gameData;
  std::unique_ptr<LifeData>& _lifeData;
  const EnvelopeFlags& _flags;
  SaveEnvelope _envelope;
  UnixClock _unixClock;
};

}  // namespace sprigel
