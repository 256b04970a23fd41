/*
 * Defines four constant name pools: one for turnips and one for pets, each in a Latin-script and a
 * Japanese list. There is only data here; picking a name is left to the code that reads a pool.
 * Every entry is a view of a string literal, so names need no allocation and stay valid for the
 * whole run. Each array's length is part of its type and has to agree with its declaration in
 * Constants. The four lengths differ, so an index belongs only to the pool it was drawn for.
 */
#include "data/constants.hpp"

// Names of the turnips and pets a life meets; the Jp pools are used when the game speaks Japanese.

namespace sprigel {

// Adding or removing a name means changing 147 both here and in the declaration. One name too many
// fails to compile, but one too few compiles and leaves an empty view at the end, which would turn
// up as a blank name. Repeats are allowed: Leo, Ana, Lucía, Mateo, Noa and Tomás stand twice, so
// an even pick over the array gives Leo 2 chances in 147.
const std::array<std::string_view, 147> Constants::Names = {
    "Ana",     "Leo",      "Mía",    "Hugo",     "Lola",    "Teo",       "Nora",   "Iván",      "Clara",
    "Bruno",   "Inés",     "Pablo",  "Vera",     "Marco",   "Lucía",     "Dani",   "Zoé",       "Óscar",
    "Nina",    "Rafa",     "Sofía",  "Tomás",    "Elsa",    "Gael",      "Irene",  "Joel",      "Alba",
    "Mateo",   "Carla",    "Raúl",   "Julia",    "Nico",    "Paula",     "Adrián", "Olga",      "Víctor",
    "Sara",    "Bela",     "Martín", "Noa",      "Lía",     "Jonás",     "Greta",  "Félix",     "Ada",
    "Emil",    "Rosa",     "Iker",   "Maite",    "Fran",    "Jana",      "Simón",  "Eva",       "Lino",
    "Celia",   "Álvaro",   "Aitana", "Ciro",     "Maia",    "Boris",     "Chloé",  "René",      "Amélie",
    "Jérôme",  "Noël",     "Zoë",    "Björn",    "Jörg",    "Søren",     "Åsa",    "Mónica",    "Íñigo",
    "Begoña",  "Nuño",     "Peña",   "Ñandú",    "Toño",    "Cata",      "Pepa",   "Lolo",      "Juanjo",
    "Chema",   "Quique",   "Nacho",  "Paco",     "Pili",    "Charo",     "Tito",   "Rulo",      "Bimba",
    "Kiko",    "Fito",     "Lulú",   "Coco",     "Pipo",    "Momo",      "Tata",   "Nené",      "Bubu",
    "Tuti",    "Pompón",   "Rábano", "Nabiña",   "Raíz",    "Brote",     "Hojita", "Tallito",   "Semilla",
    "Bulbo",   "Rizos",    "Peque",  "Chispa",   "Migas",   "Gordi",     "Flaco",  "Rubio",     "Moreno",
    "Risitas", "Dormilón", "Gruñón", "Sabio",    "Pecas",   "Bigotes",   "Patata", "Zanahoria", "Chirivía",
    "Berza",   "Puerro",   "Ajito",  "Cebollín", "Perejil", "Remolacha", "Rábana", "Leo",       "Ana",
    "Lucía",   "Mateo",    "Noa",    "Tomás",    "Ñoño",    "Gretel",    "Andrés", "Cloé",      "Raquel",
    "Jesús",   "Ágata",    "Milo",
};

// Michi, Luna, Canela, Trufa, Galleta and Pompón stand twice here. Chispa, Bigotes and Pompón are
// in the turnip pool as well, so a name alone does not tell a pet from a turnip. Accented letters
// take two bytes in UTF-8: "León" has four letters but a size() of 5, so a length limit has to
// count characters, not bytes.
const std::array<std::string_view, 124> Constants::NamesPets = {
    "Michi",      "Firulais", "Canela",     "Pelusa",    "Bola",     "Manchas", "Trufa",    "Nieve",
    "Tizón",      "Luna",     "Sol",        "Chispa",    "Pimienta", "Sal",     "Miel",     "Galleta",
    "Bigotes",    "Garras",   "Orejas",     "Saltarín",  "Peludo",   "Rayas",   "Copito",   "Pompón",
    "Botas",      "Calcetín", "Tofu",       "Mochi",     "Kiwi",     "Mango",   "Pistacho", "Avellana",
    "Bellota",    "Castaña",  "Nuez",       "Piñón",     "Ratón",    "Lince",   "Zorro",    "Osito",
    "Tigre",      "León",     "Pantera",    "Misi",      "Gatete",   "Perrete", "Lunares",  "Pinta",
    "Morro",      "Hocico",   "Cola",       "Rabito",    "Trapo",    "Ovillo",  "Lana",     "Algodón",
    "Plumero",    "Felpa",    "Terciopelo", "Sombra",    "Humo",     "Cenizo",  "Carbón",   "Tinta",
    "Nube",       "Trueno",   "Rayo",       "Brisa",     "Ola",      "Perla",   "Coral",    "Ámbar",
    "Jade",       "Ópalo",    "Rubí",       "Zafiro",    "Topacio",  "Ónix",    "Muñeca",   "Duque",
    "Conde",      "Barón",    "Príncipe",   "Reina",     "Señor",    "Bolita",  "Panchito", "Fideo",
    "Macarrón",   "Churro",   "Buñuelo",    "Flan",      "Natilla",  "Turrón",  "Polvorón", "Mazapán",
    "Rosquilla",  "Bizcocho", "Croqueta",   "Albóndiga", "Garbanzo", "Lenteja", "Judía",    "Guisante",
    "Habichuela", "Pipa",     "Maní",       "Cacahuete", "Almendra", "Dátil",   "Higo",     "Ciruela",
    "Michi",      "Luna",     "Canela",     "Trufa",     "Galleta",  "Pompón",  "Fígaro",   "Café",
    "Gofre",      "Pícaro",   "Óliver",     "Rocío",
};

// Two entries shorter than Names: indexes 145 and 146 exist there but lie past the end here, so
// the range of a pick has to come from this array's own size. ハルト, ユイ, リク, サクラ and ソウタ stand
// twice. The katakana ハルト and the hiragana はると read alike but are different strings, so a
// comparison takes them for two names.
const std::array<std::string_view, 145> Constants::NamesJp = {
    "ハルト",   "ユイ",     "ソウタ", "メイ",     "リク",   "アオイ",   "ユウマ",     "ヒナ",   "レン",
    "サクラ",   "カイト",   "ミオ",   "タクミ",   "ユナ",   "ハヤト",   "リコ",       "ケンタ", "アカリ",
    "ショウ",   "ナナ",     "ダイキ", "モモ",     "ユウト", "コハル",   "リョウ",     "ミユ",   "シュン",
    "カナ",     "ツバサ",   "エマ",   "コウキ",   "ノア",   "ヒロト",   "ユズ",       "マサト", "アヤ",
    "ナオキ",   "ミク",     "タイチ", "サキ",     "ケイ",   "ハナ",     "イツキ",     "リン",   "ソラ",
    "ミサキ",   "ジン",     "ナツ",   "ユウキ",   "チヒロ", "カズキ",   "マイ",       "トモ",   "レイ",
    "ヨウタ",   "ユキ",     "ゴロウ", "ミドリ",   "はると", "ゆい",     "そうた",     "めい",   "りく",
    "あおい",   "こうた",   "ひな",   "れん",     "さくら", "かぶ",     "かぶた",     "かぶこ", "かぶすけ",
    "かぶきち", "かぶまる", "ダイコ", "ダイスケ", "コカブ", "カブマル", "カブタロウ", "ネギ",   "ネギマル",
    "ゴボウ",   "ニンジン", "イモ",   "イモスケ", "マメ",   "マメタ",   "マメコ",     "ポン",   "ポンタ",
    "ピコ",     "ピノ",     "チビ",   "チビスケ", "モチ",   "モチコ",   "ダンゴ",     "オモチ", "コロ",
    "コロスケ", "マル",     "マルコ", "プク",     "プクコ", "ニコ",     "ニコル",     "ヒゲ",   "ヒゲマル",
    "トト",     "キキ",     "ララ",   "ルル",     "ミミ",   "ココ",     "チャコ",     "ナッツ", "ハチ",
    "ハチロウ", "キン",     "ギン",   "ゼン",     "トラ",   "ハル",     "ナツキ",     "アキ",   "フユ",
    "ハルト",   "ユイ",     "リク",   "サクラ",   "ソウタ", "カブヨ",   "カブミ",     "ネギコ", "ダイちゃん",
    "カブくん", "ゆきち",   "はなこ", "たろう",   "じろう", "さぶろう", "ももこ",     "ちよ",   "みつ",
    "ひなた",
};

// One entry shorter than NamesPets, so index 123 is valid there and not here. タマ, ポチ, ココ and モモ
// stand twice, and たま and ぽち come again in hiragana. Each kana takes three bytes in UTF-8, which
// makes ミケ 6 bytes long.
const std::array<std::string_view, 123> Constants::NamesPetsJp = {
    "タマ",     "ミケ",     "ポチ",     "シロ",     "クロ",   "チャチャ", "モモ",     "ココ",     "ソラ",
    "レオ",     "ルナ",     "ハナ",     "コタロウ", "マロン", "ムギ",     "キナコ",   "アズキ",   "ゴマ",
    "ミルク",   "ココア",   "ラテ",     "モカ",     "プリン", "チョコ",   "ショコラ", "クッキー", "ビスケ",
    "ワッフル", "マカロン", "ダイフク", "オハギ",   "ダンゴ", "モチ",     "サクラ",   "ツバキ",   "ウメ",
    "モミジ",   "カエデ",   "ヒマワリ", "スミレ",   "ユリ",   "ナズナ",   "ヨモギ",   "シソ",     "ワサビ",
    "コショウ", "シオ",     "サトウ",   "こむぎ",   "まめ",   "ぽち",     "たま",     "ちび",     "ころ",
    "ふく",     "まる",     "ぷう",     "ぴよ",     "ポン",   "ポンズ",   "ピコ",     "ペコ",     "プク",
    "フク",     "フクマル", "マル",     "マルオ",   "コロ",   "コロン",   "ゴロ",     "ゴン",     "テツ",
    "トラ",     "トラオ",   "ハチ",     "ジロウ",   "タロウ", "サブ",     "ゲン",     "リキ",     "ケン",
    "ボス",     "ボタン",   "リボン",   "スズ",     "カリン", "ナナ",     "ミミ",     "ララ",     "ルル",
    "キキ",     "チロ",     "チップ",   "ペロ",     "ユキ",   "アメ",     "カゼ",     "ツキ",     "ホシ",
    "ヒカリ",   "ニジ",     "クモ",     "ミゾレ",   "アラレ", "ハク",     "コン",     "ギン",     "キン",
    "シマ",     "ブチ",     "タマ",     "ポチ",     "ココ",   "モモ",     "わんた",   "にゃんた", "もふ",
    "ふわ",     "ぽぽ",     "ちゃい",   "きなこ",   "あんこ", "しらたま",
};

}  // namespace sprigel
