// The game-over card's journal and family pages drawn on a headless 1920 × 1080 screen with the
// game's own drawings, over a seeded life, in English and Japanese. The pictures go to
// $SPRIGEL_SHOTS_DIR when it is set.

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "presentation/portrait_look.hpp"
#include "screens/card_family_page.hpp"
#include "screens/game_over_fixture.hpp"

#include <string>

namespace sprigel {
namespace {

class GameOverPagesShot : public testing::GameOverShotRun {
 protected:
  void SetUp() override {
    GameOverShotRun::SetUp();
    engine::SpriteLibrary::Options art;
    art.artFolder = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets" / "art";
    engine::SpriteLibrary::Install(engine, art);
  }
  // A node's frame on the screen: its centre in image pixels (y down).
  engine::Vec2 FrameOnShot(OverlayGameOver& card, const std::string& node) {
    engine::Transform* frame = card.gameObject().transform().Find("goPageFamily/" + node + "/frame");
    EXPECT_NE(frame, nullptr) << node;
    if (frame == nullptr) return {};
    const engine::Vec2 at = CentreOf(frame->gameObject());
    return {at.x, 1080.0f - at.y};
  }
};

TEST_F(GameOverPagesShot, BothPagesAreDrawnWithTheFamilysOwnLooks) {
  LiveSeededLife(GameMode::Mission, 6, 4);
  const FamilyTree tree = FamilyOf(life);
  ASSERT_FALSE(tree.parents.empty());
  ASSERT_FALSE(tree.children.empty());
  for (const char* lang : {"en", "jp"}) {
    Textos::init(lang, std::string("Texts/texts-") + lang);
    GameOverRequest request = Request();
    request.portrait = [](engine::GameObject& frame, const CharacterData& who) {
      presentation::PaintPortrait(frame, who);
    };
    answer = "<none>";
    OverlayGameOver* card = Open(std::move(request));
    ASSERT_NE(card, nullptr);
    card->ShowPage(OverlayGameOver::Page::Journal);
    const engine::Image journalShot = Shoot(std::string("journal-") + lang);
    // The first moment's drawing: the sprout's leaves on its white badge.
    engine::Transform* icon = card->gameObject().transform().Find("goPageJournal/row0/imgKind");
    ASSERT_NE(icon, nullptr);
    const engine::Vec2 iconAt = CentreOf(icon->gameObject());
    const engine::Color leaf =
        journalShot.GetPixel(static_cast<int>(iconAt.x) - 8, 1080 - static_cast<int>(iconAt.y) - 12);
    EXPECT_GT(leaf.g, leaf.r) << lang;

    card->ShowPage(OverlayGameOver::Page::Family);
    const engine::Image family = Shoot(std::string("family-") + lang);
    // Each head is drawn in its frame: the frame's middle is not the frame's plain colour.
    for (const char* node : {"player", "parent0", "child0"}) {
      const engine::Vec2 at = FrameOnShot(*card, node);
      const engine::Color middle = family.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
      const engine::Color plain = engine::Color::FromRgb(std::string(node) == "player" ? 0xF2C14E : 0xFFFDF6);
      EXPECT_GT(std::abs(middle.r - plain.r) + std::abs(middle.g - plain.g) + std::abs(middle.b - plain.b),
                0.1f)
          << lang << " " << node;
    }
    Click(card, "btMenu");
    Run(0.8f);
    ASSERT_EQ(answer, "MENU");
  }
}

}  // namespace
}  // namespace sprigel
