#pragma once

// The drawing quality, as a few named levels that trade looks for work: how many of the far
// scenery layers the landscape keeps, how many particles each emitter makes, the highest pixel
// scale the art is rasterised at, and whether the occlusion culler runs. An engine service:
// particle systems and the scenery read it; setting a level applies it at once to the render
// world and the art's rescaler (which rasterises anew once the frames go on).

#include <array>
#include <optional>
#include <string_view>

namespace sprigel::engine {

class EngineContext;

enum class QualityLevel { Low, Medium, High };

struct QualityProfile {
  // Of the landscape's layers behind the nearest one, how many are kept, nearest first (-1: all).
  int farLayers = -1;
  // Times each emitter's rate, bursts and particle cap.
  float particleScale = 1.0f;
  // The art is never rasterised above this pixel scale.
  double pixelScaleCap = 8.0;
  bool occlusionCulling = true;
};

class QualitySettings {
 public:
  static constexpr std::array kLevels{QualityLevel::Low, QualityLevel::Medium, QualityLevel::High};
  static constexpr QualityLevel kDefault = QualityLevel::High;

  // "low", "medium", "high": the names the record keeps.
  static std::string_view Name(QualityLevel level);
  static std::optional<QualityLevel> FromName(std::string_view name);
  static QualityProfile ProfileOf(QualityLevel level);

  // The engine's settings, made (at the default level) on first use.
  static QualitySettings& Of(EngineContext& engine);

  explicit QualitySettings(EngineContext& engine);

  QualityLevel level() const { return level_; }
  const QualityProfile& profile() const { return profile_; }
  // Applies the level (also when it is the current one).
  void SetLevel(QualityLevel level);

 private:
  EngineContext* engine_;
  QualityLevel level_ = kDefault;
  QualityProfile profile_ = ProfileOf(kDefault);
};

// The particle factor of the engine's quality; 1 while no settings exist.
float ParticleScaleOf(const EngineContext& engine);

}  // namespace sprigel::engine
