// The records a life is made of (characters, the turnips and pets among them, missions, objectives,
// snapshots and items) from any text; the first byte picks the record.

#include "fuzz_support.hpp"

#include "data/character_data.hpp"
#include "data/collectable_item_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "data/pet_data.hpp"
#include "data/polaroid_data.hpp"
#include "data/zevova_data.hpp"

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sprigel;
  // In the order of the selector byte's values.
  static constexpr void (*kRecords[])(std::string_view) = {
      &fuzz::CheckRoundTrip<CharacterData>,      &fuzz::CheckRoundTrip<PetData>,
      &fuzz::CheckRoundTrip<ZevovaData>,         &fuzz::CheckRoundTrip<MissionData>,
      &fuzz::CheckRoundTrip<ObjectiveData>,      &fuzz::CheckRoundTrip<PolaroidData>,
      &fuzz::CheckRoundTrip<CollectableItemData>};
  if (size == 0) return 0;
  kRecords[data[0] % std::size(kRecords)](fuzz::AsText(data + 1, size - 1));
  return 0;
}
