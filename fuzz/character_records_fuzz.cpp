// The records a life is made of (characters, pets, the ghost, missions, objectives, snapshots and
// items) from any text; the first byte picks the record.

#include "fuzz_support.hpp"

#include "data/character_data.hpp"
#include "data/collectable_item_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "data/pet_data.hpp"
#include "data/polaroid_data.hpp"
#include "data/zevova_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sprigel;
  if (size == 0) return 0;
  const std::string_view text = fuzz::AsText(data + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      fuzz::CheckRoundTrip<CharacterData>(text);
      break;
    case 1:
      fuzz::CheckRoundTrip<PetData>(text);
      break;
    case 2:
      fuzz::CheckRoundTrip<ZevovaData>(text);
      break;
    case 3:
      fuzz::CheckRoundTrip<MissionData>(text);
      break;
    case 4:
      fuzz::CheckRoundTrip<ObjectiveData>(text);
      break;
    case 5:
      fuzz::CheckRoundTrip<PolaroidData>(text);
      break;
    default:
      fuzz::CheckRoundTrip<CollectableItemData>(text);
      break;
  }
  return 0;
}
