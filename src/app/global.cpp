/*
 * Keeps the state shared by the whole process and passes its save, load and cipher calls on to one
 * current SaveFiles. That object is built on first need with default cipher settings and the
 * system clock, unless ConfigureSaves has already supplied others. Configuring again puts a new
 * object in its place and retires the old one, which lives on until ResetState.
 */
#include "app/global.hpp"

#include "data/json_fields.hpp"

#include <chrono>

namespace sprigel {

namespace {

std::int64_t SystemUnixTime() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool Global::Jsonpretty() {
  return JsonStyle::pretty;
}
void Global::SetJsonpretty(bool pretty) {
  JsonStyle::pretty = pretty;
}

void Global::SetServices(GlobalServices services) {
  services_ = std::move(services);
}

void Global::ConfigureSaves(SaveCipherSettings settings, SaveFiles::UnixClock unixClock) {
  // Load tasks still queued call back into the previous one: it stays alive.
  if (saves_) retiredSaves_.push_back(std::move(saves_));
  saves_ = std::make_unique<SaveFiles>(GameData, LifeData, saveFlags, SaveEnvelope(std::move(settings)),
                                       std::move(unixClock));
}

// The reference stays valid across a later ConfigureSaves, but then belongs to the retired object,
// so fetch it anew for each use.
SaveFiles& Global::Saves() {
  if (!saves_) ConfigureSaves(SaveCipherSettings{}, SystemUnixTime);
  return *saves_;
}

std::string Global::EncryptString(std::string_view data) {
  return Saves().EncryptString(data);
}
std::string Global::DecryptString(std::string_view data) {
  return Saves().DecryptString(data);
}
std::string Global::GetLcl() {
  return Saves().Envelope().GetLcl();
}
void Global::SaveData(SaveFiles::ResultCallback OnComplete) {
  Saves().SaveData(std::move(OnComplete));
}
void Global::LoadData(SaveFiles::ResultCallback OnComplete) {
  Saves().LoadData(std::move(OnComplete));
}
void Global::SaveLife(SaveFiles::BoolCallback OnComplete) {
  Saves().SaveLife(std::move(OnComplete));
}
void Global::LoadLife(SaveFiles::BoolCallback OnComplete) {
  Saves().LoadLife(std::move(OnComplete));
}

// Destroys the current and the retired SaveFiles alike, which is why no task may still call back
// into them. Clearing loadNoticeShown_ lets the kept-aside notice appear again.
void Global::ResetState() {
  saveFlags = EnvelopeFlags{};
  SetJsonpretty(false);
  GameData.reset();
  LifeData.reset();
  currentObjectives.reset();
  availableResolutions.clear();
  currentResolutionIndex = 0;
  firstInteractionOk = false;
  globalInitialized = false;
  services_ = GlobalServices{};
  saves_.reset();
  retiredSaves_.clear();
  loadNoticeShown_ = false;
}

}  // namespace sprigel
