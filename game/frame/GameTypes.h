#pragma once
// Enumerations shared by the game's systems. The numeric values are stored in the player's
// archive and named in content files, so they never change.
#include <optional>
#include <string_view>

namespace game {

enum class GameType : int {
  Normal = 0,
  Team = 1,
  Zombie = 2,
  Defuse = 3,
  Challenge = 4,
  MultiPlayer = 5,
  Unknown = 6,
};

enum class GameStatu : int { Init = 0, Paused = 1, InGame = 2, Failed = 3, Completed = 4 };

enum class GameFinishType : int { Completed = 0, Failed = 1, TimeUp = 2 };

enum class Events : int {
  NONE = 0,
  ENEMYDIE = 1,
  TIMEUP = 2,
  MONEYUSED = 3,
  MONEYCHANGED = 4,
  GAMERESTART = 5,
  MAINMENU = 6,
  BACKTOSTART = 7,
  GAMENEXT = 8,
  INTERSTITIALCLOSED = 9,
  GAMEFINISH = 10,
  GAMEPAUSE = 11,
  GAMECONTINUE = 12,
  GAMESTART = 13,
  USEMEDIKIT = 14,
  VIDEOCLOSED = 15,
  GAMEQUIT = 16,
  GAMEMORE = 17,
  GAMERATE = 18,
  DOUBLEREWARD = 19,
};

enum class UIType : int {
  UnKnown = 0,
  StartGame = 1,
  GameMenu = 2,
  Loading = 3,
  MapChoosePlane = 4,
  ShopPlane = 5,
  Setting = 6,
  MoreGame = 7,
  LeaderBoard = 8,
  SelfProfile = 9,
  SignPlane = 10,
  RecieveRewardPlane = 11,
  LuckDrawPlane = 12,
};

enum class LeaderBoardType : int { Null = 0, HeadShot = 1, Kill = 2 };

enum class GameLanguage : int {
  English = 1,
  ChineseSimplified = 2,
  ChineseTraditional = 3,
  Japanese = 4,
  Portuguese = 5,
};

enum class LuckyDrawType : int { Common = 0, Uncommon = 1 };

enum class SignInGiftType : int { Coin = 0, Grenade = 1, MedicalBag = 2, Gun = 3 };

enum class MusicType : int { Music_MainInterface = 0, Music_InGame = 1 };

enum class SoundType : int { Sound_Button = 0, Sound_HeadShoot = 1, Sound_GetCoin = 2 };

// The enumerator's own name; "" for a value outside the enumeration (e.g. a cast from a
// corrupt archive).
std::string_view EnumName(GameType value);
std::string_view EnumName(GameStatu value);
std::string_view EnumName(GameFinishType value);
std::string_view EnumName(Events value);
std::string_view EnumName(UIType value);
std::string_view EnumName(LeaderBoardType value);
std::string_view EnumName(GameLanguage value);
std::string_view EnumName(LuckyDrawType value);
std::string_view EnumName(SignInGiftType value);
std::string_view EnumName(MusicType value);
std::string_view EnumName(SoundType value);

// Content files name these; an exact, case-sensitive match of the enumerator's name.
std::optional<GameType> ParseGameType(std::string_view name);
std::optional<Events> ParseEvents(std::string_view name);
std::optional<UIType> ParseUIType(std::string_view name);

}  // namespace game
