/*
 * Saves and loads the game record and the life through the port layer's queued file tasks. A save
 * turns the record into text, encodes it and queues the write; a load chains an existence check, a
 * read, decoding and a record check, with the next task queued from the previous one's callback.
 * The records belong to the caller and are replaced or refilled through references. The callbacks
 * capture this, so the object must outlive the tasks it has queued. Results arrive through
 * OnComplete, which may run before the call returns when there is no port layer.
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

// Null means the error has been logged already; the caller still has to report the failure to its
// own callback.
Porting* PortingOrLog(const char* operation) {
  Porting* porting = Porting::Instance();
  if (porting == nullptr) spdlog::error("[Global] - {}: no port layer", operation);
  return porting;
}

void ShowIcon() {
  SaveIconController::ShowIcon();
}

}  // namespace

// The references bind to the caller's unique_ptrs and flags, which must therefore outlive this
// object.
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

// Valid JSON is not enough: an array, a number or null is refused, as the records are loaded from
// objects.
bool SaveFiles::IsReadableRecord(const std::string& text) {
  const std::optional<Json> parsed = ParseJson(text);
  return parsed && parsed->is_object();
}

void SaveFiles::SaveData(ResultCallback OnComplete) {
  spdlog::info("[Global] - SaveData");
  // Without a record, a default one is created and saved, so the caller's pointer is set
  // afterwards.
  if (!_gameData) _gameData = std::make_unique<GameData>();
  Porting* porting = PortingOrLog("SaveData");
  std::string text;
  try {
    text = EncryptString(_gameData->ToJsonString());
  } catch (const std::exception& e) {
    spdlog::error("[Global] - SaveData: cannot encode the record: {}", e.what());
    // Clearing the pointer sends an encoding failure down the same path as a missing port layer,
    // so nothing is written.
    porting = nullptr;
  }
  if (porting == nullptr) {
    if (OnComplete) OnComplete(TaskResult(false));
    return;
  }
  // The text was encoded above, so changes made to the record while the task waits do not reach
  // this write.
  porting->SaveFile(kDataFile, ToBytes(text), ShowIcon, [OnComplete](const TaskResult& result) {
    SaveIconController::HideIcon();
    if (OnComplete) OnComplete(result);
  });
}

// Every path ends in next, with false when the file stays where it is, so a load waiting on it can
// finish. At clock value 1000, "data.dta" becomes "data.dta.unreadable-1000"; without a clock the
// suffix is 0.
void SaveFiles::KeepAside(const std::string& fileName, std::function<void(bool, const TaskResult&)> next) {
  const std::string asideName = fileName + ".unreadable-" + std::to_string(_unixClock ? _unixClock() : 0);
  Porting* porting = PortingOrLog("KeepAside");
  if (porting == nullptr) {
    next(false, TaskResult(false));
    return;
  }
  porting->RenameFile(fileName, asideName, ShowIcon, [fileName, asideName, next](const TaskResult& result) {
    SaveIconController::HideIcon();
    if (result.Status) {
      spdlog::warn("[Global] - {} cannot be read back; kept as {}", fileName, asideName);
    } else {
      spdlog::error("[Global] - {} cannot be read back and cannot be kept aside; it is left as it is",
                    fileName);
    }
    next(result.Status, result);
  });
}

// Ends with a usable record unless the port layer is missing. No file leads to a fresh record that
// is saved at once; an unusable file is renamed first; a good one fills the record.
void SaveFiles::LoadData(ResultCallback OnComplete) {
  spdlog::info("[Global] - LoadData");
  Porting* porting = PortingOrLog("LoadData");
  if (porting == nullptr) {
    if (OnComplete) OnComplete(TaskResult(false));
    return;
  }
  auto startFresh = [this, OnComplete] {
    _gameData = std::make_unique<GameData>();
    // OnComplete goes along to SaveData, so the caller hears the result of writing the new file,
    // not of the failed load.
    SaveData(OnComplete);
  };
  // The stored file is unusable: keep it aside, then start over, never writing over it.
  auto setAsideAndStartFresh = [this, OnComplete, startFresh] {
    KeepAside(kDataFile, [this, OnComplete, startFresh](bool keptAside, const TaskResult& result) {
      if (keptAside) {
        startFresh();
        return;
      }
      // The fresh record stays in memory only: saving it here would overwrite the file that could
      // not be moved. The caller gets the failed rename result.
      _gameData = std::make_unique<GameData>();
      if (OnComplete) OnComplete(result);
    });
  };
  porting->FileExists(
      kDataFile, ShowIcon,
      [this, porting, OnComplete, startFresh, setAsideAndStartFresh](const TaskResult& exists) {
        SaveIconController::HideIcon();
        if (!exists.Status) {
          startFresh();
          return;
        }
        porting->LoadFile(kDataFile, ShowIcon,
                          [this, OnComplete, setAsideAndStartFresh](const TaskResult& loaded) {
                            SaveIconController::HideIcon();
                            // The file was there a moment ago but could not be read, so it is
                            // treated like damaged contents and not as a missing save.
                            if (!loaded.Status) {
                              spdlog::info("[Global] - LoadData -> KO - Creating new");
                              setAsideAndStartFresh();
                              return;
                            }
                            const std::string text = DecryptString(loaded.StringResult());
                            spdlog::info("[Global] - LoadData -> OK - data:{}", text);
                            // DecryptString reports no failure of its own; this check is what
                            // tells a record from leftover bytes.
                            if (!IsReadableRecord(text)) {
                              setAsideAndStartFresh();
                              return;
                            }
                            // An existing record is refilled in place, so pointers to the object
                            // stay valid.
                            if (_gameData) {
                              _gameData->LoadFromJson(text);
                            } else {
                              _gameData = std::make_unique<GameData>(text);
                            }
                            if (OnComplete) OnComplete(loaded);
                          });
      });
}

void SaveFiles::SaveLife(BoolCallback OnComplete) {
  spdlog::info("[Global] - SaveLife");
  if (!_lifeData) {
    if (OnComplete) OnComplete(false);
    return;
  }
  // A mission is not written to the life file, and the caller is told true because skipping it is
  // no failure.
  if (_lifeData->gameMode == GameMode::Mission) {
    if (OnComplete) OnComplete(true);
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

// Each failure clears the life, so _lifeData is null whenever OnComplete gets false. Unlike
// LoadData, it creates no replacement and writes no new file.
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
      // Captures by value because KeepAside may run it after this callback has returned.
      auto fail = [this, OnComplete] {
        _lifeData.reset();
        if (OnComplete) OnComplete(false);
      };
      // A failed read leaves the file under its name; only contents that were read but make no
      // record are set aside.
      if (!loaded.Status) {
        fail();
        return;
      }
      const std::string text = DecryptString(loaded.StringResult());
      if (!IsReadableRecord(text)) {
        // The load fails whether or not the rename worked, so both arguments are ignored.
        KeepAside(kLifeFile, [fail](bool, const TaskResult&) { fail(); });
        return;
      }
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
