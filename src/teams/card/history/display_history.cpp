/*
 * Fills the card's history tab: past seasons from the chosen encyclopedia's season file, the
 * current season, totals and the fielding table. The list clicks store a choice in the setup file
 * and then call DisplayHistory, which rebuilds everything from the stored choices. The steps share
 * the state returned by CardHistory: reading the seasons and adding the current one collect
 * fielding rows, outs and at-bats against, and the totals use the last two. The order therefore
 * matters, with totals after both. SuppressHistoryEvents stops the rebuild and the list clicks.
 */
#include <cstdlib>
#include <unordered_set>

#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/history/history_grids.h"
#include "teams/card/history/history_names.h"
#include "teams/card/history/history_state.h"

namespace zephra::teams {

namespace {

constexpr int kTeamValidMark = 251;    // the record's team number holds its team
constexpr int kPlayoffRecordMark = 251;  // the record's last byte on a playoff season
constexpr int kYoungestAgeKnown = 15;
constexpr int kBirthYearSlack = 5;
constexpr int kFarFutureYears = 25;
constexpr int kCombinedTeams = 777;

using store::PlayerRecord;

int RealAtBats(const PlayerRecord& p) { return p.Batting(1, 1).AB + p.Batting(1, 2).AB; }

bool SameRealSeason(const PlayerRecord& p, const PlayerRecord& r) {
  if (RealAtBats(r) != RealAtBats(p) || r.Pitching[1].Outs != p.Pitching[1].Outs) return false;
  for (int pos = 1; pos <= 9; ++pos) {
    if (r.Fielding(pos, 1).G != p.Fielding(pos, 1).G) return false;
  }
  return true;
}

// Born within four years of the player, or the same real season.
bool BirthYearFits(const PlayerRecord& p, const PlayerRecord& r) {
  // An age below 15 counts as unknown, and the record is then accepted on its name alone.
  if (p.Age < kYoungestAgeKnown || r.Age < kYoungestAgeKnown) return true;
  // A player aged 30 in 2001 gives 1971. A record aged 23 in 1990 gives 1967 and fits; one aged 24
  // gives 1966, five years off, and does not.
  if (std::abs((p.Season - p.Age) - (r.Season - r.Age)) < kBirthYearSlack) return true;
  // Without real at-bats or outs the comparison would rest on zeros, and two different men who
  // never played would match.
  const bool playedForReal = RealAtBats(p) > 0 || p.Pitching[1].Outs > 0;
  return playedForReal && SameRealSeason(p, r);
}

bool Accepted(const PlayerRecord& p, const PlayerRecord& r, HistoryKind kind, bool previousOnly, bool projection) {
  // Playoff seasons are records of their own: the playoff list takes only these, the other lists
  // none of them.
  if ((r.VelocityMarker == kPlayoffRecordMark) != (kind == HistoryKind::Playoff)) return false;
  if (!BirthYearFits(p, r)) return false;
  if (r.Team == 0) return false;
  if (r.Season > p.Season + kFarFutureYears) return false;
  if (previousOnly && r.Season >= p.Season) return false;
  // AddCurrentSeason lists the card's own season, so a record of that season is left out here,
  // except in a projection folder. With previous seasons only, the line above has already dropped
  // it there too.
  if (r.Season == p.Season && !projection) return false;
  return store::IsTeamNumber(r.Team);
}

HistoryRow FieldingRow(const PlayerRecord& r, int s) {
  HistoryRow row;
  row.Season = std::to_string(r.Season);
  row.Team = std::string(r.FranchiseCode.Raw());
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = r.Fielding(pos, s);
    // Positions run from 1 to 9 but the row's array starts at 0, so shortstop, position 6, is
    // entry 5.
    row.Fielding[static_cast<std::size_t>(pos - 1)] = {f.G, f.PO, f.A, f.E, f.DP, f.TP, f.Great};
  }
  row.PassedBalls = r.PassedBalls[s];
  row.StolenBasesAllowed = r.StolenVsCatcher[s];
  row.RunnersCaughtStealing = r.CaughtStealingVsCatcher[s];
  return row;
}

// The duplicate tests' keys: a season listed twice shows once.
std::string BattingKey(const PlayerRecord& r, const HistoryBattingCounts& c) {
  // The spaces keep neighbouring numbers apart; without them 1 and 12 would give the same key as
  // 11 and 2.
  return std::to_string(r.Season) + ' ' + std::to_string(c.Line.AB) + ' ' + std::to_string(c.Line.H) + ' ' +
         std::to_string(c.Line.BB) + ' ' + std::to_string(c.Line.K);
}

std::string PitchingKey(const PlayerRecord& r, const HistoryPitchingCounts& c) {
  return std::to_string(r.Season) + ' ' + std::to_string(c.Against.H) + ' ' + std::to_string(c.Against.BB) + ' ' +
         std::to_string(c.Against.K);
}

void ReadSeasons(const PlayerRecord& p, HistoryKind kind, CardGrid& batting, CardGrid& pitching) {
  CardHistoryState& history = CardHistory();
  const std::filesystem::path file = EncyclopediaSeasonFile();
  const std::vector<int>& numbers = HistoryRecordsNamed(file, HistoryNameKey(p.FirstName.Raw(), p.LastName.Raw()));
  if (numbers.empty()) return;
  const int s = HistoryStatSet(kind);
  const bool previousOnly = PreviousSeasonsOnly();
  const bool projection = store::IsProjectionFolder(store::Folders().LeagueFolder.string());
  // Sized in full before the reads are listed, because each read holds a pointer into this vector
  // and growing it would leave those pointers dangling.
  std::vector<PlayerRecord> records(numbers.size());
  std::vector<std::pair<long, PlayerRecord*>> reads;
  reads.reserve(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) reads.emplace_back(numbers[i], &records[i]);
  store::RecordFile(file, store::kPlayerRecordLength).ReadEach(reads);
  std::unordered_set<std::string> battingSeen;
  std::unordered_set<std::string> pitchingSeen;
  for (PlayerRecord& r : records) {
    // A record without the mark still has its team in the old field. It is carried over in memory
    // only, and before Accepted, which tests Team.
    if (r.TeamMigrated != kTeamValidMark) {
      r.TeamMigrated = kTeamValidMark;
      r.Team = r.OldTeamNumber;
    }
    if (!Accepted(p, r, kind, previousOnly, projection)) continue;
    // Counts above 10 are dropped as well as those of real seasons: 10 stays 10, 11 becomes 0.
    const int interference = kind == HistoryKind::Real || r.ReachedOnInterference > 10 ? 0 : r.ReachedOnInterference;
    const std::string season = std::to_string(r.Season);
    const std::string team(r.FranchiseCode.Raw());
    // A pitcher without a batting game still gets a batting row, and with it the fielding row that
    // belongs to it.
    if (r.BattingExtra[s].G > 0 || r.Pitching[s].G != 0) {
      HistoryBattingCounts c = HistoryBattingOf(r.Batting(s, 1), r.Batting(s, 2), r.BattingExtra[s], r.Pitching[s].G);
      c.Interference = interference;
      // RecordsFound and the fielding rows grow only with a new batting row, so a duplicate adds
      // nothing to the fielding table or the count.
      if (battingSeen.insert(BattingKey(r, c)).second) {
        AddHistoryBattingRow(batting, season, team, c);
        ++history.RecordsFound;
        history.Rows.push_back(FieldingRow(r, s));
      }
    }
    if (r.Pitching[s].G != 0) {
      const HistoryPitchingCounts c = HistoryPitchingOf(r.Pitching[s], r.Against(s, 1), r.Against(s, 2));
      // Pitching lines have their own set of keys, so a season whose batting line was a duplicate
      // can still add a pitching row.
      if (!pitchingSeen.insert(PitchingKey(r, c)).second) continue;
      AddHistoryPitchingRow(pitching, season, team, c);
      history.AccumulatedOuts += c.Outs;
      history.AccumulatedAtBatsAgainst += c.Against.AB;
    }
  }
}

std::string CurrentSeasonLabel(const PlayerRecord& p, HistoryKind kind) {
  if (kind == HistoryKind::Replay) return "YTD";
  if (kind == HistoryKind::Playoff) return "PLY";
  return std::to_string(p.Season);
}

std::string CurrentTeamText() {
  const int team = store::Cursor().CurrentTeam;
  // The combined-teams number lies outside the team table, so it is answered before the range
  // check that guards the lookup.
  if (team == kCombinedTeams) return "-";
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return store::Teams(team).Abbreviation.Str();
}

HistoryRow CurrentFieldingRow(const PlayerRecord& p, const store::PlayoffStatsRecord& po, HistoryKind kind, int s) {
  HistoryRow row = FieldingRow(p, s);
  row.Team = CurrentTeamText();
  // Playoff and replay share stat set 2 in the player's record, so the playoff figures must
  // replace those FieldingRow has just copied.
  if (kind != HistoryKind::Playoff) return row;
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = po.PlayoffFielding[pos];
    row.Fielding[static_cast<std::size_t>(pos - 1)] = {f.G, f.PO, f.A, f.E, f.DP, f.TP, f.Great};
  }
  row.PassedBalls = po.PlayoffPassedBalls;
  row.StolenBasesAllowed = po.PlayoffStolenVsCatcher;
  row.RunnersCaughtStealing = po.PlayoffCaughtStealingVsCatcher;
  return row;
}

void AddCurrentSeason(const PlayerRecord& p, HistoryKind kind, CardGrid& batting, CardGrid& pitching) {
  CardHistoryState& history = CardHistory();
  const store::Cursors& cursor = store::Cursor();
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(cursor.CurrentSide, cursor.PlayerSlot);
  const int s = HistoryStatSet(kind);
  const bool playoff = kind == HistoryKind::Playoff;
  const std::string season = CurrentSeasonLabel(p, kind);
  std::string team = "-";
  if (kind == HistoryKind::Real) team = store::IsTeamNumber(p.Team) ? std::string(store::Teams(p.Team).Abbreviation.Raw()) : "FA";
  const HistoryBattingCounts bat =
      playoff ? HistoryBattingOf(po.PlayoffBatting[1], po.PlayoffBatting[2], po.PlayoffBattingExtra, po.PlayoffPitching.G)
              : HistoryBattingOf(p.Batting(s, 1), p.Batting(s, 2), p.BattingExtra[s], p.Pitching[s].G);
  AddHistoryBattingRow(batting, season, team, bat);
  history.Rows.push_back(CurrentFieldingRow(p, po, kind, s));
  // Real outs decide this for every kind: a man who never pitched in the real season gets no
  // current pitching row in the replay and playoff lists either.
  if (p.Pitching[1].Outs <= 0) return;
  const HistoryPitchingCounts pitch =
      playoff ? HistoryPitchingOf(po.PlayoffPitching, po.PlayoffAgainst[1], po.PlayoffAgainst[2])
              : HistoryPitchingOf(p.Pitching[s], p.Against(s, 1), p.Against(s, 2));
  AddHistoryPitchingRow(pitching, season, team, pitch);
  history.AccumulatedOuts += pitch.Outs;
  history.AccumulatedAtBatsAgainst += pitch.Against.AB;
}

void AddTotals(const PlayerRecord& p, HistoryKind kind, CardGrid& batting, CardGrid& pitching) {
  const CardHistoryState& history = CardHistory();
  const int s = HistoryStatSet(kind);
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  const int m = store::CareerSeasonMissing(career, p.Season) ? 1 : 0;
  AddHistoryBattingTotals(batting, career, m,
                          HistoryBattingOf(p.Batting(s, 1), p.Batting(s, 2), p.BattingExtra[s], p.Pitching[s].G));
  AddHistoryPitchingTotals(pitching, career, m, HistoryPitchingOf(p.Pitching[s], p.Against(s, 1), p.Against(s, 2)),
                           history.AccumulatedOuts, history.AccumulatedAtBatsAgainst);
}

// The position with the most games over the listed rows; the lower wins a
// tie, the pitcher when there are none.
int PrimaryHistoryPosition(const std::vector<HistoryRow>& rows) {
  // Starting from the pitcher with 0 games makes him the answer for an empty list, and the strict
  // comparison below keeps the lower position on a tie.
  int best = 1;
  int bestGames = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int games = 0;
    for (const HistoryRow& row : rows) games += row.Fielding[static_cast<std::size_t>(pos - 1)].G;
    if (games > bestGames) {
      best = pos;
      bestGames = games;
    }
  }
  return best;
}

// The field is one byte, so an index of -1 is stored as 255, which CurrentHistoryKind would read
// as Replay.
void SaveChoice(std::uint8_t& field, int index) {
  field = static_cast<std::uint8_t>(index);
  store::SaveSetupFile();
}

}  // namespace

// One state for the whole program, created on first use; it keeps its contents until the next
// DisplayHistory.
CardHistoryState& CardHistory() {
  static CardHistoryState state;
  return state;
}

HistoryKind CurrentHistoryKind() {
  const int choice = store::Setup().PlayerCardEncyclopediaZChoice;
  // The stored byte is checked before the cast, so a value above 2 falls back to Replay instead of
  // becoming an undefined kind.
  return choice >= 0 && choice <= 2 ? static_cast<HistoryKind>(choice) : HistoryKind::Replay;
}

bool PreviousSeasonsOnly() { return store::Setup().PlayerCardHistorySeasonsChoice == 1; }

int HistoryStatSet(HistoryKind kind) { return kind == HistoryKind::Real ? 1 : 2; }

void DisplayHistory() {
  PlayerCardState& card = PlayerCard();
  if (card.SuppressHistoryEvents || !PlayerShown()) return;
  const PlayerRecord& p = ShownPlayer();
  const HistoryKind kind = CurrentHistoryKind();
  // This changes the shared cursor, so the stat set chosen here remains in force after the tab is
  // drawn.
  store::Cursor().StatSet = HistoryStatSet(kind);
  CardHistoryState& history = CardHistory();
  // Rows and sums are added to, not assigned, so without this reset each redraw would count the
  // earlier seasons again.
  history.Rows.clear();
  history.RecordsFound = 0;
  history.AccumulatedOuts = 0;
  history.AccumulatedAtBatsAgainst = 0;
  CardGrid& batting = Grid("EncGridBatting");
  CardGrid& pitching = Grid("EncGridPitching");
  ResetHistoryGrids(batting, pitching);
  // A slot without a name has no season file: nothing to show.
  if (!EncyclopediaSeasonFile().empty()) {
    ReadSeasons(p, kind, batting, pitching);
    AddCurrentSeason(p, kind, batting, pitching);
    // Sorting comes before the totals are added, so the total rows take no part in it.
    SortHistoryRows(batting);
    SortHistoryRows(pitching);
    AddTotals(p, kind, batting, pitching);
  }
  // Tabs count from 0: most games at position 4 opens tab 3. It must be set before the fielding
  // table is drawn.
  history.FieldingTab = PrimaryHistoryPosition(history.Rows) - 1;
  DisplayHistoryFielding();
  Label("HistoryLabel").Text = "Records Found: " + std::to_string(history.RecordsFound);
}

void OpenHistoryTab() {
  if (PlayerShown()) {
    const PlayerRecord& p = ShownPlayer();
    const int against = p.Against(1, 1).AB + p.Against(1, 2).AB;
    // 700 at-bats against and 60 of his own open tab 1; 500 of his own and none against open tab
    // 0. A player with neither gets tab 1, since equal counts pass.
    CardHistory().EncyclopediaTab = against >= RealAtBats(p) ? 1 : 0;
  }
  DisplayHistory();
}

void EncyclopediaListClick(int index) {
  if (PlayerCard().SuppressHistoryEvents) return;
  // The season file is about to change, so names remembered from the previous one must go before
  // DisplayHistory looks the player up again.
  ForgetHistoryNameCache();
  // Encyclopedias are stored counting from 1, the list counts from 0.
  SaveChoice(store::Setup().CurrentEncyclopedia, index + 1);
  DisplayHistory();
}

void EncyclopediaZlistClick(int index) {
  if (PlayerCard().SuppressHistoryEvents) return;
  SaveChoice(store::Setup().PlayerCardEncyclopediaZChoice, index);
  DisplayHistory();
}

void HistorySeasonsClick(int index) {
  if (PlayerCard().SuppressHistoryEvents) return;
  SaveChoice(store::Setup().PlayerCardHistorySeasonsChoice, index);
  DisplayHistory();
}

void FieldingHistoryTabClick(int index) {
  // Redraws from the rows already collected, without reading the file. The choice is not saved,
  // and the next DisplayHistory replaces it with the player's main position.
  CardHistory().FieldingTab = index;
  DisplayHistoryFielding();
}

}  // namespace zephra::teams
