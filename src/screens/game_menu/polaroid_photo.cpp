#include "screens/game_menu/polaroid_photo.hpp"

#include "data/character_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/image.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
// Whoever stands further than this from the player is left out of the picture.
constexpr float kCompanyReach = 4.0f;
// The room beside each of the two in the picture, and under their feet.
constexpr float kSideRoom = 0.9f;
constexpr float kFeetRoom = 0.3f;
}  // namespace

void PolaroidPhoto::Aim(const GameController& stage) {
  const ZevovaManager* player = stage.Player();
  auto* picture = gameObject().GetComponent<engine::ui::RawImage>();
  if (player == nullptr || picture == nullptr) return;
  if (_texture == nullptr) {
    _texture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
    _texture->SetReadBack(false);
  }
  if (_eye.get() == nullptr) {
    engine::GameObject& eye = engine().CreateGameObject("cameraPolaroid");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetTargetTexture(_texture);
    _eye = &eye;
    _camera = &camera;
  }
  // The player and its nearest company, side by side in the middle.
  const float x = player->PositionX();
  const CharacterManager* nearest = nullptr;
  for (const CharacterManager* other : stage.ListZevovas()) {
    if (other == player || other->Data().died || !other->gameObject().activeInHierarchy()) continue;
    const float apart = std::fabs(other->PositionX() - x);
    if (apart <= kCompanyReach && (nearest == nullptr || apart < std::fabs(nearest->PositionX() - x)))
      nearest = other;
  }
  const float middle = nearest != nullptr ? (x + nearest->PositionX()) / 2.0f : x;
  const float apart = nearest != nullptr ? std::fabs(nearest->PositionX() - x) : 0.0f;
  // Two standing further apart are both kept in, the picture taking in more of the world.
  const float halfHeight = std::max(kWorldHeight / 2.0f, (apart / 2.0f + kSideRoom) * kHeight / kWidth);
  _camera->SetOrthographicSize(halfHeight);
  const engine::Vec3 feet = player->transform().position();
  _eye->transform().SetPosition({middle, feet.y + halfHeight - kFeetRoom, -10.0f});
  _eye->SetActive(true);
  picture->SetTexture(_texture->image());
  LateUpdate();
}

void PolaroidPhoto::LateUpdate() {
  // The same sky as the stage's own camera.
  engine::Camera* camera = _camera.get();
  const engine::Camera* stageCamera = engine().renderWorld().mainCamera();
  if (camera != nullptr && stageCamera != nullptr && stageCamera != camera)
    camera->SetBackgroundColor(stageCamera->backgroundColor());
}

void PolaroidPhoto::Release() {
  if (auto* picture = gameObject().GetComponent<engine::ui::RawImage>()) picture->SetTexture(nullptr);
  if (engine::GameObject* eye = _eye.get()) engine().Destroy(*eye);
  _eye = nullptr;
  _camera = nullptr;
}

}  // namespace sprigel
