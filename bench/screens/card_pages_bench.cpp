// The game-over card's two extra pages built over a full life, as the card does when it opens: the
// journal's drawings rasterised, the journal page of a capped journal (120 moments, told by its start
// and end), and the family page of a large family (two parents, a brother, a partner, twelve children
// and two pets, with plain badges).

#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/card_family_page.hpp"
#include "screens/card_journal_page.hpp"
#include "screens/journal_icons.hpp"
#include "simulation/life_journal.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace sprigel;

LifeData FullLife() {
  LifeData life;
  life.zevovaData = std::make_unique<ZevovaData>();
  life.zevovaData->name = "Pip";
  life.timeYears = 90;
  auto add = [&life](RelationshipType relation, int i) {
    auto turnip = std::make_unique<ZevovaData>();
    turnip->name = "Kin" + std::to_string(i);
    turnip->relationshipType = relation;
    turnip->ageYears = static_cast<float>(i);
    turnip->died = i % 3 == 0;
    life.zevovaList.push_back(std::move(turnip));
  };
  add(RelationshipType::Parent, 1);
  add(RelationshipType::Parent, 2);
  add(RelationshipType::Brother, 3);
  add(RelationshipType::Partner, 4);
  for (int i = 0; i < 12; ++i) add(RelationshipType::Son, 10 + i);
  for (int i = 0; i < 2; ++i) {
    auto pet = std::make_unique<PetData>();
    pet->name = "Pet" + std::to_string(i);
    pet->relationshipType = RelationshipTypePet::Pet;
    life.zevovaList.push_back(std::move(pet));
  }
  for (int i = 0; i < 200; ++i) {
    life.zevovaData->ageYears = static_cast<float>(i) / 3;
    NoteInJournal(life, JournalKind::Child, "Kid" + std::to_string(i));
  }
  return life;
}

struct Card {
  engine::EngineContext engine;
  engine::EngineLoop loop{engine};
  engine::GameObject& canvas = engine.CreateGameObject("Canvas");
  Card() {
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::EnsureRectTransform(canvas);
  }
};

void BM_JournalIcons(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(JournalIcons());
}

void BM_CardPages(benchmark::State& state) {
  Card card;
  const LifeData life = FullLife();
  const auto icons = JournalIcons();
  for (auto _ : state) {
    engine::GameObject& page = card.engine.CreateGameObject("page", &card.canvas.transform());
    card_widgets::PageLines lines;
    if (state.range(0) == 0) {
      BuildJournalPage(page, life, {}, icons, lines);
    } else {
      BuildFamilyPage(page, life, {}, lines);
    }
    benchmark::DoNotOptimize(lines.size());
    card.engine.Destroy(page);
    card.loop.Step(1.0 / 60.0, false);
  }
}

}  // namespace

BENCHMARK(BM_JournalIcons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardPages)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
