#pragma once

// The process-wide state: the save-encoding flags, the game and life records, the objectives of
// the mission being lived, the screen resolutions, the language codes and a few run flags; and
// the start-up load with its error dialogs. Main thread only.

#include "screens/error_dialog_host.hpp"
#include "app/resolution.hpp"
#include "app/system_language.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/objective_data.hpp"
#include "port/save_cipher_settings.hpp"
#include "port/save_envelope.hpp"
#include "port/save_files.hpp"
#include "port/task_result.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel {

// What start-up asks of the device. Each may be left empty: then no resolutions are listed, the
// language comes from the environment's locale, and an error is only logged and answered "btOk".
struct GlobalServices {
  std::function<std::vector<Resolution>()> reportedResolutions;
  std::function<Resolution()> currentResolution;
  std::function<SystemLanguage()> systemLanguage;
  ErrorDialogHost* dialogs = nullptr;
};

class Global {
 public:
  using Action = std::function<void()>;
  using AnswerCallback = std::function<void(const std::string&)>;

  static inline EnvelopeFlags saveFlags;
  static inline bool& Encrypt = saveFlags.Encrypt;
  static inline bool& Compress = saveFlags.Compress;
  // The "pretty" flag every record's JSON printing uses; false gives compact JSON.
  static bool Jsonpretty();
  static void SetJsonpretty(bool pretty);
  static inline std::unique_ptr<::sprigel::GameData> GameData;
  static inline std::unique_ptr<::sprigel::LifeData> LifeData;
  static inline std::optional<std::vector<ObjectiveData>> currentObjectives;
  static inline std::vector<Resolution> availableResolutions;
  static inline std::int32_t currentResolutionIndex = 0;
  static constexpr std::array<std::string_view, 10> availableLangs = {"en", "es", "it", "pt", "fr",
                                                                      "de", "cn", "jp", "ca", "ru"};
  static inline bool firstInteractionOk = false;
  static inline bool globalInitialized = false;

  static constexpr float kLoaderFadeSeconds = 0.4f;
  // The table used when the record's language has none.
  static constexpr const char* kFallbackLang = "en";

  // Wiring done once by the application root before InitGlobals.
  static void SetServices(GlobalServices services);
  // The cipher values (read from the settings file at start-up) and the clock that names kept
  // unreadable files. Without a call the built-in values and the system clock serve.
  static void ConfigureSaves(SaveCipherSettings settings, SaveFiles::UnixClock unixClock);

  static void InitGlobals(Action onComplete);
  static void DoLoadData(Action onComplete);
  static void HandleDoLoadDataError(const TaskResult& result, Action onComplete);
  // The OK/KO pop-up with `message` and the two captions; an empty `kobutton` hides the second
  // button. `onComplete` receives "btOk" or "btKo".
  static void ShowError(const std::string& message, AnswerCallback onComplete, const std::string& okButton,
                        const std::string& kobutton);
  static std::string CheckLang();
  static void ResetTexts();

  static std::string EncryptString(std::string_view data);
  static std::string DecryptString(std::string_view data);
  static std::string GetLcl();
  static void SaveData(SaveFiles::ResultCallback OnComplete = nullptr);
  static void LoadData(SaveFiles::ResultCallback OnComplete);
  static void SaveLife(SaveFiles::BoolCallback OnComplete = nullptr);
  static void LoadLife(SaveFiles::BoolCallback OnComplete);

  // Every field back to its initial value and the wiring dropped (tests). No file task of the
  // saves may be queued then.
  static void ResetState();

 private:
  static SaveFiles& Saves();

  static inline GlobalServices services_;
  static inline std::unique_ptr<SaveFiles> saves_;
  static inline std::vector<std::unique_ptr<SaveFiles>> retiredSaves_;
};

}  // namespace sprigel
