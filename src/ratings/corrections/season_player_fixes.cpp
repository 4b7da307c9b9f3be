/*
 * Applies the season-bound fixes to the player at the cursors. Blocks of table rows alternate with
 * fixes that need code of their own, and this order is kept because each step reads what the
 * earlier ones wrote. The blocks and the special fixes share one CorrectedPlayer, so a name
 * changed by a row is seen in the keys of the later blocks.
 */
#include <algorithm>

#include "ratings/corrections/corrected_player.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"
#include "ratings/corrections/season_rules.h"
#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kCatcherSeason = 1979;
constexpr int kRightFielderSeason = 1903;
constexpr int kRightFielderRange = 4;
constexpr int kPitcherRangeSeason = 1962;
constexpr int kSeasonCopySeason = 1982;
constexpr int kHomeParkSeason = 1959;
constexpr int kHomePark1959 = 49;
constexpr int kLastFirstLeagueTeam = 40;

// True only for a 1979 player with games at catcher whose passed balls equal his double plays
// there.
bool HandsOffCatcher(PlayerRecord& p) {
  const store::FieldingStatLine& catcher = p.Fielding(2, 1);
  return p.Season == kCatcherSeason && catcher.G > 0 && p.PassedBalls[1] == catcher.DP;
}

void SetRightFieldLine(store::FieldingStatLine& f, const std::array<int, 5>& line) {
  f.G = store::ClampToByte(line[0]);
  f.PO = store::ClampToInt16(line[1]);
  f.A = store::ClampToInt16(line[2]);
  f.E = store::ClampToByte(line[3]);
  f.DP = store::ClampToByte(line[4]);
}

// All five numbers must agree, so a player who shares only some of them keeps his own line.
bool HoldsRightFieldLine(const store::FieldingStatLine& f, const std::array<int, 5>& line) {
  return f.G == line[0] && f.PO == line[1] && f.A == line[2] && f.E == line[3] && f.DP == line[4];
}

// An empty city in the table matches no club. True also means the club pointer is not null, which
// callers rely on when they write through it.
bool ClubIs(const store::TeamRecord* club, int season, const std::string& city) {
  return club != nullptr && !city.empty() && club->Season == season && TrimmedName(club->City.Raw()) == city;
}

// Rows 3 to 5: the 1903 right fielder's range and line, no range for an
// unplayed right field, and the 1903 line taken back from any other player
// who was given it.
void FixRightFielder(const SeasonTables& rows, CorrectedPlayer& corrected) {
  PlayerRecord& p = corrected.Player;
  store::FieldingStatLine& right = p.Fielding(9, 1);
  const bool listed = !rows.Row3Key.empty();
  const bool named = listed && corrected.Keys.Of(KeyForm::JoinedCapital) == rows.Row3Key;
  const store::TeamRecord* club = corrected.Target.Club;
  if (named && club != nullptr && club->Season == kRightFielderSeason) {
    p.Range[9] = kRightFielderRange;
    // Only an empty line is filled; a right fielder with games on record keeps his numbers. This
    // comes before the clearing below, which would take the new range of 4 away again if the line
    // were still empty.
    if (right.G == 0) SetRightFieldLine(right, rows.Row3Line);
  }
  ClearUnplayedRightFieldRange(p);
  if (listed && !named && HoldsRightFieldLine(right, rows.Row3Line)) {
    // The empty braces make an array of five zeros, which wipes the line.
    SetRightFieldLine(right, {});
    p.Range[9] = 0;
  }
}

// Row 46: pitchers of one 1962 club without a pitcher range get theirs by
// last name.
void SetPitcherRanges1962(const SeasonTables& rows, CorrectedPlayer& corrected) {
  PlayerRecord& p = corrected.Player;
  if (!ClubIs(corrected.Target.Club, kPitcherRangeSeason, rows.City1962)) return;
  // A range of 0 counts as not set; one already present is left alone.
  if (p.Pitching[1].G == 0 || p.Range[1] != 0) return;
  const std::string_view last = TrimmedName(p.LastName.Raw());
  const auto listed = std::find_if(rows.PitcherRanges1962.begin(), rows.PitcherRanges1962.end(),
                                   [&](const std::pair<std::string, int>& entry) { return entry.first == last; });
  // A pitcher whose last name is not listed keeps 0.
  if (listed != rows.PitcherRanges1962.end()) p.Range[1] = static_cast<std::uint8_t>(listed->second);
}

// Rows 130 and 131: a club of the second league in 1982 gives its players
// its season; in 1959 it and its players play in park 49.
void FixClubOfSecondLeague(const SeasonTables& rows, CorrectedPlayer& corrected) {
  store::TeamRecord* club = corrected.Target.Club;
  // Team numbers up to 40 are left out, so a club with the same city in the first league is not
  // touched.
  if (store::Cursor().CurrentTeam <= kLastFirstLeagueTeam) return;
  if (ClubIs(club, kSeasonCopySeason, rows.CityOf130And131)) corrected.Player.Season = club->Season;
  if (ClubIs(club, kHomeParkSeason, rows.CityOf130And131)) {
    // The park is written to the club's record as well as the player's, and so stays changed for
    // the players handled after him.
    club->HomePark = kHomePark1959;
    corrected.Player.HomePark = kHomePark1959;
  }
}

}  // namespace

void ApplySeasonPlayerFixes() {
  CorrectedPlayer corrected = AtCursors();
  const SeasonTables& rows = Corrections().Keyed().Seasons;
  PlayerRecord& p = corrected.Player;
  CorrectionTarget& target = corrected.Target;
  // Runs before the row blocks, so the test compares the passed balls and double plays as they
  // stood on entry.
  if (HandsOffCatcher(p)) CorrectCatcherPassedBalls1979();
  ApplyRows(rows.RowsBefore3, target);
  FixRightFielder(rows, corrected);
  ApplyRows(rows.RowsBefore27, target);
  // The season is divided only when the row was really applied. The empty key is ruled out first,
  // since it would match a player whose own key is empty.
  if (!rows.Row27.Key.empty() && ApplyRow(rows.Row27, target)) DivideWholeSeason(p);
  ApplyRows(rows.RowsBefore46, target);
  SetPitcherRanges1962(rows, corrected);
  ApplyRows(rows.RowsBefore66, target);
  SetRanges1973(p);
  ApplyRows(rows.RowsBefore130, target);
  FixClubOfSecondLeague(rows, corrected);
}

}  // namespace zephra::ratings
