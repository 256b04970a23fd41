#pragma once

namespace sprigel {

class ScreenUtils {
 public:
  // True when the screen point lies strictly inside the screen: 0 < x < width and 0 < y < height.
  static bool IsPointInScreen(float x, float y, float screenWidth, float screenHeight) {
    return x > 0.f && x < screenWidth && y > 0.f && y < screenHeight;
  }
  // The same for any point type with float members x and y.
  template <typename Point>
  static bool IsPointInScreen(const Point& point, float screenWidth, float screenHeight) {
    return IsPointInScreen(point.x, point.y, screenWidth, screenHeight);
  }
};

}  // namespace sprigel
