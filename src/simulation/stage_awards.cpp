/*
 * Settles a finished life stage by turning its interaction counters and the life's flags into one
 * strength or weakness on the player's record. DecideStageFlag only reads; CheckStageAchievements
 * calls it, then clears the counters, stores the flag and hands the result to the HUD. Flags
 * stored by earlier stages feed the Teen decision and the free-life Elderly one, so stages have to
 * be settled in order.
 */
#include "simulation/stage_awards.hpp"

#include "lib/textos.hpp"

#include <string>

namespace sprigel {

namespace {

using F = StrengthsAndWeaknesses;

int CountHeld(F held, std::initializer_list<F> flags) {
  int count = 0;
  for (const F flag : flags) count += HasFlag(held, flag) ? 1 : 0;
  return count;
}

}  // namespace

// The division runs in floats and the cast drops the fraction: 2 good out of 3 gives 66, 1 out of
// 2 gives 50.
int GoodShare(const LifeData& life) {
  const int all = life.interactionsStageOk + life.interactionsStageKo + life.interactionsStageNeutral;
  if (all == 0) return 0;
  return static_cast<int>(static_cast<float>(life.interactionsStageOk) / static_cast<float>(all) * 100);
}

// Relies on the enum's numbering: a weakness placed at or below Satisfied would get the colour of
// a strength.
bool IsStrength(StrengthsAndWeaknesses flag) {
  return ToInt(flag) > 0 && ToInt(flag) <= ToInt(F::Satisfied);
}

StrengthsAndWeaknesses DecideStageFlag(Stages ended, const LifeData& life,
                                       const std::vector<ObjectiveData>* objectives) {
  // Without a player record no flag counts as held, so Teen ends in Confused and a free life in
  // Dissatisfied.
  const F held = life.zevovaData ? life.zevovaData->strengthsAndWeaknesses : F::None;
  const int all = life.interactionsStageOk + life.interactionsStageKo + life.interactionsStageNeutral;
  switch (ended) {
    case Stages::EarlyChildhood:
      return GoodShare(life) >= 50 ? F::Confident : F::Distrustful;
    case Stages::Childhood:
      return all < 3 ? F::SelfSufficient : F::Insecure;
    case Stages::LateChildhood:
      return GoodShare(life) >= 50 && !life.knownAndStrangersInteracted.empty() ? F::Courageous : F::Fearful;
    case Stages::PreTeen:
      return life.preTeenOrTeenFriend ? F::Productive : F::SelfConscious;
    case Stages::Teen:
      return CountHeld(held, {F::Confident, F::SelfSufficient, F::Courageous, F::Productive}) >= 3
                 ? F::Identity
                 : F::Confused;
    case Stages::Youth:
      return life.isSociable ? F::Sociable : F::Sullen;
    case Stages::Adulthood:
      return life.interactionsStageOk >= 3 ? F::Generous : F::Selfish;
    case Stages::Elderly: {
      bool satisfied = false;
      if (life.gameMode == GameMode::Mission) {
        // A null list fails, an empty one passes, and a single unachieved objective is enough to
        // fail.
        satisfied = objectives != nullptr;
        if (objectives != nullptr) {
          for (const auto& objective : *objectives) satisfied = satisfied && objective.isAchieved;
        }
      } else {
        satisfied = CountHeld(held, {F::Confident, F::SelfSufficient, F::Courageous, F::Productive,
                                     F::Identity, F::Sociable, F::Generous}) >= 4;
      }
      return satisfied ? F::Satisfied : F::Dissatisfied;
    }
  }
  return F::None;
}

StrengthsAndWeaknesses CheckStageAchievements(Stages ended, LifeData& life,
                                              const std::vector<ObjectiveData>* objectives,
                                              GameMenuEvents& hud, std::function<void()> onComplete) {
  // The decision reads the stage counters, so it has to come before the reset.
  const F flag = DecideStageFlag(ended, life, objectives);
  life.ResetInteractionsStage();
  if (life.zevovaData) life.zevovaData->strengthsAndWeaknesses |= flag;
  // The last stage shows no banner that could run the callback later, so it runs here, before
  // returning.
  if (ended == Stages::Elderly) {
    if (onComplete) onComplete();
    return flag;
  }
  // The flag's name completes both text keys, so a renamed flag needs matching texts.
  const std::string name(ToString(flag));
  hud.ShowBanner(Textos::getText("txt" + name), Textos::getText("txtMsg" + name), 0.5f, std::move(onComplete),
                 IsStrength(flag) ? kColorBannerOk : kColorBannerKo);
  return flag;
}

}  // namespace sprigel
