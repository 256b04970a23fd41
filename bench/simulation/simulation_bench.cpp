// The rules' cost per frame for a full cast (speed reviews, speed and moves, points lost with time,
// ageing with mood and bars, the clock and the scenery), the success chances the HUD shows, and a whole
// free life of rules with a runner that taps forward until the player dies of age.

#include "null_game_menu.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "lib/random.hpp"
#include "simulation/interaction_chance.hpp"
#include "simulation/interaction_flow.hpp"
#include "simulation/life_clock.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/npc_speed_review.hpp"
#include "simulation/pet_life.hpp"
#include "simulation/population.hpp"
#include "simulation/scenario_blocks.hpp"
#include "simulation/turnip_life.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace sprigel {
namespace {

// The step is fixed rather than measured, so the number of frames in a life depends on the rules
// and the seed, not on the machine's speed.
constexpr float kDt = 1.0f / 60;

// One NPC on stage: its record, rules and movement state.
struct Actor {
  // Points at a record owned by the life's list, which must outlive the actor. Join sets exactly
  // one of turnip and pet, and later code tests them for null to tell the two kinds apart.
  CharacterData* data = nullptr;
  std::unique_ptr<TurnipLife> turnip;
  std::unique_ptr<PetLife> pet;
  NpcSpeedReview review;
  float x = 0;
  float speed = 0;
};

// A stage with the player and its cast, stepped like the engine steps a frame.
class Stage {
 public:
  // All three random sources are seeded before the life is created, so that equal seeds give equal
  // lives. The player's rules and the context come after CreateLife because they are built from
  // the player record it provides.
  explicit Stage(std::uint64_t seed) : _random(seed) {
    Random::setSeed(static_cast<std::int64_t>(seed));
    RandomSource::Engine().Seed(seed);
    _life.CreateLife(GameMode::FreeLife, nullptr, _game);
    _player = _life.zevovaData.get();
    _player->born = true;
    _player->canMove = true;
    _playerLife = std::make_unique<TurnipLife>(*_player, true);
    _ctx = std::make_unique<LifeContext>(LifeContext{*_player, _life, _hud});
    _ctx->random = &_random;
    _ctx->life = &_life;
    _blocks.Place(_life.scenarioX);
    _flow.SetPlayer(_playerLife.get());
    // Records that are not active yet get no actor here; they join later through ActivateDue in
    // Scroll, or all at once through ActivateAll.
    for (auto& record : _life.zevovaList) {
      if (record->active) Join(*record);
    }
  }

  // Everyone of the life on stage at once, topped up with strangers to `count` characters.
  void ActivateAll(std::size_t count) {
    while (_life.zevovaList.size() < count) {
      _life.AddZevova(0, RelationshipType::Strangers, 5, 80, false,
                      static_cast<float>(_life.zevovaList.size()), Hats::NO_HAT);
    }
    for (auto& record : _life.zevovaList) {
      // Active records already have an actor from the constructor or from Scroll. Joining them
      // again would move and age the same record twice per frame.
      if (!record->active) {
        record->active = true;
        Join(*record);
      }
    }
  }

  // Counts everyone who has joined, the dead included: they are skipped each frame but never
  // removed from the vector.
  std::size_t CastSize() const { return _cast.size(); }

  // One frame; false once the player has died.
  bool Frame() {
    if (_player->died) return false;
    // The player: a tap every half second keeps it running.
    _sinceTap += kDt;
    PlayerWalkInput input;
    // _sinceTap starts at 1, so the very first frame already counts as a tap. On a tap frame the
    // timer is cleared before it is handed over, so the input reports 0 seconds since the last
    // press.
    input.walkOnce = _sinceTap >= 0.5f;
    if (input.walkOnce) _sinceTap = 0;
    input.secondsSinceLastPress = _sinceTap;
    const auto caps = SpeedCapsForAge(_player->ageYears);
    _playerSpeed = PlayerSpeed(_playerSpeed, input, caps, 2, 0.5f, kDt);
    // The step is split into a new player position and an amount of scrolling. Only scrolling
    // moves the life clock, so no one ages in a frame whose scroll is zero.
    const auto split = SplitWalk(_playerX, 0, _playerSpeed * kDt);
    _playerX = split.x;
    if (split.scroll > 0) Scroll(split.scroll);

    // The cast: speed reviews, speeds, moves and points lost with time.
    _crowd.resize(_cast.size());
    // The snapshot is completed before anyone moves, so each review sees the whole crowd as it
    // stood at the same moment, whatever the order of the loop below. It is sized after Scroll,
    // which may have added actors, and its indices match _cast, which is what makes self = i
    // valid.
    for (std::size_t i = 0; i < _cast.size(); ++i) {
      _crowd[i] = {_cast[i].x, _cast[i].review.TargetSpeedNpc(), _cast[i].data->died};
    }
    for (std::size_t i = 0; i < _cast.size(); ++i) {
      Actor& a = _cast[i];
      if (a.data->died) continue;
      const auto npcCaps = SpeedCapsForAge(a.data->ageYears);
      NpcReviewInput in;
      in.dt = kDt;
      in.canMove = a.data->canMove;
      in.ownX = a.x;
      in.playerX = _playerX;
      in.playerSpeed = _playerSpeed;
      in.belonging = a.data->belonging;
      in.pet = a.pet != nullptr;
      // The cast to PetData is sound because Join creates a PetLife only after a dynamic_cast has
      // shown the record to be a PetData.
      in.spread = a.pet ? PetSpread(static_cast<PetData*>(a.data)->relationshipType)
                        : NpcSpread(a.turnip->Data().relationshipType);
      in.enemy = a.turnip && a.turnip->Data().relationshipType == RelationshipType::Enemies;
      in.maxSpeedWalk = npcCaps.maxSpeedWalk;
      in.list = _crowd;
      in.self = i;
      a.review.Update(in, _random);
      a.speed =
          NpcSpeedTowardsTarget(a.speed, a.review.TargetSpeedNpc(), npcCaps.maxSpeed, false, 2, 0.5f, kDt);
      a.x += a.speed * kDt;
      if (a.turnip && a.data->canMove) a.turnip->CheckRemoveRelationshipProgressPointsByTime(*_ctx);
    }
    // Every two seconds the runner plays the kind with the best chance with someone on screen.
    if (_frames % 120 == 0) Interact();
    ++_frames;
    return true;
  }

  long Frames() const { return _frames; }
  float Years() const { return _player->ageYears; }

 private:
  // Changes the record as well as the cast: it is marked born and free to move. Anything that is
  // not a PetData is taken to be a ZevovaData without a check. The position turns from life to
  // stage coordinates, so posX 30 at distance 12 gives x = 18.
  void Join(CharacterData& record) {
    Actor actor;
    actor.data = &record;
    record.born = true;
    record.canMove = true;
    if (auto* pet = dynamic_cast<PetData*>(&record)) {
      actor.pet = std::make_unique<PetLife>(*pet);
    } else {
      actor.turnip = std::make_unique<TurnipLife>(static_cast<ZevovaData&>(record), false);
    }
    actor.x = record.posX - _life.distance;
    _cast.push_back(std::move(actor));
  }

  void Interact() {
    // Takes turns through the cast: the search starts at _next, tries each actor at most once and
    // passes over the dead and those beyond 9.6 units either side. With ten actors and _next at 5,
    // choosing actor 7 (n = 2) sets _next to 8. An empty cast never enters the loop, so the modulo
    // cannot divide by zero.
    for (std::size_t n = 0; n < _cast.size(); ++n) {
      Actor& a = _cast[(_next + n) % _cast.size()];
      if (a.data->died || a.x < -9.6f || a.x > 9.6f) continue;
      _next = (_next + n + 1) % _cast.size();
      InteractionType best = InteractionType::PhysicalContact;
      // Starting below zero lets a kind with a chance of 0 still be chosen. On a tie the kind
      // listed first stays, because the comparison is strict.
      int bestChance = -1;
      for (auto kind :
           {InteractionType::PhysicalContact, InteractionType::Intimacy, InteractionType::Belonging}) {
        const int chance = GetPercentPossibilityOfGoodInteraction(*_player, *a.data, kind, _ctx->season);
        if (chance > bestChance) {
          bestChance = chance;
          best = kind;
        }
      }
      const InteractionPartner partner{a.turnip.get(), a.pet.get()};
      // The steps that would be spread over animations run back to back within one frame, in the
      // order the flow needs: prepare, player's end, partner's reaction and, if that asks for one,
      // a counter reaction, which is always Sorry.
      _flow.PrepareInteraction(partner, best, _playerX, a.x, *_ctx);
      bool first = false;
      _flow.OnPlayerInteractionEnds(*_ctx, first);
      if (_flow.OnOtherReactionEnds(*a.data, _hud))
        _flow.OnCounterReactionAnimationEnds(CounterReaction::Sorry, *_ctx);
      // Hands and leash are let go at once, so the next turn does not begin with someone still
      // held from this one.
      if (_playerLife->WalkingHandInHand()) _playerLife->WalkOutHand(*_ctx);
      if (a.turnip) a.turnip->WalkOutHand(*_ctx);
      if (a.pet) a.pet->SetOnLeash(false);
      ++_interactions;
      return;
    }
  }

  void Scroll(float amount) {
    const float dt =
        _clock.MoveScrolls(amount, _player->ageYears, _player->hat, _life.timeYears, _life.distance);
    // The context holds its own copies of time, season and weather. They are refreshed before the
    // UpdateTime calls that receive it, or the characters would age under the previous frame's
    // values.
    _ctx->timeYears = _life.timeYears;
    _ctx->season = _clock.CurrentSeason();
    _ctx->raining = _clock.IsRaining();
    _ctx->snowing = _clock.IsSnowing();
    // A death only sets the flag. The current frame still runs to its end, and the next call to
    // Frame returns false.
    if (_playerLife->UpdateTime(dt, *_ctx).dies) _player->died = true;
    for (Actor& a : _cast) {
      if (a.data->died) continue;
      const bool dies = a.turnip ? a.turnip->UpdateTime(dt, *_ctx).dies : a.pet->UpdateTime(dt, *_ctx);
      if (dies) a.data->died = true;
      a.x -= amount;
    }
    _blocks.MoveScenario(amount);
    // Runs after the loop over _cast because Join appends to that vector, and growing it inside
    // the loop could invalidate the loop's references.
    ActivateDue(_life.zevovaList, _life.timeYears, [this](CharacterData& record) { Join(record); });
  }

  GameData _game;
  // Declared ahead of the members that point into it (_playerLife, _ctx, _cast), so it is
  // destroyed after them.
  LifeData _life;
  ZevovaData* _player = nullptr;
  std::unique_ptr<TurnipLife> _playerLife;
  bench::NullGameMenu _hud;
  RandomSource _random;
  std::unique_ptr<LifeContext> _ctx;
  LifeClock _clock;
  ScenarioBlocks _blocks;
  std::vector<Actor> _cast;
  std::vector<CrowdNeighbour> _crowd;
  float _playerX = -4;
  float _playerSpeed = 0;
  float _sinceTap = 1;
  long _frames = 0;
  long _interactions = 0;
  std::size_t _next = 0;
  InteractionFlow _flow;

 public:
  long Interactions() const { return _interactions; }
};

// A stage whose cast is topped up to `count` characters.
std::unique_ptr<Stage> FullCast(std::size_t count) {
  auto stage = std::make_unique<Stage>(42);
  stage->ActivateAll(count);
  return stage;
}

void BM_FrameFullCast(benchmark::State& state) {
  auto stage = FullCast(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    if (!stage->Frame()) {
      // The player can die during a long run. A new stage from the same seed then takes over, with
      // its construction kept out of the timing.
      state.PauseTiming();
      stage = FullCast(static_cast<std::size_t>(state.range(0)));
      state.ResumeTiming();
    }
  }
  state.counters["cast"] = static_cast<double>(stage->CastSize());
}
BENCHMARK(BM_FrameFullCast)->Arg(60);

void BM_ChancesShownForTheCast(benchmark::State& state) {
  ZevovaData player;
  player.ageYears = 30;
  std::vector<ZevovaData> cast(60);
  for (std::size_t i = 0; i < cast.size(); ++i) {
    cast[i].characterType = CharacterType::NpcTurnip;
    // Relationship values cycle through 0 to 6 while ages run from 0 to 59, so character 10 has
    // relationship 3 and age 10. Each iteration asks for 60 × 3 = 180 chances.
    cast[i].relationshipType = static_cast<RelationshipType>(static_cast<int>(i % 7));
    cast[i].ageYears = static_cast<float>(i);
  }
  for (auto _ : state) {
    int sum = 0;
    for (const auto& other : cast) {
      for (auto kind :
           {InteractionType::PhysicalContact, InteractionType::Intimacy, InteractionType::Belonging}) {
        sum += GetPercentPossibilityOfGoodInteraction(player, other, kind, Season::Fall);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ChancesShownForTheCast);

void BM_WholeFreeLifeOfRules(benchmark::State& state) {
  long frames = 0;
  long interactions = 0;
  float years = 0;
  for (auto _ : state) {
    Stage stage(7);
    // The cap ends a life whose player does not die: 2,000,000 frames at 60 a second are about 9.3
    // hours of stage time. The fixed seed replays the same life, so the counters kept from the
    // last iteration speak for all of them.
    while (stage.Frame() && stage.Frames() < 2'000'000) {
    }
    frames = stage.Frames();
    years = stage.Years();
    interactions = stage.Interactions();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["years"] = years;
  state.counters["interactions"] = static_cast<double>(interactions);
}
BENCHMARK(BM_WholeFreeLifeOfRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprigel
