/*
 * Stages the game's sprites, characters and landscape before a camera on a headless platform,
 * captures one picture per panel and stacks the pictures into one tall image. SheetStage owns the
 * engine, the life and a real GameController, and makes characters as life records with looks
 * attached; Sheet lays out the panels on top of it. A panel is opened by Panel, which sets the
 * zoom, then filled, and closed by Shoot, which captures it and destroys its labels. Characters
 * and graves outlive their panel, so they are parked out of view between panels. The landscape
 * look stays on once the seasons have added it, so the gestures that follow are taken with it in
 * place.
 */
#include "presentation/art_sheet.hpp"

#include "data/constants.hpp"
#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "lib/random_source.hpp"
#include "presentation/character_look.hpp"
#include "presentation/grave_look.hpp"
#include "presentation/landscape_look.hpp"
#include "presentation/scenery/scenery_data.hpp"
#include "presentation/scenery/sprite_blend_year_sprites.hpp"
#include "presentation/text_sprite.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/tally_game_menu.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace sprigel::presentation {

namespace {

// In world units. A camera's orthographic size is half the height, so the plain view has 5.4.
constexpr float kViewHeight = 10.8f, kViewWidth = 19.2f;
constexpr engine::Color kBackdrop{0.93f, 0.93f, 0.9f, 1};
constexpr engine::Color kInk{0.15f, 0.15f, 0.2f, 1};
// The characters' panels stand far from the stage, with nothing of the landscape behind them.
constexpr float kPanelsY = 200;
// Characters between panels wait out of sight.
constexpr float kAside = -1000;
// Must not exceed the number of moods: the cross-fade panel reuses the turnips made for five rows
// of moods, one column per type.
constexpr int kTurnipTypes = 7;
// The order of the columns; the labels are made from the same array, so heads and faces stay
// matched.
constexpr std::array<Mood, 7> kMoods{Mood::Scared,  Mood::Angry, Mood::Sad,   Mood::Serious,
                                     Mood::Neutral, Mood::Happy, Mood::InLove};
constexpr std::array<PetType, 5> kPetKinds{PetType::Cat, PetType::Dog, PetType::Pig, PetType::Rabbit,
                                           PetType::Hedgehog};
constexpr std::array<MoodPet, 3> kPetMoods{MoodPet::Scared, MoodPet::Neutral, MoodPet::Happy};

class SheetStage {
 public:
  // The lower limits keep a tiny scale from giving an unusable picture: at 0.01 a panel would be
  // 19 by 10 pixels and becomes 64 by 36 instead.
  explicit SheetStage(const ArtSheetOptions& o)
      : _width(std::max(64, static_cast<int>(ArtSheet::kPanelWidth * o.scale))),
        _height(std::max(36, static_cast<int>(ArtSheet::kPanelHeight * o.scale))),
        _platform({{_width, _height}, {_width, _height}}),
        _random(17) {
    // The renderer, audio, sprite library, scenery and animation bindings are all installed on the
    // engine before the controller is made and the first frames run.
    _engine.SetRenderer(&_platform.renderer());
    engine::AudioSystem::Options audio;
    // Audio is installed without opening a sound device, so none is needed to draw a sheet.
    audio.openDevice = false;
    engine::AudioSystem::Install(_engine, audio);
    engine::SpriteLibrary::Options art;
    art.artFolder = o.artFolder;
    art.scale = o.scale;
    _library = &engine::SpriteLibrary::Install(_engine, art);
    SceneryData::Install(_engine, o.sceneryFile);
    engine::InstallAnimationBindings(_engine);
    auto& cam = _engine.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    _camera = &cam.AddComponent<engine::Camera>();
    _camera->SetOrthographicSize(kViewHeight / 2);
    _camera->SetBackgroundColor(kBackdrop);

    _game.tuto1 = true;
    _life.CreateLife(GameMode::FreeLife, nullptr, _game);
    // Drops whatever the new life put in these lists, so that the characters shown are the ones
    // the sheet adds itself.
    _life.zevovaList.clear();
    _life.collectableItemList.clear();
    _life.zevovaData->born = true;
    _life.zevovaData->ageYears = 1;
    // The glasses that show the ghosts.
    _life.zevovaData->hat = Hats::HAT_18_GhosturnipGlasses;
    auto& object = _engine.CreateGameObject("GameController");
    _controller = &object.AddComponent<GameController>(_life, _game, _hud, _random);
    _controller->InitScenarios();
    _controller->PrepareGame(nullptr);
    Frames(40);
    // Read after 40 frames of play and before the player is moved aside, since that move sets its
    // height to 0.
    _floorY = _controller->Player()->transform().position().y;
    _controller->Player()->transform().SetPosition({kAside, 0, 0});
  }

  // Where the stage's characters stand.
  float FloorY() const { return _floorY; }

  engine::EngineContext& Engine() { return _engine; }
  engine::SpriteLibrary& Library() { return *_library; }
  GameController& Controller() { return *_controller; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  void Frames(int count) { _loop.Run(_platform, count); }

  // The view around `center`, `zoom` times the game's, after the looks have followed what changed.
  engine::Image Shoot(engine::Vec2 center, float zoom, std::vector<std::string>& placeholders) {
    _camera->transform().SetPosition({center.x, center.y, -10});
    _camera->SetOrthographicSize(kViewHeight / 2 * zoom);
    // The controller is told the same half height as the camera, so both agree on what is in view:
    // at zoom 1.25 it is 6.75, with the width always 19.2 / 10.8 times the height.
    _controller->SetView(kViewHeight / 2 * zoom, kViewWidth / kViewHeight);
    Frames(3);
    // The search covers the scene's renderers wherever they stand and adds a name each time it is
    // met; Sheet::Draw removes the repeats.
    for (auto* renderer : _engine.scenes().FindObjectsOfType<engine::SpriteRenderer>()) {
      if (!renderer->isActiveAndEnabled() || !renderer->sprite()) continue;
      if (_library->IsPlaceholder(*renderer->sprite())) placeholders.push_back(renderer->sprite()->name);
    }
    return _platform.Capture();
  }

  // The new record is picked up as the last of zevovaList, so nothing may be added to the list
  // between the two calls. The cast relies on a record from AddZevova being given a ZevovaManager.
  ZevovaManager& AddTurnip() {
    _life.AddZevova(0, RelationshipType::Strangers, 30, 30, true, 0, Hats::NO_HAT);
    auto& turnip = static_cast<ZevovaManager&>(*_controller->AddZevovaFromData(*_life.zevovaList.back()));
    Hold(turnip);
    return turnip;
  }

  // A turnip about to be born at `at`: its look starts unborn there, with the birth's sparkles.
  ZevovaManager& AddNewborn(engine::Vec2 at) {
    // Does not go through Hold, which would mark the child born. The flags are cleared before the
    // manager is made, and the position is set before the look is added.
    _life.AddZevova(0, RelationshipType::Son, 0, 0, true, 0, Hats::NO_HAT);
    _life.zevovaList.back()->born = false;
    _life.zevovaList.back()->canMove = false;
    auto& child = static_cast<ZevovaManager&>(*_controller->AddZevovaFromData(*_life.zevovaList.back()));
    child.transform().SetPosition({at.x, at.y, 0});
    child.gameObject().AddComponent<CharacterLook>();
    return child;
  }

  // The record goes into the life's list before the controller is given a reference to it. The
  // list holds records by pointer, so that reference stays good when the list grows.
  CharacterManager& AddPet(PetType kind, MoodPet mood) {
    std::unique_ptr<PetData> record = _life.CreatePet(0);
    record->active = true;
    record->ageYears = 6;
    record->petType = kind;
    record->mood = mood;
    _life.zevovaList.push_back(std::move(record));
    CharacterManager& pet = *_controller->AddZevovaFromData(*_life.zevovaList.back());
    Hold(pet);
    return pet;
  }

  // A grave with its ghost, standing at `at`.
  void AddGhost(CharacterData& dead, engine::Vec2 at) {
    // The mark has to come first: the code counts on the controller making a grave for a dead
    // record, and takes it as the last one in ListGraves.
    dead.died = true;
    _controller->AddZevovaFromData(dead);
    GraveController& grave = *_controller->ListGraves().back();
    grave.transform().SetPosition({at.x, at.y, 0});
    grave.gameObject().AddComponent<GraveLook>();
  }

 private:
  // Readies a character for posing: born, unable to move by itself and parked out of view. The
  // look is added last, when these settings are already in place.
  static void Hold(CharacterManager& character) {
    character.Data().born = true;
    character.Data().canMove = false;
    character.transform().SetPosition({kAside, 0, 0});
    character.gameObject().AddComponent<CharacterLook>();
  }

  // The order of these members matters: the sizes are built before the platform that takes them,
  // and the engine before the loop that refers to it.
  int _width, _height;
  engine::HeadlessPlatform _platform;
  engine::EngineContext _engine;
  engine::EngineLoop _loop{_engine};
  // This pointer, the library and the controller are borrowed from the engine; nothing here
  // deletes them.
  engine::Camera* _camera = nullptr;
  engine::SpriteLibrary* _library = nullptr;
  GameData _game;
  LifeData _life;
  TallyGameMenu _hud;
  RandomSource _random;
  GameController* _controller = nullptr;
  // The height at which the gesture panels stand their turnips.
  float _floorY = 0;
};

// Text standing at `at`, `height` tall, under `parent`.
void Label(engine::EngineContext& e, engine::Transform& parent, std::string_view text, engine::Vec2 at,
           float height, float maxWidth) {
  // Text that yields no sprite leaves no object behind. The label hangs under the panel's root, so
  // it disappears when Shoot destroys that root.
  auto sprite = TextSprite(e, text, kInk, height, maxWidth);
  if (!sprite) return;
  auto& object = e.CreateGameObject("label", &parent);
  object.transform().SetPosition({at.x, at.y, 0});
  object.AddComponent<engine::SpriteRenderer>(std::move(sprite)).SetSortingLayerName("UI");
}

// Holds one run of the sheet. Pictures, names and counts pile up in its members, and the order of
// the Draw steps is the order of the panels down the image.
class Sheet {
 public:
  explicit Sheet(const ArtSheetOptions& options) : _stage(options) {}

  ArtSheet Draw() {
    DrawSprites();
    DrawTurnips();
    DrawPetsAndGhosts();
    DrawSeasons();
    DrawGestures();
    ArtSheet out;
    out.image = Compose();
    // The set both removes repeats and leaves the names in sorted order.
    std::set<std::string> unique(_placeholders.begin(), _placeholders.end());
    out.placeholders.assign(unique.begin(), unique.end());
    out.sprites = _sprites;
    out.characters = _characters;
    return out;
  }

 private:
  // Offsets and text sizes grow with the zoom, so a title looks equally large on every panel. At
  // zoom 1.6 it is 0.64 units tall and sits 8.08 above the centre, where the view ends at 8.64.
  engine::Transform& Panel(const std::string& title, engine::Vec2 center, float zoom = 1) {
    auto& e = _stage.Engine();
    auto& root = e.CreateGameObject("panel", nullptr);
    _panels.push_back(&root);
    _zoom = zoom;
    Label(e, root.transform(), title, {center.x, center.y + (kViewHeight / 2 - 0.35f) * zoom}, 0.4f * zoom,
          (kViewWidth - 1) * zoom);
    return root.transform();
  }

  void Shoot(engine::Vec2 center) {
    // Uses the zoom left by the last call of Panel, and must capture before the roots below are
    // destroyed.
    _shots.push_back(_stage.Shoot(center, _zoom, _placeholders));
    // Each panel's labels and drawings go with it.
    for (engine::GameObject* panel : _panels) _stage.Engine().Destroy(*panel);
    _panels.clear();
  }

  void DrawSprites() {
    auto& e = _stage.Engine();
    std::vector<std::string> names = _stage.Library().names();
    // Sorting makes the drawings easy to find and their places independent of the order the
    // library keeps.
    std::sort(names.begin(), names.end());
    constexpr int kColumns = 12, kRows = 5;
    constexpr float kCell = 1.6f, kRowHeight = 1.95f;
    const int perPanel = kColumns * kRows;
    // Rounds up so that a last, partly filled panel is counted: 61 names give (61 + 59) / 60 = 2
    // panels, 60 give 1 and none give 0.
    const int panels = (static_cast<int>(names.size()) + perPanel - 1) / perPanel;
    for (int p = 0; p < panels; ++p) {
      const engine::Vec2 center{0, kPanelsY};
      engine::Transform& root =
          Panel("Drawings " + std::to_string(p + 1) + " of " + std::to_string(panels), center);
      for (int k = 0; k < perPanel; ++k) {
        const std::size_t i = static_cast<std::size_t>(p * perPanel + k);
        if (i >= names.size()) break;
        // Twelve cells of 1.6 fill the width of 19.2. Column centres run from -8.6 to 9.0, and row
        // centres from 3.95 above the panel's centre to 3.85 below it.
        const float x = center.x - kViewWidth / 2 + kCell * (0.5f + static_cast<float>(k % kColumns)) + 0.2f;
        const float y = center.y + kViewHeight / 2 - 1.45f - kRowHeight * static_cast<float>(k / kColumns);
        auto sprite = _stage.Library().GetSprite(names[i]);
        const engine::Vec2 size = sprite->size();
        // Shrinks a large drawing to 1.3 units but never enlarges a small one: 2.6 by 1 gets a fit
        // of 0.5. The floor of 0.001 avoids dividing by zero for an empty size.
        const float fit = std::min({1.0f, 1.3f / std::max(size.x, 1e-3f), 1.3f / std::max(size.y, 1e-3f)});
        auto& drawn = e.CreateGameObject(names[i], &root);
        // The bounds are measured from the pivot, so the offset has to be scaled as well: bounds
        // from 0 to 2 at a fit of 0.65 move the object 0.65 to the left.
        const engine::Rect b = sprite->bounds();
        // Centred in its cell whatever its pivot.
        drawn.transform().SetPosition({x - (b.x + b.width / 2) * fit, y - (b.y + b.height / 2) * fit, 0});
        drawn.transform().SetLocalScale({fit, fit, 1});
        drawn.AddComponent<engine::SpriteRenderer>(sprite);
        Label(e, root, names[i], {x, y - 0.82f}, 0.13f, kCell - 0.08f);
        ++_sprites;
      }
      Shoot(center);
    }
  }

  // A character at `at`, drawn at the front (unshaded by depth), lower rows over higher ones.
  static void Place(CharacterManager& character, engine::Vec2 at) {
    character.transform().SetPosition({at.x, at.y, 0});
    character.SetSpriteOrder(SpriteOrderCounter::kPlayerOrder - static_cast<int>(kPanelsY + 20 - at.y));
  }

  // The cell of a 7 by 5 grid of characters under the column and row labels, in the panel's zoom.
  engine::Vec2 Cell(engine::Vec2 center, int column, int row) const {
    // With the zoom of 1.25, columns run from -8.75 to 8.875 and rows from 3.625 down to -5.875
    // around the centre, inside the view's half size of 12 by 6.75.
    return {center.x + (-kViewWidth / 2 + 2.6f + 2.35f * static_cast<float>(column)) * _zoom,
            center.y + (kViewHeight / 2 - 2.5f - 1.9f * static_cast<float>(row)) * _zoom};
  }

  void Grid(engine::Transform& root, engine::Vec2 center, const std::vector<std::string>& columns,
            const std::vector<std::string>& rows) {
    auto& e = _stage.Engine();
    // Heads take only their x from Cell and row names only their y, so the labels follow when the
    // spacing in Cell changes. Panel must have set the zoom before.
    for (std::size_t c = 0; c < columns.size(); ++c)
      Label(e, root, columns[c], {Cell(center, static_cast<int>(c), 0).x, center.y + 4.55f * _zoom},
            0.22f * _zoom, 2.2f * _zoom);
    for (std::size_t r = 0; r < rows.size(); ++r)
      Label(e, root, rows[r],
            {center.x + (-kViewWidth / 2 + 0.9f) * _zoom,
             Cell(center, 0, static_cast<int>(r)).y + 0.6f * _zoom},
            0.22f * _zoom, 1.6f * _zoom);
  }

  void DrawTurnips() {
    std::vector<ZevovaManager*> turnips;
    // Five ages by seven moods make 35 turnips, which serve all the type panels by being dressed
    // anew. They are counted once, so the total tells characters rather than poses.
    for (std::size_t i = 0; i < kMoods.size() * 5; ++i) turnips.push_back(&_stage.AddTurnip());
    _characters += static_cast<int>(turnips.size());
    const engine::Vec2 center{0, kPanelsY};
    std::vector<std::string> moods, ages;
    for (Mood m : kMoods) moods.emplace_back(ToString(m));
    for (float a : ArtSheet::kAges) ages.push_back(std::to_string(static_cast<int>(a)) + " years");
    for (int type = 1; type <= kTurnipTypes; ++type) {
      engine::Transform& root =
          Panel("Turnip type " + std::to_string(type) + " at five ages and seven moods", center, 1.25f);
      Grid(root, center, moods, ages);
      for (int a = 0; a < 5; ++a) {
        for (std::size_t m = 0; m < kMoods.size(); ++m) {
          // Ages are rows and moods are columns: age 2 with mood 3 is turnip 2 * 7 + 3 = 17.
          ZevovaManager& t = *turnips[static_cast<std::size_t>(a) * kMoods.size() + m];
          Dress(t.Zevova(), type, ArtSheet::kAges[a], kMoods[m]);
          Place(t, Cell(center, static_cast<int>(m), a));
        }
      }
      Shoot(center);
    }
    // The age looks cross-fading, every type from 40 to 65 years.
    engine::Transform& root = Panel("Every type as its looks cross-fade with age", center, 1.6f);
    std::vector<std::string> types, blendAges;
    for (int type = 1; type <= kTurnipTypes; ++type) types.push_back("Type " + std::to_string(type));
    for (float a : ArtSheet::kBlendAges) blendAges.push_back(std::to_string(static_cast<int>(a)) + " years");
    Grid(root, center, types, blendAges);
    for (int a = 0; a < 5; ++a) {
      for (int type = 1; type <= kTurnipTypes; ++type) {
        // Here a column is a type instead of a mood. Types count from 1, so the last one, type 7
        // in row 4, is turnip 4 * 7 + 6 = 34.
        ZevovaManager& t = *turnips[static_cast<std::size_t>(a * kTurnipTypes + type - 1)];
        Dress(t.Zevova(), type, ArtSheet::kBlendAges[a], Mood::Neutral);
        Place(t, Cell(center, type - 1, a));
      }
    }
    Shoot(center);
    // The pets' panel uses the same centre, so the turnips have to leave it first.
    for (ZevovaManager* t : turnips) Place(*t, {kAside, 0});
  }

  static void Dress(ZevovaData& turnip, int type, float age, Mood mood) {
    turnip.cuerpoType = type;
    // Spreads faces and hair over the types: faces go 1, 2, 3, 4, 1, 2, 3, while the step of 4
    // modulo 9 gives the hair 2, 6, 1, 5, 9, 4, 8, with no repeat among the seven.
    turnip.caraType = (type - 1) % 4 + 1;
    turnip.pelosType = (type * 4 - 3) % 9 + 1;
    turnip.ageYears = age;
    turnip.mood = mood;
  }

  void DrawPetsAndGhosts() {
    auto& e = _stage.Engine();
    const engine::Vec2 center{0, kPanelsY};
    engine::Transform& root = Panel("Pets by kind and mood, and the ghosts", center);
    for (std::size_t m = 0; m < kPetMoods.size(); ++m) {
      Label(e, root, ToString(kPetMoods[m]), {center.x - 6 + 2.6f * static_cast<float>(m), center.y + 4.5f},
            0.22f, 2.2f);
    }
    for (std::size_t k = 0; k < kPetKinds.size(); ++k) {
      // Five rows 1.75 apart run from 3.0 above the centre to 4.0 below it.
      const float y = center.y + 3.0f - 1.75f * static_cast<float>(k);
      Label(e, root, ToString(kPetKinds[k]), {center.x - 8.3f, y + 0.5f}, 0.22f, 1.8f);
      for (std::size_t m = 0; m < kPetMoods.size(); ++m) {
        Place(_stage.AddPet(kPetKinds[k], kPetMoods[m]), {center.x - 6.5f + 2.6f * static_cast<float>(m), y});
        ++_characters;
      }
    }
    // A ghost turnip and a ghost pet over their graves.
    auto& life = _stage.Controller().Life();
    life.AddZevova(0, RelationshipType::Friends, 33, 33, true, 0, Hats::NO_HAT);
    AddGhostOf(*life.zevovaList.back(), {center.x + 4, center.y - 3.5f});
    std::unique_ptr<PetData> pet = life.CreatePet(0);
    pet->active = true;
    pet->ageYears = 6;
    life.zevovaList.push_back(std::move(pet));
    AddGhostOf(*life.zevovaList.back(), {center.x + 7, center.y - 3.5f});
    Label(e, root, "Ghosts", {center.x + 5.5f, center.y + 4.5f}, 0.22f, 3);
    Shoot(center);
    // The pets and graves were not kept here, so they are reached through the controller's own
    // lists.
    for (CharacterManager* c : _stage.Controller().ListZevovas()) Place(*c, {kAside, 0});
    for (GraveController* g : _stage.Controller().ListGraves()) g->transform().SetPosition({kAside, 0, 0});
  }

  void AddGhostOf(CharacterData& dead, engine::Vec2 at) {
    _stage.AddGhost(dead, at);
    ++_characters;
  }

  void DrawSeasons() {
    GameController& c = _stage.Controller();
    c.gameObject().AddComponent<LandscapeLook>(c);
    // The clock is only moved onwards, so the seasons are listed in the order they follow one
    // another, and each is reached from the middle of the one before.
    const Season seasons[] = {Season::Summer, Season::Fall, Season::Winter, Season::Spring};
    for (Season season : seasons) {
      // Walk the clock on to the middle of the season.
      for (int step = 0; step < 2000; ++step) {
        // Stops at the first step found in the second half of the wanted season. The limit of 2000
        // steps ends the walk in any case, and the panel then shows wherever the clock stands.
        if (c.CurrentSeason() == season &&
            SpriteBlendYearSprites::TimeInSeason(c.TimeYearPercentage()) >= 0.5f)
          break;
        c.MoveScrolls(0.25f);
      }
      Panel("The landscape in " + std::string(ToString(season)), {0, 0});
      Shoot({0, 0});
    }
  }

  // Two turnips hugging and high-fiving, and a birth with its family waiting, on the stage.
  void DrawGestures() {
    const float floor = _stage.FloorY();
    ZevovaManager& a = _stage.AddTurnip();
    ZevovaManager& b = _stage.AddTurnip();
    Dress(a.Zevova(), 1, 30, Mood::Happy);
    Dress(b.Zevova(), 3, 27, Mood::Happy);
    // As far apart as the stage has them for each.
    for (const auto& [title, gesture, apart] :
         {std::tuple{"A hug", Interactions::PC_HUG, Constants::INTERACTION_HUG_DISTANCE},
          std::tuple{"A high five", Interactions::B_HighFive, Constants::INTERACTION_HI_FRIEND_DISTANCE}}) {
      Place(a, {-apart / 2, floor});
      Place(b, {apart / 2, floor});
      // Each turnip is given the other as its partner, after both have been put in place.
      a.PlayInteraction(gesture, &b);
      b.PlayInteraction(gesture, &a);
      Panel(title, {0, 0});
      // Aims the picture at the middle of the gesture at 60 frames a second. The 3 taken off are
      // the frames Shoot runs itself: a gesture of 2 seconds would get 57 here and 3 there.
      _stage.Frames(static_cast<int>(CharacterClipLengths::kInteraction / 2 * 60) - 3);
      Shoot({0, 0});
      a.EndInteractionOrReaction();
      b.EndInteractionOrReaction();
      // A second at rest lets both looks settle before the next gesture starts.
      _stage.Frames(60);
    }
    ZevovaManager& child = _stage.AddNewborn({0.3f, floor});
    Dress(child.Zevova(), 5, 0, Mood::Happy);
    Place(a, {-1.0f, floor});
    Place(b, {1.9f, floor});
    // The child's look runs for two frames unborn before SetBorn starts the birth.
    _stage.Frames(2);
    a.PlayWaiting();
    b.PlayWaiting();
    child.SetBorn(nullptr);
    Panel("A birth", {0, 0});
    // With the 3 frames of Shoot this is 48 frames, or 0.8 seconds at 60 a second, so the 2 second
    // birth clip is still playing.
    _stage.Frames(45);
    Shoot({0, 0});
    _characters += 3;
  }

  // Copies row by row because a shot may differ in size from a panel; what it does not cover stays
  // backdrop. Offsets count pixels while memcpy counts bytes, hence the 4. With panels of 1920 by
  // 1080, row 10 of shot 2 lands in row 2170 of the sheet.
  engine::Image Compose() const {
    const int w = _stage.Width(), h = _stage.Height();
    engine::Image sheet(w, h * static_cast<int>(_shots.size()), engine::Image::Pack(kBackdrop));
    for (std::size_t i = 0; i < _shots.size(); ++i) {
      const engine::Image& shot = _shots[i];
      for (int y = 0; y < std::min(h, shot.height()); ++y) {
        std::memcpy(sheet.pixels() +
                        static_cast<std::size_t>(static_cast<int>(i) * h + y) * static_cast<std::size_t>(w),
                    shot.pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width()),
                    static_cast<std::size_t>(std::min(w, shot.width())) * 4);
      }
    }
    return sheet;
  }

  SheetStage _stage;
  // Roots of the panel being filled. The engine owns them, and Shoot clears the list once it has
  // destroyed them.
  std::vector<engine::GameObject*> _panels;
  // Set by Panel and read by Cell, Grid and Shoot until the next panel opens.
  float _zoom = 1;
  std::vector<engine::Image> _shots;
  std::vector<std::string> _placeholders;
  int _sprites = 0;
  int _characters = 0;
};

}  // namespace

// The whole stage lives just for this call; the returned sheet keeps its own image and names.
ArtSheet ArtSheet::Draw(const ArtSheetOptions& options) {
  Sheet sheet(options);
  return sheet.Draw();
}

}  // namespace sprigel::presentation
