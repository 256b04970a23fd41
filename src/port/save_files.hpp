#pragma once

// The two save files: "data.dta" holds the game record, "life.dta" the free life in progress.
// Each save encodes a snapshot of the record on the main thread at the call and queues the
// write on the port layer, so saves land in call order. A save file whose contents cannot be
// read back into a record (or that is no regular file, or is too large) is kept as
// "<name>.unreadable-<unix time>" before anything is written over it. A save that the system
// refuses to read (permission, a failing disk) is not damaged: it stays where it is and the
// load reports the failure without writing anything.

#include "port/save_envelope.hpp"
#include "port/task_result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sprigel {

class GameData;
class LifeData;

// What the last LoadData found in "data.dta".
enum class StoredRecord {
  None,        // no load yet
  Read,        // the stored record was read
  Missing,     // there was none: a fresh record was made
  KeptAside,   // it could not be read back: kept aside, a fresh record was made
  Unreadable,  // the system refused to read it: left in place, nothing written
};

struct LoadReport {
  StoredRecord record = StoredRecord::None;
  std::string keptAs;  // the kept copy's name in the save folder (KeptAside)
};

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

  const LoadReport& LastLoad() const { return _lastLoad; }
  // For the rest of the session nothing is written: the player plays on without saving (after a
  // stored record that could not be read, so that it is never written over). Saves then report
  // failure.
  void StopSaving();

 private:
  // Renames `fileName` aside, then runs `next` with whether that worked and the kept name.
  void KeepAside(const std::string& fileName,
                 std::function<void(bool, const TaskResult&, const std::string&)> next);
  // Whether a save is refused because saving stopped; then `OnComplete` has been told.
  bool RefuseWhenStopped(const char* operation, const ResultCallback& OnComplete) const;
  void OnDataLoaded(const TaskResult& loaded, const ResultCallback& OnComplete);
  // A fresh record, saved at once.
  void StartFresh(StoredRecord found, const ResultCallback& OnComplete);
  // The stored record cannot be read: a fresh record in memory only, and the failure reported.
  void LeaveUnreadable(const TaskResult& failure, const ResultCallback& OnComplete);

  std::unique_ptr<GameData>& _gameData;
  std::unique_ptr<LifeData>& _lifeData;
  const EnvelopeFlags& _flags;
  SaveEnvelope _envelope;
  UnixClock _unixClock;
  LoadReport _lastLoad;
  bool _savingStopped = false;
};

}  // namespace sprigel
