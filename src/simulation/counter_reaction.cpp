/*
 * Settles what the player's answer to a failed interaction or to a grave does to the bars and life
 * expectancies. Arm records the partner and both sides' changes, OnPartnerReactionEnds opens the
 * panel, and Apply acts on the answer and forgets the state. The partner pointer outlives the
 * flag: once the panel is open it alone keeps Pending true and tells Apply to choose the partner
 * over a grave.
 */
#include "simulation/counter_reaction.hpp"

#include "data/constants.hpp"
#include "simulation/grave_rules.hpp"
#include "simulation/turnip_life.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

void AddChanges(CharacterData& data, const BarChanges& changes, float factor) {
  data.ChangeBelonging(changes.belonging * factor);
  data.ChangeIntimacy(changes.intimacy * factor);
  data.ChangePhysicalContact(changes.physicalContact * factor);
}

// Writes a single bar and leaves the others as they were; a kind outside the three cases stores
// nothing, so undoing it later changes no bar.
void Store(BarChanges& changes, InteractionType kind, float value) {
  switch (kind) {
    case InteractionType::PhysicalContact:
      changes.physicalContact = value;
      break;
    case InteractionType::Intimacy:
      changes.intimacy = value;
      break;
    case InteractionType::Belonging:
      changes.belonging = value;
      break;
    default:
      break;
  }
}

}  // namespace

void CounterReactions::StoreChanges(InteractionType kind, float selfChange, float otherChange) {
  // Both records are zeroed first because Store fills one field; otherwise a bar from an earlier
  // interaction would be undone along with this one.
  _self = {};
  _other = {};
  Store(_self, kind, selfChange);
  Store(_other, kind, otherChange);
}

void CounterReactions::Arm(TurnipLife& partner, InteractionType kind, float selfChange, float otherChange) {
  StoreChanges(kind, selfChange, otherChange);
  _checkCounterReaction = true;
  _zevovaCounterReaction = &partner;
}

void CounterReactions::Clear() {
  _checkCounterReaction = false;
  _zevovaCounterReaction = nullptr;
  _self = {};
  _other = {};
}

void CounterReactions::Cancel(GameMenuEvents& hud) {
  hud.HideCounterReactionPanel(false);
  Clear();
}

bool CounterReactions::OnPartnerReactionEnds(GameMenuEvents& hud) {
  if (!_checkCounterReaction) return false;
  _checkCounterReaction = false;
  hud.ShowCounterReactionPanel(false, nullptr);
  return true;
}

CounterReactionOutcome CounterReactions::Apply(CounterReaction cr, LifeContext& ctx,
                                               CharacterData*& visitingGrave) {
  spdlog::debug("OnCounterReactionAnimationEnds ->{}", ToString(cr));
  CounterReactionOutcome out;
  auto& player = ctx.player;
  if (_zevovaCounterReaction != nullptr) {
    out.withPartner = true;
    auto& partner = _zevovaCounterReaction->Data();
    if (cr == CounterReaction::Sorry) {
      // A factor of -1 reverses the interaction: a stored -10 is passed back as +10, on both
      // sides.
      AddChanges(player, _self, -1);
      AddChanges(partner, _other, -1);
    } else if (cr == CounterReaction::Offend) {
      player.lifeExpectancy -= 3;
      // A factor of -2 goes past undoing: a stored -10 is passed back as +20. The partner's stored
      // changes are not reversed here.
      AddChanges(player, _self, -2);
      if (Constants::IsFamily(partner.relationshipType)) {
        partner.lifeExpectancy -= 20;
        // Takes half of what the bar holds now, so a belonging of 60 is changed by -30.
        partner.ChangeBelonging(-partner.belonging * 0.5f);
        partner.ChangeIntimacy(-partner.intimacy * 0.5f);
        partner.ChangePhysicalContact(-partner.physicalContact * 0.5f);
      } else {
        out.partnerRung =
            _zevovaCounterReaction->SetNextRelationshipProgressBar(RelationshipType::Enemies, ctx);
      }
    }
  } else if (visitingGrave != nullptr) {
    out.atGrave = true;
    visitingGrave->graveVisited = true;
    out.graveLoss = GraveLoss(*visitingGrave, cr);
    player.ChangeBelonging(-out.graveLoss);
    player.ChangeIntimacy(-out.graveLoss);
    player.ChangePhysicalContact(-out.graveLoss);
    // Clears the caller's own pointer through the reference, which ends the visit; the record must
    // not be read through it afterwards.
    visitingGrave = nullptr;
  } else {
    spdlog::warn("Counter reaction but no scandi or grave!!!!!!!!");
  }
  // Runs for every answer, including those that changed nothing, and only after the partner's last
  // use above.
  Clear();
  ctx.hud.EnableButtons();
  ctx.hud.HideOthersBarsDelayed(0.5f, nullptr);
  return out;
}

}  // namespace sprigel
