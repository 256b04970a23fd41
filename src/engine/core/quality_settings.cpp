/*
 * Maps each drawing level to its stored name and its bundle of limits, and applies a chosen level
 * to the engine. SetLevel pushes the culling flag and the pixel cap out to the render world and
 * the rescaler, while the particle factor is pulled by callers through ParticleScaleOf.
 */
#include "engine/core/quality_settings.hpp"

#include "engine/assets/art_rescaler.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/render/render_world.hpp"

#include <memory>

namespace sprigel::engine {

std::string_view QualitySettings::Name(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low:
      return "low";
    case QualityLevel::Medium:
      return "medium";
    case QualityLevel::High:
      return "high";
  }
  return "high";
}

std::optional<QualityLevel> QualitySettings::FromName(std::string_view name) {
  for (QualityLevel level : kLevels) {
    // Comparing against Name keeps both directions in step; the match is exact, so "High" gives
    // nullopt.
    if (Name(level) == name) return level;
  }
  return std::nullopt;
}

QualityProfile QualitySettings::ProfileOf(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low:
      return {0, 0.35f, 0.75, true};
    case QualityLevel::Medium:
      return {1, 0.65f, 1.5, true};
    case QualityLevel::High:
      return {-1, 1.0f, 8.0, true};
  }
  return {};
}

QualitySettings& QualitySettings::Of(EngineContext& engine) {
  if (auto* settings = engine.service<QualitySettings>()) return *settings;
  return engine.SetService(std::make_unique<QualitySettings>(engine));
}

QualitySettings::QualitySettings(EngineContext& engine) : engine_(&engine) {}

void QualitySettings::SetLevel(QualityLevel level) {
  level_ = level;
  profile_ = ProfileOf(level);
  engine_->renderWorld().SetOcclusionCulling(profile_.occlusionCulling);
  if (auto* rescaler = engine_->service<ArtRescaler>()) rescaler->SetScaleCap(profile_.pixelScaleCap);
}

float ParticleScaleOf(const EngineContext& engine) {
  // Looks the service up without making it, unlike Of, so asking for the factor leaves the engine
  // unchanged.
  const auto* settings = engine.service<QualitySettings>();
  return settings != nullptr ? settings->profile().particleScale : 1.0f;
}

}  // namespace sprigel::engine
