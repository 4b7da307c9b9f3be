/*
 * Adds remarks on the batter's form to the play: a streak, a big day, a round hit number, a high
 * average, or success against this opponent. DescribeHittingStreak reads his game and season
 * totals once and hands them to the checks, each of which stays silent unless its own limits are
 * met. The totals must already include the hit just made, since a game count of 1 is taken as his
 * first. Some remarks also mark the play as a highlight.
 */
#include "engine/hits/hitting_streak.h"

#include <algorithm>
#include <array>

#include "engine/credits/credit_parties.h"
#include "engine/hits/hit_context.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Matched against the stored streak, which is one less than the number told: a stored 20 is told
// as 21.
constexpr std::array kHighlightStreaks = {20, 25, 30, 35, 40, 45, 50, 55, 56, 57, 60, 65, 70};
// Matched exactly, so a total between two entries says nothing.
constexpr std::array kMilestoneHits = {200, 250, 252, 300, 350, 400};

// The first lines of the routine take the current line when it is still
// (nearly) empty.
void AddOrReuseLine(std::initializer_list<std::string_view> parts) {
  const int count = game::Game().Play.PlayLineCount;
  // The count is tested first, as with no lines there is none to read or replace. A line of one or
  // two characters counts as empty.
  if (count == 0 || game::PlayLineText(count).size() > 2) {
    game::AddPlayLine(parts);
  } else {
    game::ReplacePlayLine(parts);
  }
}

// An average written ".376": thousandths rounded half away from zero.
game::FixedLine<8> AverageText(double average) {
  // An average of 0.9996 becomes 1000 thousandths and is written "1.000".
  const int thousandths = static_cast<int>(average * 1000 + 0.5);
  game::FixedLine<8> text;
  if (thousandths >= 1000) text += game::NumberText(thousandths / 1000).View();
  text += ".";
  const int rest = thousandths % 1000;
  // The digits are written one by one to keep leading zeros: 45 thousandths give ".045".
  const char digits[] = {static_cast<char>('0' + rest / 100), static_cast<char>('0' + rest / 10 % 10),
                         static_cast<char>('0' + rest % 10), '\0'};
  text += digits;
  return text;
}

bool Quiet() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // From the ninth inning on, a lead for side 2 silences the remarks, whichever side bats.
  return g.PlayoffGame || c.Outs >= 3 || (c.Inning > 8 && c.TeamRuns[1] < c.TeamRuns[2]);
}

void Streak(int gameHits) {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  const int streak = batter != nullptr ? batter->BattingExtra[2].HitStreak : 0;
  // Told on the first hit of the game alone, so later hits do not repeat it. A stored streak of 9
  // is the shortest that passes, told as 10.
  if (gameHits != 1 || streak <= 8) return;
  AddOrReuseLine({game::BatterName(), " has hit safely in", SignedNumberText(streak + 1).View(), " straight games"});
  if (std::ranges::find(kHighlightStreaks, streak) != kHighlightStreaks.end()) game::Game().Records.HighlightWorthy = true;
}

void BigDay(int gameHits) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (gameHits < 4) return;
  std::string_view name = game::BatterName();
  const std::string_view nickname = game::BatterNickname();
  // A nickname of three characters or fewer is passed over. When HumanFields() is true, the
  // nickname needs side 2 at bat and a won coin flip.
  if (nickname.size() > 3 && (!game::HumanFields() || (c.BattingSide == 2 && game::OneIn(2)))) name = nickname;
  AddOrReuseLine({"that's", SignedNumberText(gameHits).View(), " hits today for ", name});
  if (gameHits >= 5) g.Records.HighlightWorthy = true;
}

void Milestone(int seasonHits) {
  if (std::ranges::find(kMilestoneHits, seasonHits) == kMilestoneHits.end()) return;
  game::AddPlayLine({"that's hit number", SignedNumberText(seasonHits).View(), "!"});
  game::Game().Records.HighlightWorthy = true;
}

void Average(int seasonHits, int seasonAtBats) {
  if (seasonAtBats <= 0) return;
  const double average = static_cast<double>(seasonHits) / seasonAtBats;
  // The draw varies the at-bats required: a draw of 40 asks for 340, where 130 hits (about .382)
  // pass and 127 (about .374) do not. It is made before the average is looked at, so it is used up
  // for a weak hitter too.
  if (seasonAtBats < store::RandomInt(100) + 300 || average <= 0.375) return;
  game::AddPlayLine({game::BatterName(), " now at ", AverageText(average).View(), " on the year"});
  if (average >= 0.4 && seasonAtBats > 500) game::ExtendPlayLine({"!"});
}

// Only on the first hit of the game, with ten hits and ten at-bats
// against the team at least.
void AgainstOpponent(int gameHits, double seasonAverage) {
  if (gameHits != 1) return;
  const auto parties = CurrentParties("DescribeHittingStreak");
  // An opponent index of 0 means there is none to look up.
  if (!parties || parties->BatterOpponent == 0) return;
  const store::PlayerRecord3& batter = parties->BatterRecord3();
  const int hits = batter.OppH[parties->BatterOpponent];
  const int atBats = batter.OppAB[parties->BatterOpponent];
  if (hits <= 9 || atBats < 10) return;
  const double average = static_cast<double>(hits) / atBats;
  // Both limits must be beaten. For a .320 hitter the second is .370, so 15 for 40 (.375) passes
  // and 14 for 40 (.350) fails.
  if (average <= 0.35 || average <= seasonAverage + 0.05) return;
  const store::TeamRecord* team = game::SideTeamRecord(parties->FieldingSide);
  const std::string_view city = team != nullptr ? game::TrimmedText(team->City.Raw()) : std::string_view();
  const int r = store::RandomInt(10);
  if (r <= 2) {
    game::AddPlayLine({game::BatterName(), " continues to rip ", city, " pitching!"});
  } else if (r == 3) {
    game::AddPlayLine({game::BatterName(), " continues to rake ", city, " pitching!"});
  } else {
    game::AddPlayLine({game::BatterName(), " continues his hot hitting against ", city, "!"});
  }
}

}  // namespace

void DescribeHittingStreak() {
  if (Quiet()) return;
  const int gameHits = BatterLine(3).H;
  const store::BattingStatLine season = BatterLine(2);
  // The streak and big-day remarks come first because they may take over a nearly empty current
  // line; the later ones add a new line. These two never meet, as one needs exactly 1 hit and the
  // other at least 4.
  Streak(gameHits);
  BigDay(gameHits);
  Milestone(season.H);
  Average(season.H, season.AB);
  // Without at-bats the season average is passed as 0, which avoids dividing by zero.
  AgainstOpponent(gameHits, season.AB > 0 ? static_cast<double>(season.H) / season.AB : 0);
}

}  // namespace zephra::engine
