/*
 * Makes rivals draw a new relationship when a turnip enters one they already share with it.
 * RivalDraws picks the table for that relationship, and each qualifying rival takes one entry from
 * it. The rival's record is updated in place, while the returned list tells the caller who drew
 * what and how to react.
 */
#include "simulation/relationship_rivals.hpp"

#include <array>

namespace sprigel {

namespace {
using R = RelationshipType;
// Repeated entries weight the draw: three of the seven let a partner stay one.
constexpr std::array kPartnerDraws{R::Enemies, R::Known,   R::Friends, R::Romantic,
                                   R::Partner, R::Partner, R::Partner};
constexpr std::array kRomanticDraws{R::Enemies,  R::Known,    R::Friends, R::Romantic,
                                    R::Romantic, R::Romantic, R::Romantic};
// BestFriends is absent, so a rival best friend always loses that standing.
constexpr std::array kBestFriendDraws{R::Friends, R::Known, R::Enemies};

std::optional<Reactions> ReactionTo(RelationshipType relation) {
  switch (relation) {
    case R::Friends:
      return Reactions::Neutral;
    case R::Known:
      return Reactions::Sad;
    case R::Enemies:
      return Reactions::Anger;
    default:
      return std::nullopt;
  }
}
}  // namespace

std::span<const RelationshipType> RivalDraws(RelationshipType newRelation) {
  switch (newRelation) {
    case R::Partner:
      return kPartnerDraws;
    case R::Romantic:
      return kRomanticDraws;
    case R::BestFriends:
      return kBestFriendDraws;
    default:
      return {};
  }
}

std::vector<RivalChange> CheckOtherZevovaWithSameRelation(const ZevovaData& turnip,
                                                          std::span<ZevovaData* const> rivals,
                                                          RandomSource& random) {
  std::vector<RivalChange> changes;
  const auto draws = RivalDraws(turnip.relationshipType);
  if (draws.empty()) return changes;
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    ZevovaData* rival = rivals[i];
    // The null test must come first, and the address test keeps the turnip from drawing against
    // itself.
    if (rival == nullptr || rival == &turnip || !rival->canMove || rival->died) continue;
    if (rival->characterType != CharacterType::NpcTurnip ||
        rival->relationshipType != turnip.relationshipType)
      continue;
    // A number is drawn only for rivals that pass the filters, so list order decides who gets
    // which draw.
    const RelationshipType drawn =
        draws[static_cast<std::size_t>(random.Range(0, static_cast<int>(draws.size())))];
    // Happy stands only if the relationship is kept; a changed one replaces it below, and a
    // belonging of 60 drops to 30.
    RivalChange change{i, drawn, Reactions::Happy};
    if (drawn != rival->relationshipType) {
      rival->relationshipType = drawn;
      rival->belonging *= 0.5f;
      rival->intimacy *= 0.5f;
      rival->physicalContact *= 0.5f;
      change.reaction = ReactionTo(drawn);
    }
    changes.push_back(change);
  }
  return changes;
}

}  // namespace sprigel
