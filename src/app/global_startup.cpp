// Global: the start-up load, the language of a first run and the error dialogs.

#include "app/global.hpp"
#include "lib/textos.hpp"
#include "port/porting.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace sprigel {

namespace {

std::string ErrorName(const TaskResult& result) {
  return std::string(ToString(result.ErrorCode));
}

// What went wrong, as the system says it; the code's name when the port gave no text.
std::string Reason(const TaskResult& result) {
  return result.ErrorString.empty() ? ErrorName(result) : result.ErrorString;
}

// Empty when there is no port layer; the messages then name no folder.
std::string SaveFolder() {
  Porting* porting = Porting::Instance();
  return porting == nullptr ? std::string() : porting->currentPorting().saveDataDir();
}

// Without a port layer the folder counts as mounted, so the error handling does not take its
// no-home-folder path.
SaveFolderState FolderState() {
  Porting* porting = Porting::Instance();
  return porting == nullptr ? SaveFolderState::Mounted : porting->currentPorting().saveFolderState();
}

}  // namespace

// Lists the screen sizes, then starts the load. The flag is set before the load begins, so it
// means "started": a second call runs its callback at once without waiting for the first load.
void Global::InitGlobals(Action onComplete) {
  if (globalInitialized) {
    if (onComplete) onComplete();
    return;
  }
  globalInitialized = true;
  availableResolutions.clear();
  const std::vector<Resolution> reported =
      services_.reportedResolutions ? services_.reportedResolutions() : std::vector<Resolution>{};
  // Calling an empty std::function throws, so a missing service becomes an empty optional and the
  // current index stays as it was.
  const std::optional<Resolution> current =
      services_.currentResolution ? std::optional<Resolution>(services_.currentResolution()) : std::nullopt;
  for (const Resolution& resolution : reported) {
    bool listed = false;
    for (const Resolution& entry : availableResolutions) {
      // Only width and height count as the same entry: of two reported modes of 1920x1080, the
      // first is kept and the second skipped.
      if (entry.width == resolution.width && entry.height == resolution.height) {
        listed = true;
        break;
      }
    }
    if (listed) continue;
    availableResolutions.push_back(resolution);
    if (current && resolution == *current) {
      currentResolutionIndex = static_cast<std::int32_t>(availableResolutions.size() - 1);
    }
  }
  DoLoadData(std::move(onComplete));
}

// An empty language marks a first run: the language is chosen, its texts are loaded and the record
// is saved before onComplete runs. A failed load or save goes to HandleDoLoadDataError, which may
// start this method again.
void Global::DoLoadData(Action onComplete) {
  LoadData([onComplete](const TaskResult& loaded) {
    if (!loaded.Status) {
      spdlog::error("[Global] - InitGlobals - Error Loading Data");
      HandleDoLoadDataError(loaded, onComplete);
      return;
    }
    // A load can succeed and still leave no record in memory; the code below needs one.
    if (!GameData) GameData = std::make_unique<::sprigel::GameData>();
    if (GameData->lang.empty()) {
      spdlog::info("[Global] - InitGlobals - Checking lang");
      GameData->lang = CheckLang();
      // The texts are loaded before the save, so that if it fails the error dialog already reads
      // in the chosen language.
      ResetTexts();
      SaveData([onComplete](const TaskResult& saved) {
        if (!saved.Status) {
          spdlog::error("[Global] - InitGlobals - Error Saving Data");
          HandleDoLoadDataError(saved, onComplete);
          return;
        }
        ResetTexts();
        if (onComplete) onComplete();
      });
      // The save's callback finishes the start-up from here; falling through would run onComplete
      // a second time.
      return;
    }
    ResetTexts();
    if (onComplete) onComplete();
  });
}

// The checks go from the most final to the most general: no home folder, then a stored record that
// cannot be read, then the error code. Each path leads to a dialog whose answer either loads again
// or goes on without a successful save.
void Global::HandleDoLoadDataError(const TaskResult& result, Action onComplete) {
  spdlog::error("[HandleDoLoadDataError] - {}, {}", ErrorName(result), result.ErrorString);
  // Resets the save storage, then runs the whole load again.
  auto resetAndRetry = [onComplete] {
    Porting* porting = Porting::Instance();
    if (porting == nullptr) {
      spdlog::error("Error reseting FS -> no port layer");
      DoLoadData(onComplete);
      return;
    }
    porting->ResetFileSystem([onComplete](const TaskResult& reset) {
      // A failed reset is only logged: the load that follows runs either way and reports its own
      // error.
      if (!reset.Status) spdlog::error("Error reseting FS -> {}, {}", ErrorName(reset), reset.ErrorString);
      DoLoadData(onComplete);
    });
  };
  const std::string playUnsaved = Textos::getText("txtPlayWithoutSaving");

  if (FolderState() == SaveFolderState::NoHomeFolder) {
    // Nowhere to save: trying again cannot help.
    ShowError(
        Textos::getText("txtErrorNoHomeFolder"),
        [onComplete](const std::string&) { PlayWithoutSaving(SavesAfter::Stop, onComplete); }, playUnsaved,
        "");
    return;
  }
  auto retryLoad = [onComplete] { DoLoadData(onComplete); };
  // This comes before the error code is looked at, because the codes below can offer a reset of
  // the storage or leave saving on, and neither may happen to a record that could not be read.
  if (Saves().LastLoad().record == StoredRecord::Unreadable) {
    // The stored record is there but may not be read: it is never written over.
    const Textos::Params params{{"folder", SaveFolder()}, {"error", Reason(result)}};
    AskRetryOrPlayOn(Textos::getText("txtErrorFsCannotRead", params), Textos::getText("txtTryAgain"),
                     playUnsaved, retryLoad, SavesAfter::Stop, onComplete);
    return;
  }
  switch (result.ErrorCode) {
    case ErrorCode::FS_CORRUPTED:
      // The first button does more than close the dialog here: it resets the save storage and then
      // loads again.
      AskRetryOrPlayOn(Textos::getText("txtErrorFsCorrupted"), Textos::getText("txtOk"), playUnsaved,
                       resetAndRetry, SavesAfter::KeepTrying, onComplete);
      return;
    case ErrorCode::FS_NO_SPACE:
      AskRetryOrPlayOn(Textos::getText("txtErrorFsNoSpace"), Textos::getText("txtOk"),
                       Textos::getText("txtCancel"), resetAndRetry, SavesAfter::KeepTrying, onComplete);
      return;
    default: {
      // Every other code, NONE included: where and why.
      const Textos::Params params{{"folder", SaveFolder()}, {"error", Reason(result)}};
      AskRetryOrPlayOn(Textos::getText("txtErrorFsCannotSave", params), Textos::getText("txtTryAgain"),
                       playUnsaved, retryLoad, SavesAfter::KeepTrying, onComplete);
      return;
    }
  }
}

// Only "btOk" retries; any other answer plays on. The retry and the callback are moved into the
// closure because the answer may come long after this call has returned.
void Global::AskRetryOrPlayOn(const std::string& message, const std::string& retryCaption,
                              const std::string& playOnCaption, Action retry, SavesAfter after,
                              Action onComplete) {
  ShowError(
      message,
      [retry = std::move(retry), after, onComplete = std::move(onComplete)](const std::string& answer) {
        if (answer == "btOk") {
          retry();
        } else {
          PlayWithoutSaving(after, onComplete);
        }
      },
      retryCaption, playOnCaption);
}

void Global::PlayWithoutSaving(SavesAfter after, const Action& onComplete) {
  // With KeepTrying nothing is switched off, so later saves are still attempted; Stop ends saving
  // before play goes on.
  if (after == SavesAfter::Stop) Saves().StopSaving();
  // Start-up goes on with the record in memory, unsaved; a first run still gets its language.
  if (!GameData) GameData = std::make_unique<::sprigel::GameData>();
  if (GameData->lang.empty()) {
    GameData->lang = CheckLang();
    ResetTexts();
  }
  if (onComplete) onComplete();
}

// Tells the player once that a stored record was set aside and under which name. The flag is set
// before the dialog opens, so a second call in the meantime goes straight to its callback.
void Global::ShowLoadNotices(Action onComplete) {
  const LoadReport& report = Saves().LastLoad();
  if (report.record != StoredRecord::KeptAside || loadNoticeShown_) {
    if (onComplete) onComplete();
    return;
  }
  loadNoticeShown_ = true;
  // With an empty save folder the joined path is just the kept file's name.
  const std::string kept = (std::filesystem::path(SaveFolder()) / report.keptAs).string();
  ShowError(
      Textos::getText("txtNoticeSaveKeptAside", {{"file", kept}}),
      [onComplete](const std::string&) {
        if (onComplete) onComplete();
      },
      Textos::getText("txtOk"), "");
}

// The steps are chained through callbacks: hide the loader, show the pop-up, bring the loader back
// if it was up, and only then hand over the answer. The closures copy the strings because the
// references may be gone by then, but they hold the dialog host as a plain pointer, so it must
// outlive the dialog.
void Global::ShowError(const std::string& message, AnswerCallback onComplete, const std::string& okButton,
                       const std::string& kobutton) {
  ErrorDialogHost* dialogs = services_.dialogs;
  if (dialogs == nullptr) {
    spdlog::error("[Global] - ShowError with no screen to show it: {}", message);
    // With no screen, the caller carries on as if the first button had been pressed.
    if (onComplete) onComplete("btOk");
    return;
  }
  // Read before HideLoader, since afterwards the loader's earlier state could no longer be told.
  const bool loaderWasShown = dialogs->IsLoaderShown();
  dialogs->HideLoader(kLoaderFadeSeconds, [dialogs, loaderWasShown, message, okButton, kobutton, onComplete] {
    dialogs->ShowPopupOkKo({message, okButton, kobutton},
                           [dialogs, loaderWasShown, onComplete](const std::string& answer) {
                             if (!loaderWasShown) {
                               if (onComplete) onComplete(answer);
                               return;
                             }
                             dialogs->ShowLoader(1.0f, kLoaderFadeSeconds, [onComplete, answer] {
                               if (onComplete) onComplete(answer);
                             });
                           });
  });
}

// The result is only returned; storing it in the record is left to the caller.
std::string Global::CheckLang() {
  spdlog::info("[Global] - CheckLang");
  const SystemLanguage language =
      services_.systemLanguage ? services_.systemLanguage() : SystemLanguageFromEnvironment();
  return LangCodeFor(language);
}

// Loads the table for the record's language, so "es" asks for "Texts/texts-es". Call it again
// after each change of GameData->lang, as nothing here follows the field by itself.
void Global::ResetTexts() {
  spdlog::info("[Global] - ResetTexts");
  const std::string lang = GameData ? GameData->lang : std::string();
  Textos::init(lang, "Texts/texts-" + lang);
  // A language whose table has not shipped yet reads in English rather than in bare keys; the
  // record keeps its language for when the table comes.
  if (!Textos::IsLoaded() && lang != kFallbackLang) {
    spdlog::warn("[Global] - ResetTexts - no texts for {}, using {}", lang, kFallbackLang);
    Textos::init(kFallbackLang, std::string("Texts/texts-") + kFallbackLang);
  }
}

}  // namespace sprigel
