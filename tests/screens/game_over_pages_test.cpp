// The card's journal and family pages and its replay, driven by keys and the pointer.

#include "game_over_fixture.hpp"

#include "data/pet_data.hpp"
#include "screens/card_journal_page.hpp"
#include "screens/card_page_control.hpp"

#include <SDL_scancode.h>

#include <cmath>
#include <map>

namespace sprigel {
namespace {

using Page = OverlayGameOver::Page;

// Adds lookups by path under the open card, and a helper that grows the family in `life`. The
// lookups ask Card() afresh on each call, so they keep working in a test that closes one card and
// opens another.
class GameOverPages : public testing::GameOverRun {
 protected:
  // The path is relative to the card's own object, with its parts split by slashes. Null means
  // either that no card is open or that nothing stands at that path, which is how the tests check
  // that a row or node is absent.
  engine::GameObject* Find(const std::string& path) const {
    OverlayGameOver* card = Card();
    engine::Transform* found = card == nullptr ? nullptr : card->gameObject().transform().Find(path);
    return found == nullptr ? nullptr : &found->gameObject();
  }
  std::string TextAt(const std::string& path) const {
    engine::GameObject* object = Find(path);
    auto* text = object == nullptr ? nullptr : object->GetComponent<engine::ui::Text>();
    return text == nullptr ? std::string("<none>") : text->text();
  }
  // Which of the three sheets shows.
  Page Shown() const {
    // Needs an open card. The tombstone is the answer whenever neither other sheet is active;
    // goContent is not consulted, so tests that care whether the tombstone itself is visible check
    // it separately.
    OverlayGameOver* card = Card();
    if (card->goPageJournal->activeSelf()) return Page::Journal;
    if (card->goPageFamily->activeSelf()) return Page::Family;
    return Page::Card;
  }
  // `arrives` is set as the turnip's activation time, on the same scale as life.timeYears, which
  // SetUp puts at 59.9. The default 0 therefore means present from the start, while 70 lies beyond
  // the end of the life.
  ZevovaData& AddTurnip(const std::string& name, RelationshipType relation, float age, bool died,
                        float arrives = 0) {
    auto turnip = std::make_unique<ZevovaData>();
    turnip->name = name;
    turnip->relationshipType = relation;
    turnip->ageYears = age;
    turnip->died = died;
    turnip->timeActivation = arrives;
    // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
    // turnip where it is on the heap, so the reference stays good for as long as zevovaList holds
    // the entry.
    ZevovaData& kept = *turnip;
    life.zevovaList.push_back(std::move(turnip));
    return kept;
  }
};

TEST_F(GameOverPages, KeysAndThePointerTurnThePagesAndTheRowKeepsItsOrder) {
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->ButtonsEnabled());
  Frame();
  ASSERT_EQ(Selected(), Child(card, "btNextOrRestart"));
  EXPECT_EQ(Shown(), Page::Card);
  EXPECT_EQ(TextAt("goButtons/pageControl/txtPage"), "Tombstone");
  // Left along the row still walks the buttons; nothing turns.
  Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(Selected(), Child(card, "btResumen"));
  EXPECT_EQ(Shown(), Page::Card);
  Run(0.3f);  // a button just left takes a moment to answer again
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Selected(), Child(card, "btNextOrRestart"));
  // Up to the strip; there left and right turn the pages, stopping at the ends.
  Key(SDL_SCANCODE_UP);
  ASSERT_EQ(Selected(), &card->pageControl->gameObject());
  // Runs in sequence from the tombstone, each step starting where the last one ended. The third
  // press to the right finds the family page already showing and must stay there, which proves
  // that the strip stops at its end and does not wrap round to the tombstone.
  const struct {
    int key;
    Page page;
    const char* name;
  } steps[] = {{SDL_SCANCODE_RIGHT, Page::Journal, "Journal"},
               {SDL_SCANCODE_RIGHT, Page::Family, "Family tree"},
               {SDL_SCANCODE_RIGHT, Page::Family, "Family tree"},
               {SDL_SCANCODE_LEFT, Page::Journal, "Journal"}};
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(Shown(), step.page) << step.name;
    EXPECT_EQ(TextAt("goButtons/pageControl/txtPage"), step.name);
    // Turning a page must leave the selection on the strip, or the next left or right key would go
    // to another control.
    EXPECT_EQ(Selected(), &card->pageControl->gameObject());
  }
  EXPECT_FALSE(card->goContent->activeSelf());
  // The pointer: the arrows, then a dot straight back to the tombstone.
  Click(Find("goButtons/pageControl/btPageNext"));
  EXPECT_EQ(Shown(), Page::Family);
  Click(Find("goButtons/pageControl/btPagePrev"));
  EXPECT_EQ(Shown(), Page::Journal);
  Click(Find("goButtons/pageControl/dot0"));
  EXPECT_EQ(Shown(), Page::Card);
  EXPECT_TRUE(card->goContent->activeSelf());
  // Once a button is pressed the strip turns no more.
  Click(Find("goButtons/pageControl/dot2"));
  ASSERT_EQ(Shown(), Page::Family);
  Click(Find("goButtons/pageControl/btPagePrev"));
  ASSERT_EQ(Shown(), Page::Journal);
  Key(SDL_SCANCODE_UP);  // the strip keeps the selection past its top
  ASSERT_EQ(Selected(), &card->pageControl->gameObject());
  // Pressed while the journal is showing, so the card has to turn back to the tombstone by itself
  // before it leaves.
  Press(Child(card, "btMenu"));
  EXPECT_FALSE(card->pageControl->IsInteractable());
  EXPECT_TRUE(card->goContent->activeSelf()) << "the tombstone is what slides away";
  // The dot is still there to be clicked, but the click must not bring the journal back.
  Click(&card->gameObject().transform().Find("goButtons/pageControl/dot1")->gameObject());
  EXPECT_FALSE(card->goPageJournal->activeSelf());
  EXPECT_FALSE(card->goPageFamily->activeSelf());
  EXPECT_TRUE(card->goContent->activeSelf());
  Run(0.6f);
  EXPECT_EQ(answer, "MENU");
}

TEST_F(GameOverPages, TheJournalOfASeededLifeListsItsMomentsInOrderWithTheirAges) {
  LiveSeededLife(GameMode::Mission, 6, 4);
  // A copy of the journal as the life left it, to compare with what the card shows.
  const std::vector<JournalEntry> moments = life.journal;
  ASSERT_GE(moments.size(), 3u);
  // Loads English again after the life has run, so the literal lines expected below do not depend
  // on which texts were left loaded.
  Textos::init("en", "Texts/texts-en");
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  card->ShowPage(Page::Journal);
  // A long life is told by its start and its end; each row shown is its moment, in order.
  const std::vector<int> shown = JournalRowsShown(moments.size(), kJournalRows);
  // Starts below the first index so that moment 0 passes the order check. The gap row leaves it
  // untouched, so the order is also checked across the gap.
  int last = -1;
  for (std::size_t row = 0; row < shown.size(); ++row) {
    const std::string at = "goPageJournal/row" + std::to_string(row) + "/";
    if (shown[row] == kJournalGap) continue;
    ASSERT_GT(shown[row], last);
    last = shown[row];
    const JournalEntry& moment = moments[static_cast<std::size_t>(shown[row])];
    EXPECT_EQ(TextAt(at + "txtAge"), std::to_string(static_cast<int>(std::floor(moment.age)))) << row;
    EXPECT_EQ(TextAt(at + "txtLine"), JournalLine(moment, {})) << row;
    // An empty name is found at position 0 of any string, so moments that concern nobody else pass
    // here.
    EXPECT_NE(TextAt(at + "txtLine").find(moment.name), std::string::npos) << row;
    ASSERT_NE(Find(at + "imgKind"), nullptr);
    EXPECT_NE(Find(at + "imgKind")->GetComponent<engine::ui::Image>()->sprite(), nullptr);
  }
  // The final row must be the newest moment, so a long journal may lose its middle but not its
  // end.
  EXPECT_EQ(last, static_cast<int>(moments.size()) - 1);
  EXPECT_EQ(moments.back().kind, JournalKind::Died);
  EXPECT_EQ(TextAt("goPageJournal/row0/txtLine"), "Sprouted into the world");
  // Rows count from 0, so this path is one past the last row and must not exist.
  EXPECT_EQ(Find("goPageJournal/row" + std::to_string(shown.size())), nullptr);
  // The lines follow the language.
  Textos::init("es", "Texts/texts-es");
  // The card stays open throughout; its rows have to be rewritten in place from the newly loaded
  // texts.
  card->ResetTexts();
  EXPECT_EQ(TextAt("goPageJournal/row0/txtLine"), "Brotó al mundo");
}

TEST_F(GameOverPages, ALongJournalShowsItsStartHowManyAreLeftOutAndItsEnd) {
  // Forty births and one death make 41 moments. Kids 0 to 7 fill the first eight rows, the gap
  // stands for kids 8 to 31, which is 24 moments, and kids 32 to 39 with the death fill the last
  // nine. That gives 8 + 1 + 9 = 18 rows.
  for (int i = 0; i < 40; ++i) {
    life.journal.emplace_back(static_cast<float>(i) + 0.5f, JournalKind::Child, "kid" + std::to_string(i), 0);
  }
  life.journal.emplace_back(59.9f, JournalKind::Died, "", ToInt(DeathCause::Lightning));
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  const std::vector<int> shown = JournalRowsShown(life.journal.size(), kJournalRows);
  ASSERT_EQ(shown.size(), kJournalRows);
  // The gap's row number, here 8. The row text is looked up by this number, so the test follows
  // the gap if the split moves.
  const auto gap = std::find(shown.begin(), shown.end(), kJournalGap) - shown.begin();
  EXPECT_EQ(TextAt("goPageJournal/row0/txtLine"), "kid0 was born");
  EXPECT_EQ(TextAt("goPageJournal/row" + std::to_string(gap) + "/txtLine"), "… 24 more moments …");
  EXPECT_EQ(TextAt("goPageJournal/row" + std::to_string(gap + 1) + "/txtLine"), "kid32 was born");
  const std::string last = "goPageJournal/row" + std::to_string(kJournalRows - 1) + "/";
  EXPECT_EQ(TextAt(last + "txtLine"), "Struck by lightning");
  EXPECT_EQ(TextAt(last + "txtAge"), "59");
}

TEST_F(GameOverPages, EachKindOfMomentHasItsLine) {
  // The only goal handed to JournalLine below. The MakeFriends entry matches its type and so is
  // told in the goal's own words; the YearsOfLife entry finds no goal of its type and falls back
  // to the bare "Goal met".
  ObjectiveData goal;
  goal.type = ObjectiveType::MakeFriends;
  goal.achievementValue = 3;
  const struct {
    // The entry's last number is read according to its kind: a DeathCause for deaths, a
    // WarningType for hazards, an ObjectiveType for goals and the hat's number for a hat won,
    // where 26 leads to the text key txtGorro26Title.
    JournalEntry entry;
    std::string line;  // empty: the goal's own words
  } cases[] = {
      {{0, JournalKind::Born, "", 0}, "Sprouted into the world"},
      {{3, JournalKind::FirstFriend, "Ana", 0}, "First friend: Ana"},
      {{9, JournalKind::BestFriend, "Ana", 0}, "Best friend: Ana"},
      {{17, JournalKind::FirstRomance, "Bo", 0}, "First romance: Bo"},
      {{21, JournalKind::Partner, "Bo", 0}, "Partnered with Bo"},
      {{25, JournalKind::Child, "Cid", 0}, "Cid was born"},
      {{26, JournalKind::Pet, "Rex", 0}, "Adopted Rex"},
      {{30, JournalKind::LovedOneDied, "Bo", ToInt(DeathCause::Mole)}, "Bo was caught by the mole"},
      {{31, JournalKind::LovedOneDied, "Ana", ToInt(DeathCause::Age)}, "Ana died of old age"},
      {{32, JournalKind::HatWon, "Dee", 26}, "Won " + Textos::getText("txtGorro26Title") + " from Dee"},
      {{33, JournalKind::HazardSurvived, "", ToInt(WarningType::Moths)}, "Escaped the moths"},
      {{34, JournalKind::ObjectiveMet, "", ToInt(ObjectiveType::MakeFriends)}, ""},
      {{35, JournalKind::ObjectiveMet, "", ToInt(ObjectiveType::YearsOfLife)}, "Goal met"},
      {{60, JournalKind::Died, "", ToInt(DeathCause::Poison)}, "Died of poison"},
  };
  for (const auto& c : cases) {
    const std::string expected = !c.line.empty() ? c.line : "Goal met: " + GoalText(goal);
    EXPECT_EQ(JournalLine(c.entry, {goal}), expected) << ToString(c.entry.kind);
  }
}

TEST_F(GameOverPages, TheTreePlacesEachRelativeWithItsAgeOrAlive) {
  AddTurnip("Mum", RelationshipType::Parent, 80, true);
  AddTurnip("Dad", RelationshipType::Parent, 71, false);
  AddTurnip("Bro", RelationshipType::Brother, 55, false);
  AddTurnip("Love", RelationshipType::Partner, 58, false);
  AddTurnip("Kid", RelationshipType::Son, 20, false);
  AddTurnip("Tot", RelationshipType::Son, 3, true);
  AddTurnip("Pal", RelationshipType::Friends, 50, false);          // not family
  AddTurnip("Later", RelationshipType::Parent, 40, false, 70.0f);  // never came
  auto pet = std::make_unique<PetData>();
  pet->name = "Rex";
  pet->relationshipType = RelationshipTypePet::Pet;
  pet->ageYears = 9;
  life.zevovaList.push_back(std::move(pet));
  // Keeps its default relationship and is never made a Pet, so it must get no node; pet1 is among
  // the absent ones below.
  auto stray = std::make_unique<PetData>();
  stray->name = "Stray";
  life.zevovaList.push_back(std::move(stray));
  life.zevovaData->died = true;
  int painted = 0;
  GameOverRequest request = Request();
  // Counts portraits instead of drawing them. One per node is expected: two parents, a brother,
  // the player, a partner, two children and a pet make 8.
  request.portrait = [&painted](engine::GameObject&, const CharacterData&) { ++painted; };
  OverlayGameOver* card = Open(std::move(request));
  ASSERT_NE(card, nullptr);
  card->ShowPage(Page::Family);
  const struct {
    const char* node;
    const char* name;
    const char* age;
  } nodes[] = {{"parent0", "Mum", "died at 80"}, {"parent1", "Dad", "alive"},   {"sibling0", "Bro", "alive"},
               {"player", "Pip", "died at 59"},  {"partner0", "Love", "alive"}, {"child0", "Kid", "alive"},
               {"child1", "Tot", "died at 3"},   {"pet0", "Rex", "alive"}};
  for (const auto& n : nodes) {
    const std::string at = std::string("goPageFamily/") + n.node;
    ASSERT_NE(Find(at), nullptr) << n.node;
    EXPECT_EQ(TextAt(at + "/txtName"), n.name);
    EXPECT_EQ(TextAt(at + "/txtAge"), n.age) << n.node;
  }
  EXPECT_EQ(painted, 8);
  for (const char* absent : {"parent2", "sibling1", "partner1", "child2", "pet1"})
    EXPECT_EQ(Find(std::string("goPageFamily/") + absent), nullptr) << absent;
  // Centres are in screen points with y growing upwards, so a larger y means higher on the page.
  // The nodes were all asserted to exist above, which makes the dereference sound.
  auto at = [this](const char* node) { return CentreOf(*Find(std::string("goPageFamily/") + node)); };
  // Parents above, children and pets below; the brother left of the player, the partner right.
  EXPECT_GT(at("parent0").y, at("player").y);
  EXPECT_FLOAT_EQ(at("parent0").y, at("parent1").y);
  EXPECT_LT(at("parent0").x, at("parent1").x);
  EXPECT_FLOAT_EQ(at("sibling0").y, at("player").y);
  EXPECT_LT(at("sibling0").x, at("player").x);
  EXPECT_GT(at("partner0").x, at("player").x);
  EXPECT_FLOAT_EQ(at("partner0").y, at("player").y);
  for (const char* below : {"child0", "child1", "pet0"}) EXPECT_LT(at(below).y, at("player").y) << below;
  EXPECT_LT(at("child1").x, at("pet0").x);
  // The children hang between the player and the partner.
  const float couple = (at("player").x + at("partner0").x) / 2;
  // Children and pets share one row, so the middle of its first and last nodes is the middle of
  // the row. It may be off by at most one point.
  EXPECT_NEAR((at("child0").x + at("pet0").x) / 2, couple, 1.0f);
}

TEST_F(GameOverPages, ALargeBroodStandsInTwoRowsWithinThePageWithoutOverlapping) {
  // Seven is the largest brood that still fits one row; 12 and 20 must both split into two.
  for (const int brood : {7, 12, 20}) {
    life.zevovaList.clear();
    for (int i = 0; i < brood; ++i) AddTurnip("Kid" + std::to_string(i), RelationshipType::Son, 5, false);
    OverlayGameOver* card = Open(Request());
    ASSERT_NE(card, nullptr);
    card->ShowPage(Page::Family);
    // Groups the frames by the exact height of their centres, so frames of one row must agree to
    // the last bit or they would count as extra rows.
    std::map<float, std::vector<engine::GameObject*>> rows;
    const auto page = engine::ui::EnsureRectTransform(*card->goPageFamily).GetWorldCorners();
    for (int i = 0; i < brood; ++i) {
      engine::GameObject* frame = Find("goPageFamily/child" + std::to_string(i) + "/frame");
      ASSERT_NE(frame, nullptr) << brood << " " << i;
      rows[CentreOf(*frame).y].push_back(frame);
    }
    EXPECT_EQ(rows.size(), brood > 7 ? 2u : 1u) << brood;
    for (const auto& [y, nodes] : rows) {
      // Frames were added in child order, so within a row each must begin to the right of where
      // the one before it ended. The starting value lets the first frame pass.
      float lastRight = -1e9f;
      for (engine::GameObject* node : nodes) {
        const auto frame = engine::ui::EnsureRectTransform(*node).GetWorldCorners();
        EXPECT_GE(frame[0].x, page[0].x) << brood;
        EXPECT_LE(frame[2].x, page[2].x) << brood;
        EXPECT_GT(frame[0].x, lastRight) << brood << " frames overlap at y " << y;
        lastRight = frame[2].x;
      }
    }
    // Closes this card and gives it time to leave before the next pass. Card() returns the first
    // game-over card among the overlays, so one left open would be found in place of the new one.
    Click(card, "btMenu");
    Run(0.8f);
  }
}

TEST_F(GameOverPages, TheCardShowsTheSeedAndItsReplayAnswers) {
  // Too large for 32 bits, so a seed narrowed anywhere on its way to the card would show different
  // digits.
  life.seed = 12345678901234ull;
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(TextOf(card->txtSeed), "Seed 12345678901234");
  Click(card, "btReplay");
  Run(0.6f);
  EXPECT_EQ(answer, "REPLAY");
}

TEST_F(GameOverPages, AnOlderLifeWithoutJournalOrSeedStillHasItsPages) {
  // Replaces the whole life that SetUp prepared with one read from JSON that has neither key; the
  // journal then comes out empty and the seed 0.
  life = LifeData(R"({"zevovaData":{"name":"Old","ageYears":70.5,"died":true},"timeYears":70.5})");
  ASSERT_TRUE(life.journal.empty());
  ASSERT_EQ(life.seed, 0u);
  OverlayGameOver* card = Open(Request());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(TextOf(card->txtTitle), "Old 70");
  // A seed of 0 is shown as no text at all, yet the replay button stays.
  EXPECT_EQ(TextOf(card->txtSeed), "");
  EXPECT_TRUE(card->goBtReplay->activeSelf());
  // Neither page has been turned to here: both are already filled when the card opens, and Find
  // reaches them while they are hidden.
  EXPECT_EQ(TextAt("goPageJournal/txtJournalEmpty"), "No moments were written down in this life.");
  EXPECT_EQ(TextAt("goPageFamily/player/txtName"), "Old");
  EXPECT_EQ(TextAt("goPageFamily/player/txtAge"), "died at 70");
}

}  // namespace
}  // namespace sprigel
