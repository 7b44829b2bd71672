/*
 * Converts enum values to their names and back through constant tables, one per enumeration.
 * EnumName casts the value to int and indexes its table, while the parsers search the same table
 * and cast the position found back to the enum. Each table must list the names in the order of the
 * enumerators in the header, without gaps, since position alone ties a name to its value.
 */
#include "game/frame/GameTypes.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

// Names listed in value order starting at `first`, so a lookup is one index.
template <std::size_t N>
struct NameTable {
  // Value of the first name; 0 for every table but kGameLanguage, which starts at 1.
  int first;
  std::array<std::string_view, N> names;

  std::string_view Name(int value) const {
    const long index = static_cast<long>(value) - first;
    // The negative check must come before the cast to size_t, which would turn -1 into a huge
    // index. With first = 1, value 0 gives index -1 and an empty name, and value 3 gives index 2,
    // "ChineseTraditional".
    if (index < 0 || index >= static_cast<long>(N)) return {};
    return names[static_cast<std::size_t>(index)];
  }

  std::optional<int> Find(std::string_view name) const {
    // Name returns empty text for unknown values, so empty text must not parse as one.
    if (name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i] == name) return first + static_cast<int>(i);
    }
    return std::nullopt;
  }
};

// Takes the table size from the number of names, so adding a name needs no count to be updated.
// The views point at string literals, which live as long as the program.
template <class... T>
constexpr auto Names(int first, T... names) {
  return NameTable<sizeof...(T)>{first, {std::string_view(names)...}};
}

constexpr auto kGameType =
    Names(0, "Normal", "Team", "Zombie", "Defuse", "Challenge", "MultiPlayer", "Unknown");
constexpr auto kGameStatu = Names(0, "Init", "Paused", "InGame", "Failed", "Completed");
constexpr auto kGameFinishType = Names(0, "Completed", "Failed", "TimeUp");
constexpr auto kEvents = Names(
    0, "NONE", "ENEMYDIE", "TIMEUP", "MONEYUSED", "MONEYCHANGED", "GAMERESTART", "MAINMENU",
    "BACKTOSTART", "GAMENEXT", "INTERSTITIALCLOSED", "GAMEFINISH", "GAMEPAUSE", "GAMECONTINUE",
    "GAMESTART", "USEMEDIKIT", "VIDEOCLOSED", "GAMEQUIT", "GAMEMORE", "GAMERATE", "DOUBLEREWARD");
constexpr auto kUIType = Names(0, "UnKnown", "StartGame", "GameMenu", "Loading", "MapChoosePlane",
                               "ShopPlane", "Setting", "MoreGame", "LeaderBoard", "SelfProfile",
                               "SignPlane", "RecieveRewardPlane", "LuckDrawPlane");
constexpr auto kLeaderBoardType = Names(0, "Null", "HeadShot", "Kill");
constexpr auto kGameLanguage =
    Names(1, "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Portuguese");
constexpr auto kLuckyDrawType = Names(0, "Common", "Uncommon");
constexpr auto kSignInGiftType = Names(0, "Coin", "Grenade", "MedicalBag", "Gun");
constexpr auto kMusicType = Names(0, "Music_MainInterface", "Music_InGame");
constexpr auto kSoundType = Names(0, "Sound_Button", "Sound_HeadShoot", "Sound_GetCoin");

template <class E, class Table>
std::optional<E> Parse(const Table& table, std::string_view name) {
  // The cast is sound because Find returns only values that have a name in the table. For example
  // "GAMEPAUSE" is found at index 11 and becomes Events::GAMEPAUSE.
  if (auto value = table.Find(name)) return static_cast<E>(*value);
  return std::nullopt;
}

}  // namespace

std::string_view EnumName(GameType v) { return kGameType.Name(static_cast<int>(v)); }
std::string_view EnumName(GameStatu v) { return kGameStatu.Name(static_cast<int>(v)); }
std::string_view EnumName(GameFinishType v) { return kGameFinishType.Name(static_cast<int>(v)); }
std::string_view EnumName(Events v) { return kEvents.Name(static_cast<int>(v)); }
std::string_view EnumName(UIType v) { return kUIType.Name(static_cast<int>(v)); }
std::string_view EnumName(LeaderBoardType v) { return kLeaderBoardType.Name(static_cast<int>(v)); }
std::string_view EnumName(GameLanguage v) { return kGameLanguage.Name(static_cast<int>(v)); }
std::string_view EnumName(LuckyDrawType v) { return kLuckyDrawType.Name(static_cast<int>(v)); }
std::string_view EnumName(SignInGiftType v) { return kSignInGiftType.Name(static_cast<int>(v)); }
std::string_view EnumName(MusicType v) { return kMusicType.Name(static_cast<int>(v)); }
std::string_view EnumName(SoundType v) { return kSoundType.Name(static_cast<int>(v)); }

std::optional<GameType> ParseGameType(std::string_view name) {
  return Parse<GameType>(kGameType, name);
}
std::optional<Events> ParseEvents(std::string_view name) { return Parse<Events>(kEvents, name); }
std::optional<UIType> ParseUIType(std::string_view name) { return Parse<UIType>(kUIType, name); }

}  // namespace game
