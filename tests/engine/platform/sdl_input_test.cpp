/*
 * Checks the step from SDL events to engine input, without opening a window or a device. Translate
 * takes an event together with the window size, the output size and the viewport, and gives back
 * an engine event or nothing. Positions are scaled from window points to output pixels, measured
 * from the viewport's corner and flipped so that y grows upwards.
 */
#include "engine/platform/sdl/sdl_input.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

TEST(SdlInput, WindowPointsBecomeViewportPixelsWithYUp) {
  struct Case {
    Vec2 window;
    IntSize windowSize, outputSize;
    IntRect viewport;
    Vec2 expected;
    const char* what;
  };
  // With bars at the sides, x is 200 - 144 = 56. With bars above and below, y is 175 + 450 - 50 =
  // 575, more than the picture's height of 450, because a point in a bar is not clamped.
  const Case cases[] = {
      {{0, 0},
       {1920, 1080},
       {1920, 1080},
       {0, 0, 1920, 1080},
       {0, 1080},
       "top-left is the top of the picture"},
      {{100, 1000}, {1920, 1080}, {1920, 1080}, {0, 0, 1920, 1080}, {100, 80}, "y turns up"},
      {{640, 360},
       {1280, 720},
       {2560, 1440},
       {0, 0, 2560, 1440},
       {1280, 720},
       "HiDPI: points are two pixels"},
      {{200, 0}, {1000, 400}, {1000, 400}, {144, 0, 711, 400}, {56, 400}, "letterbox bars to the sides"},
      {{10, 50}, {800, 800}, {800, 800}, {0, 175, 800, 450}, {10, 575}, "bars above and below"},
  };
  for (const Case& c : cases) {
    const Vec2 p = WindowToViewport(c.window, c.windowSize, c.outputSize, c.viewport);
    EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.what;
  }
}

TEST(SdlInput, PadTypesByFamily) {
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_XBOX360), PadType::Xbox);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_XBOXONE), PadType::Xbox);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_PS4), PadType::PlayStation);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_PS5), PadType::PlayStation);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO), PadType::Switch);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR), PadType::Switch);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_UNKNOWN), PadType::Other);
  EXPECT_EQ(PadTypeOf(SDL_CONTROLLER_TYPE_VIRTUAL), PadType::Other);
}

TEST(SdlInput, EventsTranslateToEngineInput) {
  SdlInput input;
  const IntSize size{1280, 720};
  const IntRect vp{0, 0, 1280, 720};

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_RETURN;
  key.key.keysym.mod = KMOD_LALT;
  key.key.repeat = 1;
  auto k = input.Translate(key, size, size, vp);
  ASSERT_TRUE(k.has_value());
  // std::get throws if the variant holds another kind of event, which fails the test.
  const auto ke = std::get<KeyEvent>(*k);
  EXPECT_EQ(ke.scancode, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(ke.down);
  EXPECT_TRUE(ke.repeat);
  EXPECT_TRUE(ke.alt);

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONUP;
  click.button.button = SDL_BUTTON_RIGHT;
  click.button.x = 10;
  click.button.y = 20;
  const auto m = input.Translate(click, size, size, vp);
  ASSERT_TRUE(m.has_value());
  const auto me = std::get<MouseButtonEvent>(*m);
  EXPECT_EQ(me.button, 3);
  EXPECT_FALSE(me.down);
  // The flip gives 720 - 20 = 700.
  EXPECT_FLOAT_EQ(me.position.y, 700.0f);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 4;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  const auto t = input.Translate(finger, size, size, vp);
  ASSERT_TRUE(t.has_value());
  const auto te = std::get<TouchEvent>(*t);
  EXPECT_EQ(te.phase, TouchPhase::Began);
  // SDL gives finger positions as fractions of the window: 0.5 * 1280 = 640, and 720 - 0.25 * 720
  // = 540.
  EXPECT_FLOAT_EQ(te.position.x, 640.0f);
  EXPECT_FLOAT_EQ(te.position.y, 540.0f);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text event holds a fixed char array, so the text is copied in; ñ takes two bytes in
  // UTF-8, and both have to arrive unchanged.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ñ");
  const auto typed = input.Translate(text, size, size, vp);
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(std::get<TextInputEvent>(*typed).text, "ñ");

  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  gone.cdevice.which = 99;
  EXPECT_FALSE(input.Translate(gone, size, size, vp).has_value()) << "a pad never opened is ignored";
  SDL_Event other{};
  other.type = SDL_USEREVENT;
  EXPECT_FALSE(input.Translate(other, size, size, vp).has_value());
}

}  // namespace
}  // namespace sprigel::engine
