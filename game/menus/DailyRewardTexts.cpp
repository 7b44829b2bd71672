/*
 * Turns a language, plus a day number or a count of seconds where one is needed, into the wording
 * of the calendar, its toasts and the received-reward window. Fixed texts are five literals handed
 * to Pick, while DayLabel and TimeLeft build theirs around a number. Current reads the language
 * and the other methods take it as a parameter, so nothing here keeps state between calls.
 */
#include "game/menus/DailyRewardTexts.h"

#include <cstdio>

#include "game/frame/LoadingOnces.h"

namespace game {
namespace {

// One text in the five forms: English, Simplified, Traditional, Japanese, Portuguese.
struct Forms {
  // Filled by position: a change of order here swaps languages in every text, and a literal left
  // out would be a null pointer, from which Pick cannot build a string.
  const char* english;
  const char* simplified;
  const char* traditional;
  const char* japanese;
  const char* portuguese;
};

// A language without a case of its own falls to English, so a new one needs both a field in Forms
// and a case here.
std::string Pick(GameLanguage language, const Forms& f) {
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return f.simplified;
    case GameLanguage::ChineseTraditional:
      return f.traditional;
    case GameLanguage::Japanese:
      return f.japanese;
    case GameLanguage::Portuguese:
      return f.portuguese;
    default:
      return f.english;
  }
}

}  // namespace

GameLanguage DailyRewardTexts::Current() {
  auto* once = LoadingOnces::Instance();
  return once ? once->currentGameLanguage : GameLanguage::English;
}

std::string DailyRewardTexts::RewardCollected(GameLanguage language) {
  return Pick(language, {"Reward Collected", "奖励已领取", "獎勵已領取", "集められた報酬",
                         "Recompensa Coletada"});
}

std::string DailyRewardTexts::AdsNoFill(GameLanguage language) {
  return Pick(language, {"Ads No Fill", "广告无填充", "廣告無填充", "広告なし",
                         "Anúncios sem preenchimento"});
}

std::string DailyRewardTexts::Title(GameLanguage language) {
  return Pick(language,
              {"Daily Reward", "每日奖励", "每日獎勵", "デイリー報酬", "Recompensa Diária"});
}

std::string DailyRewardTexts::DayLabel(GameLanguage language, int day) {
  const std::string n = std::to_string(day);
  switch (language) {
    case GameLanguage::ChineseSimplified:
    case GameLanguage::ChineseTraditional:
      return "第" + n + "天";
    case GameLanguage::Japanese:
      return n + "日目";
    case GameLanguage::Portuguese:
      return "Dia " + n;
    default:
      return "Day " + n;
  }
}

std::string DailyRewardTexts::Collect(GameLanguage language) {
  return Pick(language, {"Collect", "领取", "領取", "受け取る", "Coletar"});
}

std::string DailyRewardTexts::CollectDouble(GameLanguage language) {
  return Pick(language, {"Collect x2", "双倍领取", "雙倍領取", "2倍で受け取る", "Coletar x2"});
}

std::string DailyRewardTexts::Ready(GameLanguage language) {
  return Pick(language, {"Ready!", "可领取", "可領取", "受け取れます", "Disponível!"});
}

std::string DailyRewardTexts::Taken(GameLanguage language) {
  return Pick(language, {"Taken", "已领取", "已領取", "受け取り済み", "Coletado"});
}

std::string DailyRewardTexts::TimeLeft(GameLanguage language, long long seconds) {
  // A day that has already opened gives a negative count, which reads 00:00:00.
  if (seconds < 0) seconds = 0;
  const long long days = seconds / 86400;
  char clock[32];
  // 191043 seconds: 53 hours % 24 = 5, 3184 minutes % 60 = 4, 3 seconds over, and 2 whole days, so
  // "2d 05:04:03".
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
  // 86399 reads "23:59:59", 86400 reads "1d 00:00:00".
  if (days == 0) return clock;
  const std::string unit = Pick(language, {"d", "天", "天", "日", "d"});
  return std::to_string(days) + unit + " " + clock;
}

std::string DailyRewardTexts::ReceivedTitle(GameLanguage language) {
  return Pick(language, {"Reward Received", "获得奖励", "獲得獎勵", "報酬を獲得しました",
                         "Recompensa Recebida"});
}

std::string DailyRewardTexts::Ok(GameLanguage language) {
  return Pick(language, {"OK", "确定", "確定", "OK", "OK"});
}

}  // namespace game
