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
constexpr float kParentsY = 215.0f;
constexpr float kMiddleY = -5.0f;
constexpr float kBelowY = -225.0f;
constexpr float kFrame = 112.0f;
constexpr float kNodeWidth = 160.0f;
constexpr float kRowWidth = 940.0f;
constexpr float kLine = 6.0f;
constexpr std::uint32_t kBranch = 0x8D6E4F;
constexpr std::uint32_t kPetBranch = 0xC9A66B;
constexpr std::uint32_t kFrameColour = 0xFFFDF6;
constexpr std::uint32_t kPlayerFrame = 0xF2C14E;
constexpr std::uint32_t kAlive = 0x3F7D3A;
constexpr std::uint32_t kDead = 0x7B766C;

bool Arrived(const CharacterData& c, const LifeData& life) {
  return c.timeActivation <= life.timeYears;
}

// The x of each of `count` nodes, centred on `centre` and kept within the page.
std::vector<float> Spread(std::size_t count, float centre) {
  std::vector<float> xs;
  if (count == 0) return xs;
  const float step = std::min(kNodeWidth + 10.0f, kRowWidth / static_cast<float>(count));
  const float width = step * static_cast<float>(count - 1);
  const float first =
      std::clamp(centre - width / 2, -kRowWidth / 2 + step / 2, kRowWidth / 2 - step / 2 - width);
  for (std::size_t i = 0; i < count; ++i) xs.push_back(first + step * static_cast<float>(i));
  return xs;
}

// A line between two points on one row or one column.
void Branch(engine::GameObject& page, engine::Vec2 from, engine::Vec2 to, std::uint32_t rgb) {
  const engine::Vec2 size{std::max(kLine, std::abs(to.x - from.x) + kLine),
                          std::max(kLine, std::abs(to.y - from.y))};
  card_widgets::AddPanel(page, "branch", size, {(from.x + to.x) / 2, (from.y + to.y) / 2}, rgb)
      .SetRaycastTarget(false);
}

void Node(engine::GameObject& page, const std::string& name, const CharacterData& who, engine::Vec2 at,
          bool isPlayer, const PortraitPainter& paint, card_widgets::PageLines& lines) {
  using namespace card_widgets;
  engine::GameObject& node = Child(page, name, {kNodeWidth, 190.0f}, at);
  engine::ui::Image& frame =
      AddPanel(node, "frame", {kFrame, kFrame}, {0.0f, 30.0f}, isPlayer ? kPlayerFrame : kFrameColour);
  frame.SetRaycastTarget(false);
  engine::GameObject& portrait = Child(frame.gameObject(), "portrait", {kFrame - 10, kFrame - 10}, {0, 0});
  if (paint) {
    paint(portrait, who);
  } else {
    AddPanel(portrait, "badge", {kFrame - 30, kFrame - 30}, {0, 0}, who.died ? 0xB9B4AA : 0x9CCC65)
        .SetRaycastTarget(false);
    AddText(portrait, "initial", {kFrame - 30, kFrame - 30}, {0, 0}, 48)
        .SetText(who.name.empty() ? std::string("?") : who.name.substr(0, 1));
  }
  AddText(node, "txtName", {kNodeWidth, 36.0f}, {0.0f, -48.0f}, 24).SetText(who.name);
  AddLine(lines, AddText(node, "txtAge", {kNodeWidth, 30.0f}, {0.0f, -78.0f}, 20, who.died ? kDead : kAlive),
          [&who] { return AgeOrAlive(who); });
}

void Row(engine::GameObject& page, const std::string& prefix, const std::vector<const CharacterData*>& people,
         const std::vector<float>& xs, float y, const PortraitPainter& paint,
         card_widgets::PageLines& lines) {
  for (std::size_t i = 0; i < people.size(); ++i)
    Node(page, prefix + std::to_string(i), *people[i], {xs[i], y}, false, paint, lines);
}
}  // namespace

FamilyTree FamilyOf(const LifeData& life) {
  FamilyTree tree;
  tree.player = life.zevovaData.get();
  for (const auto& character : life.zevovaList) {
    if (character == nullptr || !Arrived(*character, life)) continue;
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
  return Textos::getText("txtDiedAt", {{"age", std::to_string(static_cast<int>(std::floor(who.ageYears)))}});
}

void BuildFamilyPage(engine::GameObject& page, const LifeData& life, const PortraitPainter& paint,
                     card_widgets::PageLines& lines) {
  const FamilyTree tree = FamilyOf(life);
  if (tree.player == nullptr) return;
  const float top = kFrame / 2 + 30.0f;  // a node's top above its centre
  const float under = -95.0f;            // below its name and age

  // The middle row: brothers, the player, partners.
  std::vector<const CharacterData*> middle = tree.siblings;
  const std::size_t playerAt = middle.size();
  middle.push_back(tree.player);
  middle.insert(middle.end(), tree.partners.begin(), tree.partners.end());
  const std::vector<float> xs = Spread(middle.size(), 0.0f);
  const float playerX = xs[playerAt];

  // Partners hold hands with the player along the row.
  if (!tree.partners.empty())
    Branch(page, {playerX, kMiddleY + 30.0f}, {xs.back(), kMiddleY + 30.0f}, kBranch);

  // Parents over their children: a bar between them, a stem down to a bar over the brothers.
  const float siblingsBar = kMiddleY + top + 22.0f;
  if (!tree.parents.empty()) {
    const float centre = (xs.front() + playerX) / 2;
    const std::vector<float> px = Spread(tree.parents.size(), centre);
    const float parentsMid = (px.front() + px.back()) / 2;
    if (px.size() > 1) Branch(page, {px.front(), kParentsY + 30.0f}, {px.back(), kParentsY + 30.0f}, kBranch);
    // Two parents send it down from between them, one from below its name.
    const float stemTop = px.size() > 1 ? kParentsY + 30.0f : kParentsY + under;
    Branch(page, {parentsMid, stemTop}, {parentsMid, siblingsBar}, kBranch);
    Branch(page, {std::min(xs.front(), parentsMid), siblingsBar},
           {std::max(playerX, parentsMid), siblingsBar}, kBranch);
    for (std::size_t i = 0; i <= playerAt; ++i)
      Branch(page, {xs[i], siblingsBar}, {xs[i], kMiddleY + top}, kBranch);
    Row(page, "parent", tree.parents, px, kParentsY, paint, lines);
  }

  // Children and pets below the player (and partners).
  std::vector<const CharacterData*> below = tree.children;
  below.insert(below.end(), tree.pets.begin(), tree.pets.end());
  if (!below.empty()) {
    const float centre = tree.partners.empty() ? playerX : (playerX + xs[playerAt + 1]) / 2;
    const std::vector<float> bx = Spread(below.size(), centre);
    const float bar = kBelowY + top + 22.0f;
    const float stemTop = tree.partners.empty() ? kMiddleY + under : kMiddleY + 30.0f;
    Branch(page, {centre, stemTop}, {centre, bar}, kBranch);
    Branch(page, {std::min(bx.front(), centre), bar}, {std::max(bx.back(), centre), bar}, kBranch);
    for (std::size_t i = 0; i < below.size(); ++i) {
      Branch(page, {bx[i], bar}, {bx[i], kBelowY + top}, i < tree.children.size() ? kBranch : kPetBranch);
    }
    const std::vector<float> cx(bx.begin(), bx.begin() + static_cast<std::ptrdiff_t>(tree.children.size()));
    const std::vector<float> petX(bx.begin() + static_cast<std::ptrdiff_t>(tree.children.size()), bx.end());
    Row(page, "child", tree.children, cx, kBelowY, paint, lines);
    Row(page, "pet", tree.pets, petX, kBelowY, paint, lines);
  }

  const std::vector<float> sx(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(playerAt));
  Row(page, "sibling", tree.siblings, sx, kMiddleY, paint, lines);
  Node(page, "player", *tree.player, {playerX, kMiddleY}, true, paint, lines);
  const std::vector<float> rx(xs.begin() + static_cast<std::ptrdiff_t>(playerAt) + 1, xs.end());
  Row(page, "partner", tree.partners, rx, kMiddleY, paint, lines);
}

}  // namespace sprigel
