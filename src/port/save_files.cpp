/*
 * Saves and loads two records, the game data and the current life, as enveloped JSON through the
 * Porting front. Loading is a chain in which each step starts in the callback of the one before:
 * look for the file, read it, decrypt it, check that it is a JSON object, then fill the record.
 * The callbacks hold `this`, so the object must outlive operations still under way. A file that
 * cannot be understood is renamed before a new one may take its place.
 */
#include "port/save_files.hpp"

#include "data/game_data.hpp"
#include "data/json_fields.hpp"
#include "data/life_data.hpp"
#include "port/porting.hpp"
#include "port/save_icon_controller.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

Bytes ToBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

Porting* PortingOrLog(const char* operation) {
  Porting* porting = Porting::Instance();
  if (porting == nullptr) spdlog::error("[Global] - {}: no port layer", operation);
  return porting;
}

void ShowIcon() {
  SaveIconController::ShowIcon();
}

// A text of 5000 bytes gives its first 200 followed by "... (5000 bytes)".
std::string Excerpt(const std::string& text) {
  constexpr std::size_t kMaxLogged = 200;
  if (text.size() <= kMaxLogged) return text;
  return text.substr(0, kMaxLogged) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// The two pointers are held by reference: loading replaces or empties the caller's own records, so
// those pointers must outlive this object.
SaveFiles::SaveFiles(std::unique_ptr<GameData>& gameData, std::unique_ptr<LifeData>& lifeData,
                     const EnvelopeFlags& flags, SaveEnvelope envelope, UnixClock unixClock)
    : _gameData(gameData),
      _lifeData(lifeData),
      _flags(flags),
      _envelope(std::move(envelope)),
      _unixClock(std::move(unixClock)) {}

std::string SaveFiles::EncryptString(std::string_view data) const {
  return _envelope.EncryptString(data, _flags);
}

std::string SaveFiles::DecryptString(std::string_view data) const {
  return _envelope.DecryptString(data, _flags);
}

// DecryptString reports no failure, so wrong or damaged contents are first noticed here. Valid
// JSON of another kind, such as [1], is refused too.
bool SaveFiles::IsReadableRecord(const std::string& text) {
  const std::optional<Json> parsed = ParseJson(text);
  return parsed && parsed->is_object();
}

void SaveFiles::StopSaving() {
  spdlog::warn("[Global] - Saving is off for the rest of the session");
  _savingStopped = true;
}

// On true the caller must return at once, as OnComplete has already been given the failed result.
bool SaveFiles::RefuseWhenStopped(const char* operation, const ResultCallback& OnComplete) const {
  if (!_savingStopped) return false;
  spdlog::info("[Global] - {}: nothing written, the game plays on without saving", operation);
  TaskResult refused(false);
  refused.ErrorString = "saving is off for this session";
  if (OnComplete) OnComplete(refused);
  return true;
}

void SaveFiles::SaveData(ResultCallback OnComplete) {
  spdlog::info("[Global] - SaveData");
  // Done before the refusal, so a record exists after this call even when nothing is written.
  if (!_gameData) _gameData = std::make_unique<GameData>();
  if (RefuseWhenStopped("SaveData", OnComplete)) return;
  Porting* porting = PortingOrLog("SaveData");
  std::string text;
  try {
    // The text is made now, not when the task runs, so changes to the record after this call do
    // not enter this save.
    text = EncryptString(_gameData->ToJsonString());
  } catch (const std::exception& e) {
    spdlog::error("[Global] - SaveData: cannot encode the record: {}", e.what());
    // Clearing the pointer sends an encoding failure down the same path as a missing port layer,
    // with one report to the caller.
    porting = nullptr;
  }
  if (porting == nullptr) {
    if (OnComplete) OnComplete(TaskResult(false));
    return;
  }
  // The icon appears when the task starts and is hidden whether or not the write succeeded.
  porting->SaveFile(kDataFile, ToBytes(text), ShowIcon, [OnComplete](const TaskResult& result) {
    SaveIconController::HideIcon();
    if (OnComplete) OnComplete(result);
  });
}

void SaveFiles::KeepAside(const std::string& fileName,
                          std::function<void(bool, const TaskResult&, const std::string&)> next) {
  // A clock value of 1700000000 turns the name X into X.unreadable-1700000000; without a clock the
  // number is 0.
  const std::string asideName = fileName + ".unreadable-" + std::to_string(_unixClock ? _unixClock() : 0);
  Porting* porting = PortingOrLog("KeepAside");
  if (porting == nullptr) {
    next(false, TaskResult(false), asideName);
    return;
  }
  // The names are captured by value because the rename finishes in a later step, when the caller's
  // strings may be gone.
  porting->RenameFile(fileName, asideName, ShowIcon, [fileName, asideName, next](const TaskResult& result) {
    SaveIconController::HideIcon();
    if (result.Status) {
      spdlog::warn("[Global] - {} cannot be read back; kept as {}", fileName, asideName);
    } else {
      spdlog::error("[Global] - {} cannot be read back and cannot be kept aside; it is left as it is",
                    fileName);
    }
    // The name is handed over on failure as well, so `next` must test the flag before using it.
    next(result.Status, result, asideName);
  });
}

void SaveFiles::LoadData(ResultCallback OnComplete) {
  spdlog::info("[Global] - LoadData");
  // Cleared first, so that nothing from an earlier load shows through if this one stops early.
  _lastLoad = LoadReport{};
  Porting* porting = PortingOrLog("LoadData");
  if (porting == nullptr) {
    if (OnComplete) OnComplete(TaskResult(false));
    return;
  }
  porting->FileExists(kDataFile, ShowIcon, [this, porting, OnComplete](const TaskResult& exists) {
    SaveIconController::HideIcon();
    if (!exists.Status && exists.ErrorCode != ErrorCode::NONE) {
      // The folder cannot even be looked into: whatever it holds stays as it is.
      LeaveUnreadable(exists, OnComplete);
      return;
    }
    // A false status without an error code means that the question was answered and there is no
    // file, as on a first start.
    if (!exists.Status) {
      StartFresh(StoredRecord::Missing, OnComplete);
      return;
    }
    porting->LoadFile(kDataFile, ShowIcon, [this, OnComplete](const TaskResult& loaded) {
      SaveIconController::HideIcon();
      OnDataLoaded(loaded, OnComplete);
    });
  });
}

// The result that reaches OnComplete is that of the save. It can be a failure, for instance when
// saving is off, although a usable new record is in memory.
void SaveFiles::StartFresh(StoredRecord found, const ResultCallback& OnComplete) {
  _lastLoad.record = found;
  _gameData = std::make_unique<GameData>();
  SaveData(OnComplete);
}

// Gives the game a blank record in memory but, unlike StartFresh, writes nothing. It does not
// switch saving off; StopSaving must be called to hold back a later SaveData.
void SaveFiles::LeaveUnreadable(const TaskResult& failure, const ResultCallback& OnComplete) {
  spdlog::error("[Global] - LoadData -> KO - {} cannot be read ({}); it is left as it is", kDataFile,
                failure.ErrorString);
  _lastLoad.record = StoredRecord::Unreadable;
  _gameData = std::make_unique<GameData>();
  if (OnComplete) OnComplete(failure);
}

// Decides what becomes of the stored file. Damaged contents are kept aside and replaced, a file
// that has vanished is made anew, and after any other error the file is left alone, because a
// passing fault such as FS_BUSY may hide a good save.
void SaveFiles::OnDataLoaded(const TaskResult& loaded, const ResultCallback& OnComplete) {
  // The stored file is unusable: keep it aside, then start over, never writing over it.
  auto setAsideAndStartFresh = [this, OnComplete] {
    KeepAside(kDataFile,
              [this, OnComplete](bool keptAside, const TaskResult& result, const std::string& name) {
                // If the rename failed, the old file still has its name, and starting fresh would
                // write over the only copy.
                if (!keptAside) {
                  LeaveUnreadable(result, OnComplete);
                  return;
                }
                // StartFresh sets only the record field, so the name stored here is still in the
                // report when OnComplete runs.
                _lastLoad.keptAs = name;
                StartFresh(StoredRecord::KeptAside, OnComplete);
              });
  };
  if (!loaded.Status) {
    if (loaded.ErrorCode == ErrorCode::FS_CORRUPTED) {
      spdlog::info("[Global] - LoadData -> KO - Creating new");
      setAsideAndStartFresh();
    } else if (loaded.ErrorCode == ErrorCode::NONE) {
      StartFresh(StoredRecord::Missing, OnComplete);  // gone since it was found
    } else {
      LeaveUnreadable(loaded, OnComplete);
    }
    return;
  }
  const std::string text = DecryptString(loaded.StringResult());
  // The contents only at debug level, and cut short: a save may be large, or a link to a file
  // that is not the game's.
  spdlog::debug("[Global] - LoadData -> data:{}", Excerpt(text));
  if (!IsReadableRecord(text)) {
    spdlog::info("[Global] - LoadData -> KO - {} bytes that hold no record; Creating new",
                 loaded.Raw->size());
    setAsideAndStartFresh();
    return;
  }
  spdlog::info("[Global] - LoadData -> OK - {} bytes, a record of {} bytes", loaded.Raw->size(), text.size());
  // An existing object is refilled in place and keeps its address, whereas StartFresh and
  // LeaveUnreadable put a new object in its place.
  if (_gameData) {
    _gameData->LoadFromJson(text);
  } else {
    _gameData = std::make_unique<GameData>(text);
  }
  _lastLoad.record = StoredRecord::Read;
  if (OnComplete) OnComplete(loaded);
}

// Without a life there is nothing to save and the answer is false.
void SaveFiles::SaveLife(BoolCallback OnComplete) {
  spdlog::info("[Global] - SaveLife");
  if (!_lifeData) {
    if (OnComplete) OnComplete(false);
    return;
  }
  // A mission's life is not written, yet the answer is true. This test precedes the one for
  // stopped saving, so a mission reports success even then.
  if (_lifeData->gameMode == GameMode::Mission) {
    if (OnComplete) OnComplete(true);
    return;
  }
  // No callback is passed because the types differ: this one takes a bool, which is reported just
  // below.
  if (RefuseWhenStopped("SaveLife", nullptr)) {
    if (OnComplete) OnComplete(false);
    return;
  }
  Porting* porting = PortingOrLog("SaveLife");
  std::string text;
  try {
    text = EncryptString(_lifeData->ToJsonString());
  } catch (const std::exception& e) {
    spdlog::error("[Global] - SaveLife: cannot encode the life: {}", e.what());
    porting = nullptr;
  }
  if (porting == nullptr) {
    if (OnComplete) OnComplete(false);
    return;
  }
  porting->SaveFile(kLifeFile, ToBytes(text), ShowIcon, [OnComplete](const TaskResult& result) {
    SaveIconController::HideIcon();
    if (OnComplete) OnComplete(result.Status);
  });
}

// Unlike LoadData, this never makes a new record: each failure empties _lifeData and answers
// false, so an older life cannot be mistaken for a loaded one.
void SaveFiles::LoadLife(BoolCallback OnComplete) {
  spdlog::info("[Global] - LoadLife");
  Porting* porting = PortingOrLog("LoadLife");
  if (porting == nullptr) {
    _lifeData.reset();
    if (OnComplete) OnComplete(false);
    return;
  }
  porting->FileExists(kLifeFile, ShowIcon, [this, porting, OnComplete](const TaskResult& exists) {
    SaveIconController::HideIcon();
    if (!exists.Status) {
      _lifeData.reset();
      if (OnComplete) OnComplete(false);
      return;
    }
    porting->LoadFile(kLifeFile, ShowIcon, [this, OnComplete](const TaskResult& loaded) {
      SaveIconController::HideIcon();
      auto fail = [this, OnComplete] {
        _lifeData.reset();
        if (OnComplete) OnComplete(false);
      };
      // Damage reported by the port is handled like text that holds no record: the file is kept
      // aside. Other errors leave it where it is.
      const bool damaged = !loaded.Status && loaded.ErrorCode == ErrorCode::FS_CORRUPTED;
      if (!loaded.Status && !damaged) {
        fail();
        return;
      }
      const std::string text = damaged ? std::string() : DecryptString(loaded.StringResult());
      if (damaged || !IsReadableRecord(text)) {
        // The load has failed whether or not the rename works, so its result is ignored. `fail` is
        // copied into the callback, since this scope ends before the rename does.
        KeepAside(kLifeFile, [fail](bool, const TaskResult&, const std::string&) { fail(); });
        return;
      }
      // As with the game data, a life already in memory keeps its address.
      if (_lifeData) {
        _lifeData->LoadFromJSON(text);
      } else {
        _lifeData = std::make_unique<LifeData>(text);
      }
      if (OnComplete) OnComplete(true);
    });
  });
}

}  // namespace sprigel
