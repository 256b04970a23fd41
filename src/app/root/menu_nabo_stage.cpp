/*
 * Builds a small walking scene around a GameController and films it into a texture for the menu.
 * Awake makes the controller, the camera and the tufts as children of this object; Update then
 * moves the tufts left and wraps them round. Wire ties the stage's lifetime to two menu callbacks,
 * which share one handle to the stage object. Children are kept by handle, so one that has gone
 * reads as null.
 */
#include "app/root/menu_nabo_stage.hpp"

#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "screens/menu_actions.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <string>
#include <utility>

namespace sprigel {

namespace {

// 560 / 100 gives 5.6 world units across, and 300 / 100 gives 3.0 for the height.
constexpr float kWidth = static_cast<float>(MenuNaboStage::kTextureWidth) / MenuNaboStage::kPixelsPerUnit;
constexpr float kHeight = static_cast<float>(MenuNaboStage::kTextureHeight) / MenuNaboStage::kPixelsPerUnit;
// The tufts of the strip, in the order they pass, each this tall.
constexpr const char* kTuftArt[] = {"hierba_verano", "flores_verano", "hierba_primavera", "flores_primavera"};
constexpr float kTuftHeight = 0.45f;
// Tufts stand in front of the turnip's legs now and then, as on stage.
constexpr int kTuftOrder = 1200;

}  // namespace

// Without a game record, _game points at the stage's own. The engine's random source is used here
// to seed _random, which the stage's controller is then given.
MenuNaboStage::MenuNaboStage(GameData* game)
    : _game(game != nullptr ? game : &_ownGame), _random(RandomSource::Engine().NextBits()) {
  // The controller needs a life; it stays empty, with nobody born.
  _life.zevovaData = std::make_unique<ZevovaData>();
}

MenuNaboStage::~MenuNaboStage() = default;

void MenuNaboStage::Awake() {
  engine::EngineContext& e = engine();
  transform().SetPosition(kPlace);
  engine::GameObject& object = e.CreateGameObject("GameController", &transform());
  GameController& controller = object.AddComponent<GameController>(_life, *_game, _hud, _random);
  _controller = &controller;
  controller.PrepareMenuNabo();
  if (ZevovaManager* nabo = controller.MenuNabo()) {
    nabo->gameObject().AddComponent<presentation::CharacterLook>();
    nabo->WalkOnTheSpot(kWalkSpeed);
  }

  _texture = std::make_shared<engine::RenderTexture>(kTextureWidth, kTextureHeight);
  _texture->SetReadBack(false);
  engine::GameObject& eye = e.CreateGameObject("cameraNaboMenu", &transform());
  // The picture's middle lies at 1.5 - 0.35 = 1.15, so with a half height of 1.5 it spans -0.35 to
  // 2.65 and local y 0 falls 0.35 above the bottom edge.
  eye.transform().SetLocalPosition({0.0f, kHeight / 2.0f - kFeetAbove, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  // Half the frames are enough for a turnip in the background.
  camera.SetFilmEvery(2);
  camera.SetOrthographicSize(kHeight / 2.0f);
  camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
  camera.SetTargetTexture(_texture);
  BuildMeadow();
}

void MenuNaboStage::BuildMeadow() {
  auto* art = engine().service<engine::SpriteLibrary>();
  if (art == nullptr) return;
  // The strip reaches one unit past each side of the picture: 7.6 units for four tufts, 1.9 apart,
  // with centres from -2.85 to 2.85.
  const float gap = (kWidth + 2.0f) / static_cast<float>(kTufts);
  for (int i = 0; i < kTufts; ++i) {
    const char* name = kTuftArt[i % std::size(kTuftArt)];
    // Missing art leaves its place in the strip empty, as the index still counts on.
    if (!art->Has(name)) continue;
    std::shared_ptr<const engine::Sprite> sprite = art->GetSprite(name);
    engine::GameObject& tuft = engine().CreateGameObject(name, &transform());
    auto& renderer = tuft.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(kTuftOrder);
    const float tall = sprite->size().y;
    const float scale = tall > 0.0f ? kTuftHeight / tall : 1.0f;
    tuft.transform().SetLocalScale({scale, scale, 1.0f});
    // The pivot is a fraction of the height, so this sets the tuft's bottom edge at -0.05: with a
    // pivot of 0.5, 0.225 - 0.05 = 0.175.
    const float lift = sprite->pivot.y * tall * scale - 0.05f;
    tuft.transform().SetLocalPosition(
        {-kWidth / 2.0f - 1.0f + gap * (static_cast<float>(i) + 0.5f), lift, 0.0f});
    _tufts.emplace_back(&tuft);
  }
}

void MenuNaboStage::Update() {
  // The turnip walks on the spot; the meadow passes it by and comes round again.
  const float step = kWalkSpeed * engine().time().unscaledDeltaTime();
  const float left = -kWidth / 2.0f - 1.0f;
  for (const auto& handle : _tufts) {
    engine::GameObject* tuft = handle.get();
    if (tuft == nullptr) continue;
    engine::Vec3 at = tuft->transform().localPosition();
    at.x -= step;
    // Adding the whole span, rather than setting a fixed place, keeps the gaps even: -3.81 becomes
    // 3.79.
    if (at.x < left) at.x += kWidth + 2.0f;
    tuft->transform().SetLocalPosition(at);
  }
  if (ZevovaManager* nabo = Nabo()) nabo->WalkOnTheSpot(kWalkSpeed);
}

void MenuNaboStage::OnDestroy() {
  if (GameController* controller = _controller.get()) controller->DisposeMenuNabo();
}

std::shared_ptr<const engine::Image> MenuNaboStage::Picture() const {
  return _texture != nullptr ? _texture->image() : nullptr;
}

ZevovaManager* MenuNaboStage::Nabo() const {
  const GameController* controller = _controller.get();
  return controller != nullptr ? controller->MenuNabo() : nullptr;
}

void MenuNaboStage::Wire(engine::EngineContext& engine, MenuActions& actions) {
  // The two callbacks work as a pair on one handle, so if either is already set neither is
  // replaced.
  if (actions.prepareMenuNabo || actions.disposeMenuNabo) return;
  auto stage = std::make_shared<engine::Handle<engine::GameObject>>();
  auto dispose = [&engine, stage] {
    if (engine::GameObject* object = stage->get()) engine.Destroy(*object);
    *stage = nullptr;
  };
  actions.disposeMenuNabo = dispose;
  // The gameData callback is copied when Wire runs, so one set later goes unseen; the copy is
  // called at each opening.
  actions.prepareMenuNabo = [&engine, stage, dispose, gameData = actions.gameData] {
    // Opening twice in a row removes the first stage before the second is made.
    dispose();
    engine::GameObject& object = engine.CreateGameObject("MenuNabo");
    *stage = &object;
    // Picture() is null until Awake has made the texture, so this relies on AddComponent waking
    // the component before it returns.
    auto& built = object.AddComponent<MenuNaboStage>(gameData ? gameData() : nullptr);
    return built.Picture();
  };
}

}  // namespace sprigel
