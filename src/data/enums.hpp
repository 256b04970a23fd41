/*
 * Declares the enumerations from list macros, in which each name stands beside its explicit
 * number, and adds set operations for the one enumeration used as bit flags. A number is not
 * always a list position: Achievements and RelationshipTypePet start at 1, Reactions and
 * CounterReaction at -1, and RelationshipType runs from -3 to 101 with a gap. Zero is None in some
 * lists and a real member in others, such as Player, Baby or Enemies. Related lists can reuse a
 * name with another number, as Pet is 100 in RelationshipType but 3 in RelationshipTypePet, so
 * values must not be cast from one to the other.
 */
#pragma once

// Every enumeration shared by the game's records, saves and screens. The
// numbers are what the save files hold; never renumber a member.

#include "lib/enum_traits.hpp"

namespace sprigel {

// A list macro takes the name of another macro as X and applies it to each entry, so here X
// receives (Player, 0), (NpcTurnip, 1) and (NpcPet, 2). Nothing is generated until the list is
// handed on. The numbers are written out, so moving an entry within a list leaves its value alone,
// and a new entry needs an unused number of its own. In the lists that span several lines, each
// line but the last must end in a backslash, or the macro stops there.
#define SPRIGEL_CHARACTER_TYPE(X) X(Player, 0) X(NpcTurnip, 1) X(NpcPet, 2)
// Takes the type's name first and its list macro second, the pattern of every enumeration below.
// The two are tied together only here, so a list passed under the wrong name would give that type
// the wrong members. From this line on CharacterType::NpcTurnip is available, which CharacterData
// uses as its default.
SPRIGEL_ENUM(CharacterType, SPRIGEL_CHARACTER_TYPE)

#define SPRIGEL_PET_TYPE(X) X(Cat, 0) X(Dog, 1) X(Pig, 2) X(Rabbit, 3) X(Hedgehog, 4)
SPRIGEL_ENUM(PetType, SPRIGEL_PET_TYPE)

#define SPRIGEL_AGE(X) X(Baby, 0) X(Child, 1) X(Teenager, 2) X(Adult, 3) X(Senior, 4)
SPRIGEL_ENUM(Age, SPRIGEL_AGE)

#define SPRIGEL_STAGES(X)                                                                          \
  X(EarlyChildhood, 0) X(Childhood, 1) X(LateChildhood, 2) X(PreTeen, 3) X(Teen, 4) X(Youth, 5) \
  X(Adulthood, 6) X(Elderly, 7)
SPRIGEL_ENUM(Stages, SPRIGEL_STAGES)

#define SPRIGEL_SEASON(X) X(Winter, 0) X(Spring, 1) X(Summer, 2) X(Fall, 3)
SPRIGEL_ENUM(Season, SPRIGEL_SEASON)

#define SPRIGEL_MOOD(X) \
  X(Scared, 0) X(Angry, 1) X(Sad, 2) X(Serious, 3) X(Neutral, 4) X(Happy, 5) X(InLove, 6)
SPRIGEL_ENUM(Mood, SPRIGEL_MOOD)

#define SPRIGEL_MOOD_PET(X) X(Scared, 0) X(Neutral, 1) X(Happy, 2)
SPRIGEL_ENUM(MoodPet, SPRIGEL_MOOD_PET)

// 0..6 is the ladder from enemies to partner; negative values are family ties;
// Pet and Dead mark snapshot milestones.
#define SPRIGEL_RELATIONSHIP_TYPE(X)                                                                    \
  X(Parent, -3) X(Brother, -2) X(Son, -1) X(Enemies, 0) X(Strangers, 1) X(Known, 2) X(Friends, 3) \
  X(BestFriends, 4) X(Romantic, 5) X(Partner, 6) X(Pet, 100) X(Dead, 101)
SPRIGEL_ENUM(RelationshipType, SPRIGEL_RELATIONSHIP_TYPE)

#define SPRIGEL_RELATIONSHIP_TYPE_PET(X) X(Strangers, 1) X(Known, 2) X(Pet, 3)
SPRIGEL_ENUM(RelationshipTypePet, SPRIGEL_RELATIONSHIP_TYPE_PET)

#define SPRIGEL_INTERACTION_TYPE(X) X(PhysicalContact, 0) X(Intimacy, 1) X(Belonging, 2) X(RockPaperScissor, 3)
SPRIGEL_ENUM(InteractionType, SPRIGEL_INTERACTION_TYPE)

// There is no value 2. Prefixes: PC_ physical contact, I_ intimacy,
// B_ belonging, RPS_ rock-paper-scissors, O_ other.
#define SPRIGEL_INTERACTIONS(X)                                                                         \
  X(None, 0) X(PC_HUG, 1) X(PC_WalkingHandInHand, 3) X(PC_HeadCaress, 4) X(PC_ShoulderPat, 5)      \
  X(PC_Kiss, 6) X(PC_BackCaress, 7) X(I_Cry, 8) X(I_PeekABoo, 9) X(I_Play, 10) X(I_Chat, 11)       \
  X(I_Joke, 12) X(I_Relief, 13) X(B_HandSalute, 14) X(B_JumpArmsUp, 15) X(B_HighFive, 16)          \
  X(B_Woo, 17) X(O_WHISTLE, 18) X(O_CRY_DEAD, 19) X(RPS_Rock, 20) X(RPS_Paper, 21) X(RPS_Scissors, 22)
SPRIGEL_ENUM(Interactions, SPRIGEL_INTERACTIONS)

#define SPRIGEL_REACTIONS(X)                                                                       \
  X(NULL_, -1) X(Neutral, 0) X(Sad, 1) X(Afraid, 2) X(Happy, 3) X(Denial, 4) X(Anger, 5)       \
  X(Gratitude, 6) X(Walk, 7) X(Rock, 8) X(Paper, 9) X(Scissors, 10)
SPRIGEL_ENUM(Reactions, SPRIGEL_REACTIONS)

#define SPRIGEL_COUNTER_REACTION(X) \
  X(NULL_, -1) X(Indiference, 0) X(Offend, 1) X(Sorry, 2) X(Cry, 3) X(Anger, 4)
SPRIGEL_ENUM(CounterReaction, SPRIGEL_COUNTER_REACTION)

#define SPRIGEL_RPS_RESULT(X) X(Win, 0) X(Lose, 1) X(Draw, 2)
SPRIGEL_ENUM(RPS_Result, SPRIGEL_RPS_RESULT)

#define SPRIGEL_GAME_MODE(X) X(FreeLife, 0) X(Mission, 1)
SPRIGEL_ENUM(GameMode, SPRIGEL_GAME_MODE)

// Bit flags: the low eight bits are strengths, the high eight the opposite
// weaknesses in the same order.
#define SPRIGEL_STRENGTHS_AND_WEAKNESSES(X)                                                             \
  X(None, 0) X(Confident, 1) X(SelfSufficient, 2) X(Courageous, 4) X(Productive, 8) X(Identity, 16) \
  X(Sociable, 32) X(Generous, 64) X(Satisfied, 128) X(Distrustful, 256) X(Insecure, 512)           \
  X(Fearful, 1024) X(SelfConscious, 2048) X(Confused, 4096) X(Sullen, 8192) X(Selfish, 16384)      \
  X(Dissatisfied, 32768)
SPRIGEL_ENUM(StrengthsAndWeaknesses, SPRIGEL_STRENGTHS_AND_WEAKNESSES)

constexpr StrengthsAndWeaknesses operator|(StrengthsAndWeaknesses a, StrengthsAndWeaknesses b) {
  // Joins two sets by way of their integers, since the result often has no name of its own:
  // Confident | Courageous is 1 | 4 = 5. Each weakness is its opposite strength shifted left by
  // eight bits, so Confident 1 pairs with Distrustful 256. Opposites are not ruled out here: both
  // together give 257, which IsValidFlags also accepts, as it only checks that the bits lie within
  // 0 to 65535, the sum of all sixteen flags.
  return static_cast<StrengthsAndWeaknesses>(ToInt(a) | ToInt(b));
}
// Keeps the flags the two sets share. The result is a set and not a yes or no, so a caller
// compares it with None to ask whether there is any overlap, or uses HasFlag to ask whether all of
// the wanted flags are there.
constexpr StrengthsAndWeaknesses operator&(StrengthsAndWeaknesses a, StrengthsAndWeaknesses b) {
  // With the set 5 (Confident and Courageous), & Courageous gives 5 & 4 = 4, while & Productive
  // gives 5 & 8 = 0, which is None.
  return static_cast<StrengthsAndWeaknesses>(ToInt(a) & ToInt(b));
}
// Adds flags to a set in place and returns that same set by reference, so calls can be chained.
// Flags already present stay as they are: 5 |= Courageous is still 5.
constexpr StrengthsAndWeaknesses& operator|=(StrengthsAndWeaknesses& a, StrengthsAndWeaknesses b) {
  // Goes through the operator| above, which does the casts; the built-in |= is not defined for a
  // scoped enumeration.
  return a = a | b;
}
// True when every flag of `flag` is set in `set`.
constexpr bool HasFlag(StrengthsAndWeaknesses set, StrengthsAndWeaknesses flag) {
  // The first test makes None count as not set; without it (set & 0) == 0 would hold for every
  // set. The comparison with the whole of flag, and not with zero, is what demands all of its
  // bits: for flag 5 (Confident and Courageous) a set of 1 gives 1 & 5 = 1, which is not 5, so the
  // answer is false, while a set of 7 gives 5 and the answer is true.
  return ToInt(flag) != 0 && (ToInt(set) & ToInt(flag)) == ToInt(flag);
}
// Every flag of the set is a known strength or weakness.
constexpr bool IsValidFlags(std::int64_t bits) { return bits >= 0 && bits <= 0xFFFF; }

// The two digits in each name repeat its number, from HAT_01_Birdies at 1 to HAT_56_Propelle at
// 56, with no gaps, and NO_HAT takes 0. That makes 57 members but 56 real hats, so a loop or a
// random pick over hats has to start at 1 to leave out the bare head. A new hat goes on the end as
// 57 with the same digits in its name, and the line that was last then needs a backslash.
#define SPRIGEL_HATS(X)                                                                                    \
  X(NO_HAT, 0) X(HAT_01_Birdies, 1) X(HAT_02_CupidsArrow, 2) X(HAT_03_BowlerHat, 3) X(HAT_04_Vane, 4) \
  X(HAT_05_Zombie, 5) X(HAT_06_Eye, 6) X(HAT_07_RoyalGuard, 7) X(HAT_08_Soldier, 8)                   \
  X(HAT_09_SuperTurnip, 9) X(HAT_10_Monsters, 10) X(HAT_11_Brain, 11) X(HAT_12_Funnel, 12)            \
  X(HAT_13_Origami, 13) X(HAT_14_Kamikaze, 14) X(HAT_15_Sunglasses, 15) X(HAT_16_CrownOfThorns, 16)  \
  X(HAT_17_SportsHeadband, 17) X(HAT_18_GhosturnipGlasses, 18) X(HAT_19_Nurse, 19)                    \
  X(HAT_20_Doctor, 20) X(HAT_21_Waterlily, 21) X(HAT_22_WateringCan, 22) X(HAT_23_Casserole, 23)     \
  X(HAT_24_CardboardBox, 24) X(HAT_25_Jester, 25) X(HAT_26_Cyberpunk, 26) X(HAT_27_Pirate, 27)       \
  X(HAT_28_Tiara, 28) X(HAT_29_Viking, 29) X(HAT_30_Mage, 30) X(HAT_31_TopHat, 31)                   \
  X(HAT_32_NewsboyCap, 32) X(HAT_33_BoldHairstyle, 33) X(HAT_34_GreenSprouts, 34)                     \
  X(HAT_35_SantasHat, 35) X(HAT_36_KnitHat, 36) X(HAT_37_Croissant, 37) X(HAT_38_BaseballCap, 38)    \
  X(HAT_39_Furry, 39) X(HAT_40_Mushroom, 40) X(HAT_41_Flowers, 41) X(HAT_42_Bow, 42)                  \
  X(HAT_43_FruitSalad, 43) X(HAT_44_Tennis, 44) X(HAT_45_Headphones, 45) X(HAT_46_LaurelWreath, 46)  \
  X(HAT_47_Explorer, 47) X(HAT_48_Halo, 48) X(HAT_49_Antennae, 49) X(HAT_50_Crown, 50)               \
  X(HAT_51_Rugby, 51) X(HAT_52_Nest, 52) X(HAT_53_Party, 53) X(HAT_54_Beret, 54) X(HAT_55_Fedora, 55) \
  X(HAT_56_Propelle, 56)
// The type shares its name with a member of the Controls list below, so the two have to be written
// in full: Controls::Hats is the control numbered 7, while 7 in this enumeration is
// HAT_07_RoyalGuard.
SPRIGEL_ENUM(Hats, SPRIGEL_HATS)

#define SPRIGEL_CONTROL_TYPE(X) \
  X(None, 0) X(Keyboard, 1) X(GamePad, 2) X(Mobile, 3) X(Switch, 4) X(Xbox, 5) X(Playstation, 6)
SPRIGEL_ENUM(ControlType, SPRIGEL_CONTROL_TYPE)

#define SPRIGEL_CONTROLS(X) \
  X(SelectRight, 0) X(SelectLeft, 1) X(Walk, 2) X(Action1, 3) X(Action2, 4) X(Action3, 5) X(Pause, 6) X(Hats, 7)
SPRIGEL_ENUM(Controls, SPRIGEL_CONTROLS)

// Kinds of scenario items.
#define SPRIGEL_SCENARIO_ITEM_TYPE(X) X(Static, 0) X(Dynamic, 1) X(Animator, 2) X(SpriteBlend, 3) X(Hojas, 4)
SPRIGEL_ENUM(ScenarioItemType, SPRIGEL_SCENARIO_ITEM_TYPE)

#define SPRIGEL_COLLECTABLE_ITEM_TYPE(X) X(Bottle, 0) X(Apple, 1) X(Potion, 2) X(Mushroom, 3) X(Surprise, 4)
SPRIGEL_ENUM(CollectableItemType, SPRIGEL_COLLECTABLE_ITEM_TYPE)

// What a mission objective asks (ObjectiveData::Type).
#define SPRIGEL_OBJECTIVE_TYPE(X)                                                                           \
  X(YearsOfLife, 0) X(MakeFriends, 1) X(MakeEnemies, 2) X(MakeSons, 3) X(MakeBestFriends, 4)            \
  X(MakeRomances, 5) X(MakePartners, 6) X(MakePets, 7) X(PoisonTurnips, 8) X(DieWithFriends, 9)         \
  X(DieWithBrothers, 10) X(EatMushrooms, 11) X(MakeRomancesBefore18, 12) X(MakePartnerFirstRomance, 13) \
  X(MakeSimultaneousRomances, 14) X(MakeSimultaneousPartners, 15) X(DieWithPartners, 16)               \
  X(DieAlone, 17) X(MakeRomanceWithSibling, 18) X(ReconcileWithEnemies, 19)                            \
  X(DeliverSurprisesToParents, 20) X(DeliverSurprisesToChildren, 21) X(YearsOfLifeParent, 22)          \
  X(PoisonEnemies, 23) X(SpotGhosts, 24) X(DieWithRomances, 25) X(DeliverSurprisesToRomances, 26)      \
  X(YearsOfLifeSibling, 27) X(DieByTopota, 28) X(MakeExactFriends, 29) X(YearsOfLifeExact, 30)         \
  X(MakeExactRomances, 31) X(MakeNoFriends, 32) X(WinHats, 33) X(MakeExactPartners, 34)
SPRIGEL_ENUM(ObjectiveType, SPRIGEL_OBJECTIVE_TYPE)

#define SPRIGEL_ACHIEVEMENTS(X)                                                                            \
  X(L01_HealthyTurnip, 1) X(L02_Lifer, 2) X(L03_FriendlyTurnip, 3) X(L04_Miseta, 4)                     \
  X(L05_Turnipuselah, 5) X(L06_Cassanabo, 6) X(L07_Livefree, 7) X(L08_RadishWhisperer, 8)               \
  X(L09_TurnipSower, 9) X(L10_ElectricTurnip, 10) X(L11_MoleFood, 11) X(L12_HatTrick, 12)
SPRIGEL_ENUM(Achievements, SPRIGEL_ACHIEVEMENTS)

// Tutorial::Type
#define SPRIGEL_TUTORIAL_TYPE(X)                                                                       \
  X(NONE, 0) X(TUTORIAL_1_WALK, 1) X(TUTORIAL_2_SELECT, 2) X(TUTORIAL_3_INTERACTION, 3)             \
  X(TUTORIAL_4_RUN, 4) X(TUTORIAL_5_NEW_HAT, 5) X(TUTORIAL_6_COUNTERREACTIONS, 6)                   \
  X(TUTORIAL_7_ROMANCE, 7) X(TUTORIAL_8_FIRST_HAT_SEEN, 8) X(TUTORIAL_9_GRAVE_REACTION, 9)          \
  X(TUTORIAL_10_PET, 10) X(TUTORIAL_11_TOPOTA, 11) X(TUTORIAL_12_MOTHS, 12) X(TUTORIAL_13_LIGHTNING, 13)
SPRIGEL_ENUM(TutorialType, SPRIGEL_TUTORIAL_TYPE)

// Main::UIMenus and Main::UIOverlays: the screens, named after their templates.
#define SPRIGEL_UI_MENUS(X) X(SproutMenu, 0) X(GameMenu, 1) X(MainMenu, 2)
SPRIGEL_ENUM(UIMenus, SPRIGEL_UI_MENUS)

#define SPRIGEL_UI_OVERLAYS(X) \
  X(OverlayPopupOkKo, 0) X(OverlaySettings, 1) X(OverlayGameOver, 2) X(OverlayWaiting, 3) X(OverlayFinalCredits, 4)
SPRIGEL_ENUM(UIOverlays, SPRIGEL_UI_OVERLAYS)

// GameMenu::WarningType
#define SPRIGEL_WARNING_TYPE(X) X(Topota, 0) X(Moths, 1) X(Lightning, 2)
SPRIGEL_ENUM(WarningType, SPRIGEL_WARNING_TYPE)

// BarRelationPoints::Type
#define SPRIGEL_BAR_RELATION_POINTS_TYPE(X) \
  X(AboutTime, 0) X(Increment, 1) X(Decrement, 2) X(InterfaceInteraction, 3) X(Romance, 4) X(Pet, 5)
SPRIGEL_ENUM(BarRelationPointsType, SPRIGEL_BAR_RELATION_POINTS_TYPE)

// VitalBar::ColorType
#define SPRIGEL_VITAL_BAR_COLOR_TYPE(X) X(Dynamic, 0) X(Static, 1) X(Life, 2)
SPRIGEL_ENUM(VitalBarColorType, SPRIGEL_VITAL_BAR_COLOR_TYPE)

// MainMenu::SubScreen
#define SPRIGEL_MAIN_MENU_SUB_SCREEN(X)                                                                   \
  X(SubMain, 0) X(SubFreeLife, 1) X(SubMissions, 2) X(SubSettings, 3) X(SubGraphics, 4) X(SubSound, 5) \
  X(SubLanguage, 6) X(SubAccessibility, 7) X(SubControls, 8) X(SubCredits, 9) X(SubLifetime, 10)
SPRIGEL_ENUM(MainMenuSubScreen, SPRIGEL_MAIN_MENU_SUB_SCREEN)

// ItemsSelector::TYPE
#define SPRIGEL_ITEMS_SELECTOR_TYPE(X) X(BAR, 0) X(TEXT, 1)
SPRIGEL_ENUM(ItemsSelectorType, SPRIGEL_ITEMS_SELECTOR_TYPE)

// OverlaySettings::SubScreen
#define SPRIGEL_OVERLAY_SETTINGS_SUB_SCREEN(X)                                                           \
  X(SubMain, 0) X(SubSettings, 1) X(SubGraphics, 2) X(SubSound, 3) X(SubLanguage, 4) X(SubAccessibility, 5) \
  X(SubControls, 6) X(SubCredits, 7)
SPRIGEL_ENUM(OverlaySettingsSubScreen, SPRIGEL_OVERLAY_SETTINGS_SUB_SCREEN)

// MothController::Status and MothController::PartOfScreen
#define SPRIGEL_MOTH_STATUS(X) X(FlyingToTarget, 0) X(AttachedToTarget, 1) X(LeavingTarget, 2)
SPRIGEL_ENUM(MothStatus, SPRIGEL_MOTH_STATUS)

#define SPRIGEL_PART_OF_SCREEN(X) X(Left, 0) X(Right, 1) X(Top, 2) X(Bottom, 3)
SPRIGEL_ENUM(PartOfScreen, SPRIGEL_PART_OF_SCREEN)

// HMGamePadButton::Type
#define SPRIGEL_GAME_PAD_BUTTON_TYPE(X) X(Ok, 0) X(Ko, 1)
SPRIGEL_ENUM(GamePadButtonType, SPRIGEL_GAME_PAD_BUTTON_TYPE)

// NubeController::Tipo (clouds)
#define SPRIGEL_NUBE_TIPO(X) X(Type1, 0) X(Type2, 1) X(Type3, 2) X(Type4, 3)
SPRIGEL_ENUM(NubeTipo, SPRIGEL_NUBE_TIPO)

// SpriteBlend::MODE
#define SPRIGEL_SPRITE_BLEND_MODE(X) X(FIX, 0) X(DYNAMIC, 1)
SPRIGEL_ENUM(SpriteBlendMode, SPRIGEL_SPRITE_BLEND_MODE)

}  // namespace sprigel
