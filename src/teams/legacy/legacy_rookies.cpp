/*
 * Fills the new league's free-agent pool with rookies copied from the historical file, either as
 * they stand or altered by random draws. Both entry points first switch the league folder and
 * reload its teams and players, then walk a range of the snip table and fetch the full record of
 * every match. The snip table has to be loaded beforehand; while it is empty both walks end at
 * once. Each rookie is written as soon as he is placed.
 */
#include "teams/legacy/legacy_rookies.h"

#include <algorithm>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_fields.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

using legacy::R;
using legacy::Store;
using legacy::U;

// The lowest record of a player no longer in the league, else a new one.
int FreeRecordNumber() {
  // The search starts from record 1 on every call. A rookie already placed carries the free-agent
  // team, so his record is not handed out again.
  store::LeaguePlayerTables& table = store::PlayerTables();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    if (table.LeaguePlayers(n).Team == store::kNoTeam) return n;
  }
  return table.AppendPlayer();
}

// The rookie joins the pool as player n.
void AddRookie(const store::PlayerRecord& rookie) {
  const int n = FreeRecordNumber();
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(n);
  p = rookie;
  // The copy above brings the historical record's own id and team with it, so both are set after
  // it.
  p.PlayerId = static_cast<std::int16_t>(n);
  p.Team = store::kFreeAgentTeam;
  store::WritePlayer(n, p);
}

// The folder is switched before the loads, and it stays switched after the caller returns.
void OpenNewLeaguePlayers() {
  store::Folders().LeagueFolder = Legacy().NewSeasonFolder;
  store::LoadLeagueTeams();
  store::ReadLeaguePlayers();
}

// A record number drawn for a name: U x N rounded half up, never record 0.
int NameRecord(int records) {
  // With 1000 records a draw of 0.0003 gives 0.3 + 0.5 = 0.8, cut to 0 and raised to 1. The inner
  // max keeps the upper bound at 1 when there are no records, since clamp needs its bounds in
  // order.
  const int n = static_cast<int>(store::Int(U() * records + 0.5));
  return std::clamp(n, 1, std::max(records, 1));
}

template <class T>
void Times(T& field, double factor) {
  Store(field, legacy::Nearest(field * factor));
}

}  // namespace

// Should the teams stand in different seasons, the first one in kTeamNumbers order that is in the
// league decides.
int LegacyBaseSeason() {
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) return store::Teams(team).Season;
  }
  return 0;
}

void LegacyRookiesREAL() {
  OpenNewLeaguePlayers();
  const LegacyRollState& s = Legacy();
  // The base season is read after the reload, so it comes from the teams of the new folder.
  const int season = LegacyBaseSeason() + 1;
  const int first = LegacyFirstRecord(season);
  const int last = std::min(LegacyLastRecord(season), s.LegacyRecordCount);
  // A first record of 0 means the file has no such season, and the loop is then skipped whole.
  for (int i = std::max(first, 1); first > 0 && i <= last; ++i) {
    const LegacySnipEntry& e = s.LegacySnip[static_cast<std::size_t>(i)];
    if (e.Season != season || e.Tag != "R") continue;
    store::PlayerRecord rookie = LegacyHistoricalRecord(i);
    // This tag is what makes VariedByLegacy leave real rookies unchanged.
    rookie.OriginalTeam.Set("R-R");
    AddRookie(rookie);
  }
}

// Expects r to hold a complete historical season already; whatever is not drawn here stays as it
// was. The last and first names come from two separate draws, so the name usually mixes two
// players.
void MakeFictionalRookie(store::PlayerRecord& r, int position, int records) {
  const int lastRecord = NameRecord(records);
  const store::PlayerRecord named = LegacyHistoricalRecord(lastRecord);
  r.LastName = named.LastName;
  r.ShortName = named.LastName;
  r.FirstName = LegacyHistoricalRecord(NameRecord(records)).FirstName;
  int age = 22 + R(4);
  age -= R(4);
  // Draws of 1 and 4 give 22 + 1 - 4 = 19, which is under 20, so the age is drawn afresh as 17 +
  // R(4).
  if (age < 20) age = 17 + R(4);
  r.Age = static_cast<std::uint8_t>(age);
  // A position player's batting and throwing hands change together, and only then can he become a
  // switch hitter. A pitcher changes his throwing hand alone.
  if (position != 1) {
    if (R(3) == 1) {
      const char* hand = R(3) == 1 ? "L" : "R";
      r.Bats.Set(hand);
      r.Throws.Set(hand);
      if (R(7) == 1) r.Bats.Set("S");
    }
  } else if (R(3) == 1) {
    r.Throws.Set(R(3) == 1 ? "L" : "R");
  }
  // When this draw passes, every count gets a factor of its own. With U at 0.5 worse() is 1.075
  // and weaker() 0.925, so 200 hits become 185.
  if (R(10) <= 8) {
    const auto worse = [] { return 1 + 0.15 * U(); };
    const auto weaker = [] { return 0.85 + 0.15 * U(); };
    if (position == 1) {
      store::PitchingStatLine& m = r.Pitching[1];
      Times(m.ER, worse());
      Times(m.W, 1 / worse());
      Times(m.L, 1 / worse());
      Times(m.Sv, 1 / worse());
      Times(m.WP, worse());
      store::BattingStatLine& o = r.SeasonAgainst;
      Times(o.H, worse());
      Times(o.Doubles, worse());
      Times(o.Triples, worse());
      Times(o.HR, worse());
      Times(o.RBI, worse());
      Times(o.BB, worse());
      Times(o.K, weaker());
    } else {
      Times(r.BattingExtra[1].SB, weaker());
      store::BattingStatLine& b = r.SeasonBatting;
      Times(b.H, weaker());
      Times(b.Doubles, weaker());
      Times(b.Triples, weaker());
      Times(b.HR, weaker());
      Times(b.RBI, weaker());
      Times(b.BB, weaker());
      Times(b.K, worse());
    }
  }
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = r.Fielding(pos, 1);
    if (f.G == 0) continue;
    r.Range[pos] = static_cast<std::uint8_t>(std::max(1, r.Range[pos] - R(3)));
    // One m serves all five counts of a position, while each adds its own U. With both draws at
    // 0.5, 100 games become 96 + 0.495, stored as 96.
    const double m = 0.95 + 0.02 * U();
    const auto scaled = [m](double value) { return legacy::Nearest(value * m + 0.99 * U()); };
    Store(f.G, scaled(f.G));
    Store(f.A, scaled(f.A));
    Store(f.PO, scaled(f.PO));
    Store(f.DP, scaled(f.DP));
    Store(f.E, scaled(f.E));
    // The cap follows the scaling, because the added fraction could lift the games at a position
    // above the games he played.
    const int most = pos == 1 ? r.Pitching[1].G : r.BattingExtra[1].G;
    if (f.G > most) Store(f.G, std::max(most, 0));
  }
}

void LegacyRookiesFICTION() {
  OpenNewLeaguePlayers();
  const LegacyRollState& s = Legacy();
  const int base = LegacyBaseSeason();
  // A base season of 1980 gives 1983 as the newest and 1978 as the oldest season, provided the
  // edition's year is above 1983.
  const int newest = std::min(base + 3, store::EditionYear - 1);
  const int first = std::max(LegacyFirstRecord(newest - 5), 1);
  const int last = std::min(LegacyLastRecord(newest), s.LegacyRecordCount);
  const int records = LegacyRookieFileRecords();
  for (int i = first; i <= last; ++i) {
    // All three draws are made before any test, so a rejected record uses up as many of them as an
    // accepted one.
    const int r3 = R(3);
    const int r50 = R(50);
    const int r30 = R(30);
    const LegacySnipEntry& e = s.LegacySnip[static_cast<std::size_t>(i)];
    // Draws of 12 and 20 ask for 42 innings or 120 plate appearances; reaching either is enough.
    const bool used = e.Innings >= 30 + r30 || e.PlateAppearances >= 100 + r50;
    if (r3 != 1 || e.Tag != "R" || !used) continue;
    store::PlayerRecord rookie = LegacyHistoricalRecord(i);
    rookie.HomePark = 1;
    // The historical season is replaced, so that he belongs to the season about to start.
    rookie.Season = static_cast<std::int16_t>(base + 1);
    rookie.OriginalTeam.Set("R-F");
    MakeFictionalRookie(rookie, e.PrimaryPosition, records);
    AddRookie(rookie);
  }
}

}  // namespace zephra::teams
