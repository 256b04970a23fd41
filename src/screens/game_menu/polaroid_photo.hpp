#pragma once

// The polaroid card's photograph: while the card is up, a camera of its own films the stage around the
// player and whoever stands nearest into a texture that the card's window shows, so the snapshot
// keeps the moment itself. The camera is made when the card is aimed and removed when it closes.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <memory>

namespace sprigel::engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace sprigel::engine

namespace sprigel {

class GameController;

class PolaroidPhoto : public engine::Component {
 public:
  // The photograph's pixels (the window's size on a 1080-point canvas) and the least of the world's
  // height it shows.
  static constexpr int kWidth = 668;
  static constexpr int kHeight = 640;
  static constexpr float kWorldHeight = 3.2f;

  // Points the camera at the player and the nearest character beside it.
  void Aim(const GameController& stage);
  void Release();

  void LateUpdate() override;
  void OnDestroy() override { Release(); }

 private:
  std::shared_ptr<engine::RenderTexture> _texture;
  engine::Handle<engine::GameObject> _eye;
  engine::Handle<engine::Camera> _camera;
};

}  // namespace sprigel
