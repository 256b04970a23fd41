/*
 * Looks up achievement entries by their enum value and builds a default list from the enum.
 */
#include "port/achievements_so.hpp"

namespace sprigel {

// The pointer refers into the vector, so it must not be kept across changes to the list.
const AchievementElement* AchievementsSO::Find(Achievements achievement) const {
  for (const AchievementElement& element : achievements) {
    if (element.achievement == achievement) return &element;
  }
  return nullptr;
}

AchievementsSO AchievementsSO::Default() {
  AchievementsSO so;
  for (Achievements a : EnumTraits<Achievements>::values) {
    AchievementElement element;
    element.achievement = a;
    element.IdStandalone = std::string(ToString(a));
    so.achievements.push_back(element);
  }
  return so;
}

}  // namespace sprigel
