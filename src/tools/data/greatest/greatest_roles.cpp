/*
 * Reduces a player record to a role, a score and a name key by which seasons can be compared.
 * SeasonRole starts from the position with the most games and then applies rules in order, a later
 * one overriding an earlier. FixFirstName changes the record itself, so it has to run before the
 * role, score or key is taken, as all three can depend on the first name.
 */
#include "tools/data/greatest/greatest_roles.h"

#include <algorithm>
#include <array>

#include "store/basics/numbers.h"

namespace zephra::tools::data {

namespace {

constexpr std::array<FirstNameFix, 0> kFirstNameFixes{};
constexpr std::array<PlayerName, 0> kEarlySeasonsLeftOut{};
constexpr std::array<RaisedSeason, 0> kRaisedSeasons{};

constexpr int kFirstScoredSeason = 1901;
constexpr int kLastLeftOutSeason = 1920;
constexpr std::array kUnscoredSeasons{1981, 1994, 1995, 2020};
constexpr double kRaise = 1.2;
constexpr int kFewestPitchedGames = 10;
constexpr int kLastInfieldRole = 6;
constexpr double kInfieldShare = 0.6;

constexpr std::array<std::string_view, 3> kShortSuffixes{" JR", " SR", " II"};
constexpr std::array<std::string_view, 3> kLongSuffixes{" JR.", " SR.", " III"};

bool Is(const store::PlayerRecord& r, const PlayerName& name) {
  return r.FirstName.Str() == name.First && r.LastName.Str() == name.Last;
}

bool Starts(const store::PitchingStatLine& p) {
  const double innings = p.Outs / 3.0;
  // One condition is enough. For 40 games, 2 starts pass the first test, as 2 is at least 1.2; 450
  // outs pass the second whatever the starts.
  return p.GS >= 0.03 * p.G || p.Outs > 449 || (innings / (p.G + 1) >= 2.5 && p.Sv < 6) ||
         (innings >= 130 && p.Sv < 10);
}

void TrimSuffix(std::string& key, std::span<const std::string_view> suffixes) {
  for (const std::string_view suffix : suffixes) {
    if (key.ends_with(suffix)) {
      key.resize(key.size() - suffix.size());
      return;
    }
  }
}

}  // namespace

GreatestCases BuiltInGreatestCases() { return {kFirstNameFixes, kEarlySeasonsLeftOut, kRaisedSeasons}; }

bool FixFirstName(std::span<const FirstNameFix> fixes, store::PlayerRecord& r) {
  for (const FirstNameFix& fix : fixes) {
    if (!Is(r, fix.Player)) continue;
    r.FirstName.Set(fix.NewFirst);
    return true;
  }
  return false;
}

int SeasonRole(const store::PlayerRecord& r, std::span<const PlayerName> earlyLeftOut) {
  int role = kUtilityRole;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    // Only a higher count replaces the choice, so a tie keeps the lower position: 40 games at both
    // 4 and 6 gives 4. Without fielding games the utility role stays.
    if (r.Fielding(position, 1).G > most) {
      most = r.Fielding(position, 1).G;
      role = position;
    }
  }
  const store::PitchingStatLine& p = r.Pitching[1];
  // Position 1 is split here into roles 0 and 1, so from the next line on a role of 1 means
  // starter, no longer the fielding position.
  if (role == 1) role = Starts(p) ? kStarterRole : kRelieverRole;
  if (role <= kStarterRole && p.G < kFewestPitchedGames) role = kUtilityRole;
  // In 140 games the bar is 84, so 80 at the main position makes a utility man; roles 7 to 9 are
  // not tested.
  if (role >= 2 && role <= kLastInfieldRole && r.Fielding(role, 1).G < kInfieldShare * r.BattingExtra[1].G) {
    role = kUtilityRole;
  }
  if (r.SeasonBatting.HR > 10 && p.Outs > 150) role = kNeverPickedRole;
  if (r.Season <= kLastLeftOutSeason &&
      std::ranges::any_of(earlyLeftOut, [&r](const PlayerName& name) { return Is(r, name); })) {
    role = kNeverPickedRole;
  }
  return role;
}

bool SeasonScores(int season) {
  return season >= kFirstScoredSeason && std::ranges::find(kUnscoredSeasons, season) == kUnscoredSeasons.end();
}

std::int16_t SeasonScore(const store::PlayerRecord& r, int salaryValue, std::span<const RaisedSeason> raised) {
  if (!SeasonScores(r.Season)) return 0;
  std::int64_t score = salaryValue;
  for (const RaisedSeason& s : raised) {
    // Rounded after each matching entry, so a score of 41 becomes 49; a season listed twice would
    // be raised twice.
    if (s.Season == r.Season && Is(r, s.Player)) score = store::RoundHalfEven(static_cast<double>(score) * kRaise);
  }
  return store::ClampToInt16(score);
}

std::string GreatestNameKey(const store::PlayerRecord& r) {
  std::string key = std::string(r.Bats.Raw()) + std::string(r.Throws.Raw()) + r.FirstName.Str() + r.LastName.Str();
  // The blank before each suffix matters: " III" does not end in " II", so the first pass leaves
  // it whole for the second.
  TrimSuffix(key, kShortSuffixes);
  TrimSuffix(key, kLongSuffixes);
  return key;
}

}  // namespace zephra::tools::data
