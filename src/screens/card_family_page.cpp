/*
 * Draws the player's family as a tree of portraits joined by lines. FamilyOf sorts the characters
 * who have arrived by their relationship, and BuildFamilyPage turns those groups into rows:
 * parents on top, siblings, player and partners in the middle, children and pets below. Branch
 * lines are added while the rows are worked out, and the nodes are collected and added last. The
 * tree and the age callbacks point into the life's own characters, so these must outlive the
 * page's lines.
 */
#include "screens/card_family_page.hpp"

#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
constexpr float kFrame = 112.0f;
constexpr float kNodeWidth = 160.0f;
constexpr float kRowWidth = 940.0f;
constexpr float kLine = 6.0f;
constexpr float kFrameAt = 30.0f;  // the frame's centre above the node's
// Height of the frame's top edge above the node's centre, 56 + 30 = 86, where a branch coming from
// above ends.
constexpr float kTop = kFrame / 2 + kFrameAt;
constexpr float kUnder = -95.0f;  // below a node's name and age
constexpr std::size_t kBelowPerRow = 7;
constexpr std::uint32_t kBranch = 0x8D6E4F;
constexpr std::uint32_t kPetBranch = 0xC9A66B;
constexpr std::uint32_t kFrameColour = 0xFFFDF6;
constexpr std::uint32_t kPlayerFrame = 0xF2C14E;
constexpr std::uint32_t kAlive = 0x3F7D3A;
constexpr std::uint32_t kDead = 0x7B766C;

// Where the generations stand: one row below the player, or, for a large brood, two rows of smaller
// nodes set in a brick pattern (each hangs from the bar through the gaps of the row above).
struct Layout {
  float parentsY = 215.0f;
  float middleY = -5.0f;
  float belowY = -225.0f;
  // Zero means there is no second row; BuildFamilyPage tests this value to choose between the two
  // arrangements.
  float secondY = 0.0f;
  float belowScale = 1.0f;
};

Layout LayoutFor(std::size_t below) {
  if (below <= kBelowPerRow) return {};
  return {245.0f, 40.0f, -150.0f, -285.0f, 0.72f};
}

// The life's list can hold characters whose activation time is still ahead; they stay off the page
// until the life's clock reaches it.
bool Arrived(const CharacterData& c, const LifeData& life) {
  return c.timeActivation <= life.timeYears;
}

float StepFor(std::size_t count) {
  // Nodes stand 170 apart until the row is full: five would have 188 each and keep 170, while
  // seven get 940 / 7, about 134.
  return count == 0 ? 0.0f : std::min(kNodeWidth + 10.0f, kRowWidth / static_cast<float>(count));
}

// The x of each of `count` nodes `step` apart, centred on `centre` and kept within the page.
std::vector<float> Spread(std::size_t count, float centre, float step) {
  std::vector<float> xs;
  if (count == 0) return xs;
  const float width = step * static_cast<float>(count - 1);
  // The first node is clamped so that half a step stays free at both page edges. Three nodes 170
  // apart around 400 would start at 230, but the upper limit is 470 - 85 - 340 = 45, giving 45,
  // 215 and 385. The limits are in order only while count × step does not exceed kRowWidth.
  const float first =
      std::clamp(centre - width / 2, -kRowWidth / 2 + step / 2, kRowWidth / 2 - step / 2 - width);
  for (std::size_t i = 0; i < count; ++i) xs.push_back(first + step * static_cast<float>(i));
  return xs;
}

std::vector<float> Spread(std::size_t count, float centre) {
  return Spread(count, centre, StepFor(count));
}

// A line between two points on one row or one column.
void Branch(engine::GameObject& page, engine::Vec2 from, engine::Vec2 to, std::uint32_t rgb) {
  // A horizontal bar is lengthened by half a line width at both ends, so it covers the full width
  // of a stem meeting it there. Points that differ in both x and y would give a filled rectangle.
  const engine::Vec2 size{std::max(kLine, std::abs(to.x - from.x) + kLine),
                          std::max(kLine, std::abs(to.y - from.y))};
  card_widgets::AddPanel(page, "branch", size, {(from.x + to.x) / 2, (from.y + to.y) / 2}, rgb)
      .SetRaycastTarget(false);
}

void Node(engine::GameObject& page, const std::string& name, const CharacterData& who, engine::Vec2 at,
          bool isPlayer, float scale, const PortraitPainter& paint, card_widgets::PageLines& lines) {
  using namespace card_widgets;
  engine::GameObject& node = AddRect(page, name, {kNodeWidth, 190.0f}, at);
  // The scale shrinks the offsets inside the node as well, so a branch that ends at a scaled node
  // must scale kTop to match.
  node.transform().SetLocalScale({scale, scale, 1.0f});
  engine::ui::Image& frame =
      AddPanel(node, "frame", {kFrame, kFrame}, {0.0f, kFrameAt}, isPlayer ? kPlayerFrame : kFrameColour);
  frame.SetRaycastTarget(false);
  engine::GameObject& portrait = AddRect(frame.gameObject(), "portrait", {kFrame - 10, kFrame - 10}, {0, 0});
  if (paint) {
    paint(portrait, who);
  } else {
    AddPanel(portrait, "badge", {kFrame - 30, kFrame - 30}, {0, 0}, who.died ? 0xB9B4AA : 0x9CCC65)
        .SetRaycastTarget(false);
    AddText(portrait, "initial", {kFrame - 30, kFrame - 30}, {0, 0}, 48)
        .SetText(who.name.empty() ? std::string("?") : who.name.substr(0, 1));
  }
  AddText(node, "txtName", {kNodeWidth, 36.0f}, {0.0f, -48.0f}, 24).SetText(who.name);
  // The callback holds a reference to the character and works the text out when called, whereas
  // the colour is fixed here from whether the character has died.
  AddLine(lines, AddText(node, "txtAge", {kNodeWidth, 30.0f}, {0.0f, -78.0f}, 20, who.died ? kDead : kAlive),
          [&who] { return AgeOrAlive(who); });
}

struct Placed {
  const CharacterData* who;
  std::string name;
  engine::Vec2 at;
};
}  // namespace

FamilyTree FamilyOf(const LifeData& life) {
  FamilyTree tree;
  tree.player = life.zevovaData.get();
  for (const auto& character : life.zevovaList) {
    if (character == nullptr || !Arrived(*character, life)) continue;
    // Pets are told apart by type before turnips are considered, and only those related as Pet are
    // kept. The dead are not filtered out, since the page shows their age at death.
    if (const auto* pet = dynamic_cast<const PetData*>(character.get())) {
      if (pet->relationshipType == RelationshipTypePet::Pet) tree.pets.push_back(pet);
      continue;
    }
    const auto* turnip = dynamic_cast<const ZevovaData*>(character.get());
    if (turnip == nullptr) continue;
    switch (turnip->relationshipType) {
      case RelationshipType::Parent:
        tree.parents.push_back(turnip);
        break;
      case RelationshipType::Brother:
        tree.siblings.push_back(turnip);
        break;
      case RelationshipType::Partner:
        tree.partners.push_back(turnip);
        break;
      case RelationshipType::Son:
        tree.children.push_back(turnip);
        break;
      default:
        break;
    }
  }
  return tree;
}

std::string AgeOrAlive(const CharacterData& who) {
  if (!who.died) return Textos::getText("txtAlive");
  // The age is rounded down to whole years, so 7.9 reads as 7.
  return Textos::getText("txtDiedAt", {{"age", std::to_string(static_cast<int>(std::floor(who.ageYears)))}});
}

void BuildFamilyPage(engine::GameObject& page, const LifeData& life, const PortraitPainter& paint,
                     card_widgets::PageLines& lines) {
  const FamilyTree tree = FamilyOf(life);
  if (tree.player == nullptr) return;
  // Children come before pets, and the loop below relies on that order to tell them apart by
  // index.
  std::vector<const CharacterData*> below = tree.children;
  below.insert(below.end(), tree.pets.begin(), tree.pets.end());
  const Layout layout = LayoutFor(below.size());
  float belowScale = layout.belowScale;
  auto named = [](const char* prefix, std::size_t i) { return prefix + std::to_string(i); };
  std::vector<Placed> placed;

  // The middle row: brothers, the player, partners.
  std::vector<const CharacterData*> middle = tree.siblings;
  // The player's index equals the number of siblings; it later separates siblings from partners
  // and finds the first partner at playerAt + 1.
  const std::size_t playerAt = middle.size();
  middle.push_back(tree.player);
  middle.insert(middle.end(), tree.partners.begin(), tree.partners.end());
  const std::vector<float> xs = Spread(middle.size(), 0.0f);
  const float playerX = xs[playerAt];
  const float handsY = layout.middleY + kFrameAt;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const std::string name = i < playerAt    ? named("sibling", i)
                             : i == playerAt ? std::string("player")
                                             : named("partner", i - playerAt - 1);
    placed.push_back({middle[i], name, {xs[i], layout.middleY}});
  }
  // Partners hold hands with the player along the row.
  if (!tree.partners.empty()) Branch(page, {playerX, handsY}, {xs.back(), handsY}, kBranch);

  // Parents over their children: a bar between them, a stem down to a bar over the brothers.
  if (!tree.parents.empty()) {
    const float siblingsBar = layout.middleY + kTop + 22.0f;
    // The parents are centred over the span from the first sibling to the player, which leaves the
    // partners out.
    const std::vector<float> px = Spread(tree.parents.size(), (xs.front() + playerX) / 2);
    const float parentsMid = (px.front() + px.back()) / 2;
    const float parentsHands = layout.parentsY + kFrameAt;
    if (px.size() > 1) Branch(page, {px.front(), parentsHands}, {px.back(), parentsHands}, kBranch);
    // Two parents send it down from between them, one from below its name.
    const float stemTop = px.size() > 1 ? parentsHands : layout.parentsY + kUnder;
    Branch(page, {parentsMid, stemTop}, {parentsMid, siblingsBar}, kBranch);
    // The page edge can push the parents off that centre, so the bar stretches to meet their stem.
    // With no siblings and four partners the player is at -340; two parents are clamped to -385
    // and -215, their middle is -300, and the bar runs from -340 to -300.
    Branch(page, {std::min(xs.front(), parentsMid), siblingsBar},
           {std::max(playerX, parentsMid), siblingsBar}, kBranch);
    for (std::size_t i = 0; i <= playerAt; ++i)
      Branch(page, {xs[i], siblingsBar}, {xs[i], layout.middleY + kTop}, kBranch);
    for (std::size_t i = 0; i < px.size(); ++i)
      placed.push_back({tree.parents[i], named("parent", i), {px[i], layout.parentsY}});
  }

  // Children and then pets below the player (between the player and a partner).
  if (!below.empty()) {
    // With several partners the stem still starts between the player and the first one.
    const float centre = tree.partners.empty() ? playerX : (playerX + xs[playerAt + 1]) / 2;
    const bool twoRows = layout.secondY != 0.0f;
    // An odd count puts the extra node in the first row: nine split into five and four.
    const std::size_t firstRow = twoRows ? (below.size() + 1) / 2 : below.size();
    const float step = twoRows ? kRowWidth / (static_cast<float>(firstRow) + 0.5f) : StepFor(firstRow);
    // A brood larger still: the nodes shrink to their step.
    if (twoRows) belowScale = std::min(belowScale, step / (kNodeWidth + 10.0f));
    // The second row sits half a step to the right: the two span one more half step.
    std::vector<float> bx = Spread(twoRows ? 2 * firstRow : firstRow, centre, twoRows ? step / 2 : step);
    if (twoRows) {
      std::vector<float> brick;
      // Even slots go to the first row and odd slots to the second. With nine nodes, 0 to 4 take
      // slots 0, 2, 4, 6, 8 and 5 to 8 take 1, 3, 5, 7; slot 9 stays empty.
      for (std::size_t i = 0; i < below.size(); ++i)
        brick.push_back(i < firstRow ? bx[2 * i] : bx[2 * (i - firstRow) + 1]);
      bx = std::move(brick);
    }
    const float top = kTop * belowScale;
    const float bar = layout.belowY + top + 18.0f;
    const float stemTop = tree.partners.empty() ? layout.middleY + kUnder : handsY;
    Branch(page, {centre, stemTop}, {centre, bar}, kBranch);
    // After the brick order the positions no longer ascend, so the ends of the bar have to be
    // searched for instead of taken from front and back.
    const auto [lowest, highest] = std::minmax_element(bx.begin(), bx.end());
    Branch(page, {std::min(*lowest, centre), bar}, {std::max(*highest, centre), bar}, kBranch);
    for (std::size_t i = 0; i < below.size(); ++i) {
      const bool child = i < tree.children.size();
      const float y = i < firstRow ? layout.belowY : layout.secondY;
      // Both rows hang from the one bar, so second-row stems run down between the first-row nodes.
      Branch(page, {bx[i], bar}, {bx[i], y + top}, child ? kBranch : kPetBranch);
      placed.push_back(
          {below[i], child ? named("child", i) : named("pet", i - tree.children.size()), {bx[i], y}});
    }
  }

  // The nodes over the lines.
  for (const Placed& p : placed) {
    // Height alone decides who is scaled, which holds because both lower rows sit under middleY in
    // either layout and the parents above it.
    const bool isBelow = p.at.y < layout.middleY;
    Node(page, p.name, *p.who, p.at, p.who == tree.player, isBelow ? belowScale : 1.0f, paint, lines);
  }
}

}  // namespace sprigel
