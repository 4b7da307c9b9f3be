/*
 * Sums saved box scores over a range of days into totals per player and builds the batting and
 * pitching leader grids from them. A refresh loads the players, walks the game scores, picks games
 * by date and type, and adds the selected teams' sides of each box; players who reach the minimums
 * then become rows of text. Boxes pass through a cache, so a refresh with other filters need not
 * read the same files again. The results live in one shared state, on which the grid sort and the
 * text report also work.
 */
#include "reports/leaders_by_date/leaders_by_date.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/leaders/rank_order.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

namespace {

// One player's lines of one box.
struct BoxSlot {
  // Batting and Against each hold two split lines of the box, 1 and 2 in the record, at indexes 0
  // and 1. A player's game is the sum of both.
  int Player = 0;
  postgame::BoxStatLine Batting[2];
  postgame::BoxBattingExtra Running;
  postgame::BoxExtraLine Pitching;
  postgame::BoxStatLine Against[2];
};

// Sides and slots count from 1, side 1 the visitors and side 2 the home team; index 0 stays
// unused. A box that could not be read is kept too, with Read false, so it is not tried again
// until the cache is emptied.
struct BoxLines {
  bool Read = false;
  std::array<int, 3> Runs{};
  std::array<std::array<BoxSlot, postgame::kBoxEntriesPerSide + 1>, 3> Slots{};
  int Winner = 0;
  int Loser = 0;
  int Saver = 0;
};

// The boxes read, by file name, kept while the league folder and its
// number of played games stay the same.
struct BoxCache {
  // The count starts at -1, so a new cache does not match a league with no games played.
  std::filesystem::path Folder;
  int GameCount = -1;
  std::unordered_map<std::string, BoxLines> Boxes;
};
BoxCache& Cache() {
  static BoxCache cache;
  return cache;
}

// Only "BOX" and digits name a box; any other text names no file here.
bool IsBoxName(std::string_view name) {
  // At least one digit must follow the prefix: "BOX12" passes, "BOX" alone and "box12" do not.
  if (name.size() < 4 || name.substr(0, 3) != "BOX") return false;
  for (const char c : name.substr(3)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

BoxLines ReadBox(const std::string& name) {
  BoxLines lines;
  if (!IsBoxName(name)) return lines;
  static postgame::BoxScoreState box;
  // The static record is reused from call to call, so it is emptied first to keep the previous
  // box's figures out of this one.
  box.CurrentBoxScore = {};
  if (!postgame::ReadBoxFile(store::Folders().LeagueFolder / (name + ".BOX"), box)) return lines;
  const postgame::BoxScoreRecord& r = box.CurrentBoxScore;
  lines.Read = true;
  for (int side = 1; side <= 2; ++side) {
    lines.Runs[static_cast<std::size_t>(side)] = r.Header.TeamRuns[side];
    for (int slot = 1; slot <= postgame::kBoxEntriesPerSide; ++slot) {
      const int e = postgame::BoxEntry(side, slot);
      BoxSlot& s = lines.Slots[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
      s.Player = r.Game.PlayerNumbers[e];
      s.Batting[0] = r.Game.Batting(e, 1);
      s.Batting[1] = r.Game.Batting(e, 2);
      s.Running = r.Game.BattingExtra[e];
      s.Pitching = r.Game.Pitching[e];
      s.Against[0] = r.Game.Against(e, 1);
      s.Against[1] = r.Game.Against(e, 2);
    }
  }
  lines.Winner = r.WinningPitcherNumber;
  lines.Loser = r.LosingPitcherNumber;
  lines.Saver = r.SavePitcherNumber;
  return lines;
}

// Reads a box on first request and answers from the cache after that. References into an
// unordered_map survive later insertions, so the result stays valid until the cache is replaced.
const BoxLines& Box(const std::string& name) {
  BoxCache& cache = Cache();
  const auto found = cache.Boxes.find(name);
  if (found != cache.Boxes.end()) return found->second;
  return cache.Boxes.emplace(name, ReadBox(name)).first->second;
}

// The teams a `LeagueList` entry takes in; each extra team once.
std::array<bool, store::kMaxTeamNumber + 1> SelectedTeams(const ByDateChoices& choices) {
  std::array<bool, store::kMaxTeamNumber + 1> flags{};
  // Does no range check of its own: the fixed ranges below need kMaxTeamNumber to be at least 240.
  const auto flag = [&flags](int first, int last) {
    for (int t = first; t <= last; ++t) flags[static_cast<std::size_t>(t)] = true;
  };
  const int entry = choices.TeamEntry;
  if (entry <= 0) {
    flag(1, 80);
    flag(201, 240);
  } else if (entry == 1) {
    flag(1, 40);
    flag(201, 220);
  } else if (entry == 2) {
    flag(41, 80);
    flag(221, 240);
  } else if (entry - 3 < static_cast<int>(choices.ListedTeams.size())) {
    const int team = choices.ListedTeams[static_cast<std::size_t>(entry - 3)];
    if (team >= 1 && team <= store::kMaxTeamNumber) flags[static_cast<std::size_t>(team)] = true;
  }
  return flags;
}

// Bounds are packed as month index * 100 + day index, both from 0, so the game's calendar month
// and day are lowered by one first. A range of 415 to 610 runs from May 16 to July 11. The day is
// compared only in the boundary months; within a single month both day tests apply.
bool Taken(const store::ScheduleRecord& g, int first, int last, int gameType) {
  const int m = g.Month - 1;
  const int d = g.Day - 1;
  if (m > last / 100 || m < first / 100) return false;
  if (m == last / 100 && d > last % 100) return false;
  if (m == first / 100 && d < first % 100) return false;
  const bool playoff = g.PlayoffMark.bytes[0] == 'P';
  return gameType == 0 ? !playoff : playoff;
}

// The sanity limits of one game's batting line.
bool BelievableBatting(int ab, int h, int hr, int r, int sb, int sh, int sf, int pa) {
  // Needing pa > 0 also turns away a slot without a plate appearance, and its G, R and SB are then
  // not added either.
  return sh < 7 && sf < 7 && hr < 7 && r < 11 && sb < 11 && h < 13 && ab >= h && pa > 0 && pa < 30;
}

// Adds one player's slot of one box to his totals. The batting half is taken whole or not at all,
// and the pitching half does not depend on it. `side` is the player's own side, which decides
// whether the box's decisions can be his.
void AddSlot(ByDateTotals& t, const BoxSlot& s, const store::PlayerRecord& p, const BoxLines& box, int side,
             int winningSide) {
  const postgame::BoxStatLine& l = s.Batting[0];
  const postgame::BoxStatLine& r = s.Batting[1];
  const int ab = l.AB + r.AB;
  const int h = l.H + r.H;
  const int hr = l.HR + r.HR;
  const int hbp = l.HBP + r.HBP;
  const int sh = l.SH + r.SH;
  const int sf = l.SF + r.SF;
  const int bb = l.BB + r.BB;
  if (BelievableBatting(ab, h, hr, s.Running.R, s.Running.SB, sh, sf, ab + bb + hbp + sh + sf)) {
    t.G += s.Running.G;
    t.R += s.Running.R;
    t.SB += s.Running.SB;
    t.AB += ab;
    t.H += h;
    t.Doubles += l.Doubles + r.Doubles;
    t.Triples += l.Triples + r.Triples;
    t.HR += hr;
    t.RBI += l.RBI + r.RBI;
    t.BB += bb;
    t.K += l.K + r.K;
    t.HBP += hbp;
    t.SH += sh;
    t.SF += sf;
  }
  const postgame::BoxExtraLine& pitching = s.Pitching;
  if (pitching.G == 0 && p.Range[1] < 2) return;
  if (t.PitchingGames > 200) t.PitchingGames = 0;
  ++t.PitchingGames;
  if (pitching.GS != 0) {
    ++t.Starts;
    // A quality start takes at least 18 outs, six innings, with no more than 3 earned runs: 18
    // outs and 3 runs count, 17 outs and none do not.
    if (pitching.Outs > 17 && pitching.ER <= 3) ++t.QualityStarts;
  }
  if (t.Outs > 3000) t.Outs = 0;
  t.Outs += pitching.Outs;
  // The player number and the side must both fit: a win or save counts only from the winning side,
  // a loss only from the other.
  if (s.Player == box.Winner && side == winningSide) ++t.Wins;
  if (s.Player == box.Loser && side != winningSide) ++t.Losses;
  if (t.Saves > 200) t.Saves = 0;
  if (s.Player == box.Saver && side == winningSide) ++t.Saves;
  t.EarnedRuns += pitching.ER;
  t.RunsAllowed += pitching.R;
  if (t.HitsAllowed > 450) t.HitsAllowed = 0;
  t.HitsAllowed += s.Against[0].H + s.Against[1].H;
  t.HomeRunsAllowed += s.Against[0].HR + s.Against[1].HR;
  t.WalksAllowed += s.Against[0].BB + s.Against[1].BB;
  t.StrikeoutsAllowed += s.Against[0].K + s.Against[1].K;
}

std::string Rate(double value) { return store::FormatNumber(value, "#.000"); }
// A divisor of 0 gives 0, so a listed player without an at-bat still gets an average.
double Ratio(double n, double d) { return d > 0 ? n / d : 0; }

// Writes thirds of an inning as tenths: 20 outs are 6 whole innings and 2 outs, shown as 6.2, and
// 18 outs are shown as 6.
std::string InningsText(int outs) {
  const int whole = outs / 3;
  const int rest = outs - 3 * whole;
  if (rest == 0) return std::to_string(whole);
  return store::FormatNumber(whole + rest / 10.0, "##0.#");
}

// Player n normally sits at index n - 1. If that record has no id, the last record whose PlayerId
// is n supplies the name; without a match the record's own name stays. The caller must keep n
// between 1 and the number of players.
std::string RowName(const std::vector<store::PlayerRecord>& players, int n) {
  const store::PlayerRecord* named = &players[static_cast<std::size_t>(n - 1)];
  if (named->PlayerId == 0) {
    for (const store::PlayerRecord& other : players) {
      if (other.PlayerId == n) named = &other;
    }
  }
  return named->LastName.Str() + "," + named->FirstName.Str();
}

// The two placeholder numbers are tested before the table is read; other numbers outside the table
// give an empty text.
std::string Abbreviation(int team) {
  if (team == 0) return "--";
  if (team == 99) return "---";
  return team >= 1 && team <= store::kMaxTeamNumber ? std::string(store::Teams(team).Abbreviation.Raw()) : "";
}

std::string MvpLabel(const store::PlayerRecord& p, int team) {
  return "MVP: " + p.FirstName.Str() + " " + p.LastName.Str() + " (" +
         std::string(platform::Trimmed(Abbreviation(team))) + ")";
}

// Team 0 lies outside both ranges, which is how the refresh passes over players that no box
// counted.
bool InTeamRange(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

}  // namespace

LeadersByDateState& ByDate() {
  // The headings are put in on first use, so row 0 exists before any refresh has run.
  static LeadersByDateState state = [] {
    LeadersByDateState s;
    s.BattingRows = BattingHeadingRow();
    s.PitchingRows = PitchingHeadingRow();
    return s;
  }();
  return state;
}

// The box cache is not touched, so a refresh after clearing can still use the boxes already read.
void ClearLeadersByDate() {
  LeadersByDateState& s = ByDate();
  s.BattingRows = BattingHeadingRow();
  s.PitchingRows = PitchingHeadingRow();
  s.BattingPlayers.clear();
  s.PitchingPlayers.clear();
  s.Totals.clear();
  s.MostValueablePlayerLabel.clear();
  s.MostValueablePitcherLabel.clear();
}

// A refresh compares only the league folder and the game count. When box files change while both
// stay the same, this call is what makes them be read again.
void ForgetByDateBoxes() { Cache() = BoxCache{}; }

// The column order is shared: the refresh pushes its cells in this order, and the sort column and
// the report's sums go by index. The report also picks wide columns by heading text. A column
// moved or renamed here needs the same change there.
ByDateGrid BattingHeadingRow() {
  return {{"Batting", "", "  G", "  PA", " AB", "   H", "2B", "3B", "HR", "  R", "RBI", "BB", "  K", "SB",
           "    Avg", "   Ob%", " Slug%", " OPS"}};
}

ByDateGrid PitchingHeadingRow() {
  return {{"Pitching", "", "  G", "GS", "QS", "    IP", "  H", "  R", "ER", "HR", "BB", "  K", "  W", "  L", " Sv",
           "   ERA"}};
}

std::vector<int> ByDateTeams() {
  std::vector<int> teams;
  for (int t = 1; t <= store::kMaxTeamNumber; ++t) {
    if (InTeamRange(t) && store::Teams(t).InLeague == 1) teams.push_back(t);
  }
  // The exchange sort hands over positions counted from 1, hence the - 1 here and in the swap.
  const auto city = [&teams](int i) { return std::string(store::Teams(teams[static_cast<std::size_t>(i - 1)]).City.Raw()); };
  postgame::ExchangeSort(
      static_cast<int>(teams.size()), [&city](int i, int j) { return city(i) > city(j); },
      [&teams](int i, int j) { std::swap(teams[static_cast<std::size_t>(i - 1)], teams[static_cast<std::size_t>(j - 1)]); });
  return teams;
}

// Runs in fixed stages: check the range, load the players, sum the boxes, build the rows, sort
// them, pick the two labels. A refused range returns before the state is touched, so the earlier
// grids remain.
bool RefreshLeadersByDate(const ByDateChoices& choices) {
  const int first = choices.FirstMonth * 100 + choices.FirstDay;
  const int last = choices.LastMonth * 100 + choices.LastDay;
  // Equal days pass, so a range of one day is allowed.
  if (first > last) {
    platform::Tell("The last day of the range must be after the first day!");
    return false;
  }
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  const int count = std::min(file.CountRecordsRounded(), store::kMaxLeaguePlayers);
  file.ReadAll(count, players);
  LeadersByDateState& s = ByDate();
  // One entry more than there are players, so totals are indexed by player number, while `players`
  // is indexed by number - 1.
  s.Totals.assign(static_cast<std::size_t>(count) + 1, ByDateTotals{});
  std::array<int, store::kMaxTeamNumber + 1> teamGames{};
  const auto selected = SelectedTeams(choices);

  // The scores are loaded before the cache check because the game count is half of the cache's
  // key.
  store::LoadGameScores();
  const store::LeagueTables& league = store::League();
  BoxCache& cache = Cache();
  if (cache.Folder != store::Folders().LeagueFolder || cache.GameCount != league.GameScoreCount) {
    cache = BoxCache{store::Folders().LeagueFolder, league.GameScoreCount, {}};
  }
  const int games = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  for (int k = 0; k < games; ++k) {
    const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(k)].Game;
    if (!Taken(g, first, last, choices.GameType)) continue;
    // Padding is cut off because the name serves as cache key and file name, and a trailing space
    // would fail the box name test.
    const std::string name(platform::RightTrimmed(g.BoxFile.Raw()));
    for (int side = 1; side <= 2; ++side) {
      const int team = side == 1 ? g.VisitorTeam : g.HomeTeam;
      if (team < 1 || team > store::kMaxTeamNumber || !selected[static_cast<std::size_t>(team)]) continue;
      // Counted before the box is read, so a game whose box cannot be read still raises the team's
      // minimums.
      ++teamGames[static_cast<std::size_t>(team)];
      const BoxLines& box = Box(name);
      if (!box.Read) continue;
      // Equal runs fall to side 1.
      const int winningSide = box.Runs[1] < box.Runs[2] ? 2 : 1;
      for (int slot = 1; slot <= postgame::kBoxEntriesPerSide; ++slot) {
        const BoxSlot& b = box.Slots[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        // Empty slots and numbers beyond the player file are passed over, which keeps both lookups
        // below within bounds.
        if (b.Player <= 0 || b.Player > count) continue;
        ByDateTotals& t = s.Totals[static_cast<std::size_t>(b.Player)];
        // Each later box overwrites the team, so a player who changed teams is listed under his
        // last one and measured against that team's games.
        t.Team = team;
        AddSlot(t, b, players[static_cast<std::size_t>(b.Player - 1)], box, side, winningSide);
      }
    }
  }

  s.BattingRows = BattingHeadingRow();
  s.PitchingRows = PitchingHeadingRow();
  s.BattingPlayers.clear();
  s.PitchingPlayers.clear();
  s.BattingHitByPitch = s.BattingSacrificeHits = s.BattingSacrificeFlies = s.PitchingOuts = 0;
  // Minimums per team game in tenths of a plate appearance and quarters of an inning.
  constexpr std::array<int, 6> kTenthsPA = {0, 10, 15, 20, 25, 31};
  constexpr std::array<int, 5> kQuarterInnings = {0, 1, 2, 3, 4};
  // The clamp keeps any choice inside the table. Choice 5 over 10 team games asks for 10 * pa >=
  // 310, so 31 plate appearances.
  const int paMinimum = kTenthsPA[static_cast<std::size_t>(std::clamp(choices.BattingMinimum, 0, 5))];
  // Choice 4 over 10 team games asks for 4 * outs >= 3 * 4 * 10 = 120, so 30 outs or 10 innings.
  // Multiplying both sides keeps the test in whole numbers.
  const int ipMinimum = kQuarterInnings[static_cast<std::size_t>(std::clamp(choices.PitchingMinimum, 0, 4))];
  for (int n = 1; n <= count; ++n) {
    const ByDateTotals& t = s.Totals[static_cast<std::size_t>(n)];
    if (!InTeamRange(t.Team)) continue;
    const int g = teamGames[static_cast<std::size_t>(t.Team)];
    // Totals past any of these limits drop the player from both grids, not just from the one whose
    // figure is out of line.
    if (g == 0 || t.H > 300 || t.AB < t.H || t.BB + t.K + t.R > 500 || t.PitchingGames > 150) continue;
    const std::string name = RowName(players, n);
    const std::string team = Abbreviation(t.Team);
    const int pa = t.AB + t.BB + t.HBP + t.SH + t.SF;
    // With no minimum chosen a player still needs one plate appearance to be listed; the pitching
    // test below likewise needs one out.
    if (paMinimum == 0 ? pa > 0 : 10 * pa >= paMinimum * g) {
      // Only listed batters are added, so these sums cover the same players as the grid's rows.
      s.BattingHitByPitch += t.HBP;
      s.BattingSacrificeHits += t.SH;
      s.BattingSacrificeFlies += t.SF;
      const double obp = Ratio(t.H + t.BB + t.HBP, t.AB + t.BB + t.HBP + t.SF);
      const double slg = Ratio(t.H + t.Doubles + 2 * t.Triples + 3 * t.HR, t.AB);
      s.BattingRows.push_back({name, team, std::to_string(t.G), std::to_string(pa), std::to_string(t.AB),
                               std::to_string(t.H), std::to_string(t.Doubles), std::to_string(t.Triples),
                               std::to_string(t.HR), std::to_string(t.R), std::to_string(t.RBI), std::to_string(t.BB),
                               std::to_string(t.K), std::to_string(t.SB), Rate(Ratio(t.H, t.AB)), Rate(obp), Rate(slg),
                               Rate(obp + slg)});
      s.BattingPlayers.push_back(n);
    }
    if (ipMinimum == 0 ? t.Outs > 0 : 4 * t.Outs >= 3 * ipMinimum * g) {
      s.PitchingOuts += t.Outs;
      // Outs become innings by a real division: 3 earned runs in 20 outs give 27 / 6.67, or 4.05.
      const double era = t.Outs > 0 ? t.EarnedRuns * 9 / (t.Outs / 3.0) : 0;
      s.PitchingRows.push_back({name, team, std::to_string(t.PitchingGames), std::to_string(t.Starts),
                                std::to_string(t.QualityStarts), InningsText(t.Outs), std::to_string(t.HitsAllowed),
                                std::to_string(t.RunsAllowed), std::to_string(t.EarnedRuns),
                                std::to_string(t.HomeRunsAllowed), std::to_string(t.WalksAllowed),
                                std::to_string(t.StrikeoutsAllowed), std::to_string(t.Wins), std::to_string(t.Losses),
                                std::to_string(t.Saves), store::FormatNumber(era, "##0.00")});
      s.PitchingPlayers.push_back(n);
    }
  }
  constexpr int kSortColumn = 13;
  // Column 13 is SB in the batting grid, sorted high to low, and L in the pitching grid, sorted
  // low to high. Only the rows move; the player lists keep their filling order, so a sorted row's
  // position no longer leads to its player.
  SortByDateRows(s.BattingRows, kSortColumn, true);
  SortByDateRows(s.PitchingRows, kSortColumn, false);
  s.PitchingAscending = true;

  double best = 0;
  for (const int n : s.BattingPlayers) {
    const ByDateTotals& t = s.Totals[static_cast<std::size_t>(n)];
    // Ten hits with two doubles and a homer, 8 RBI and a steal score 12 + 35 + 0.2 + 3 + 0.1 =
    // 50.3. Only listed batters compete, and a tie stays with the lower player number, which was
    // met first.
    const double score = t.RBI * 1.5 + t.H * 3.5 + t.Triples * 0.2 + t.Doubles * 0.1 + t.HR * 3 + t.SB * 0.1;
    if (score > best) {
      best = score;
      s.MostValueablePlayerLabel = MvpLabel(players[static_cast<std::size_t>(n - 1)], t.Team);
    }
  }
  best = 0;
  for (const int n : s.PitchingPlayers) {
    const ByDateTotals& t = s.Totals[static_cast<std::size_t>(n)];
    // Innings less earned runs count three each and a win ten: 21 outs, 2 earned runs and a win
    // give (7 - 2) * 3 + 10 = 25.
    const double score = (t.Outs / 3.0 - t.EarnedRuns) * 3 + 10 * t.Wins;
    if (score > best) {
      best = score;
      s.MostValueablePitcherLabel = MvpLabel(players[static_cast<std::size_t>(n - 1)], t.Team);
    }
  }
  return true;
}

bool RefreshCommandClick(const ByDateChoices& choices) {
  // These indexes are January 1 to December 31, the defaults of the choices. The refresh itself
  // has no such test, so a direct call can still cover the whole year.
  if (choices.FirstMonth == 0 && choices.FirstDay == 0 && choices.LastMonth == 11 && choices.LastDay == 30) {
    platform::Tell("You must select a range of dates!");
    return false;
  }
  return RefreshLeadersByDate(choices);
}

bool PlayoffDates(ByDateChoices& choices) {
  store::LoadGameScores();
  const store::LeagueTables& league = store::League();
  // The range starts inside out, first day December 31 and last day January 1, so the first
  // playoff game found replaces both ends.
  int firstMonth = 12, firstDay = 31, lastMonth = 1, lastDay = 1;
  bool any = false;
  const int games = std::min(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  for (int k = 0; k < games; ++k) {
    const store::GameScoreRecord& score = league.GameScores[static_cast<std::size_t>(k)];
    if (!store::IsPlayoffGame(score)) continue;
    any = true;
    const int m = score.Game.Month;
    const int d = score.Game.Day;
    if (m < firstMonth || (m == firstMonth && d <= firstDay)) {
      firstMonth = m;
      firstDay = d;
    }
    if (m > lastMonth || (m == lastMonth && d >= lastDay)) {
      lastMonth = m;
      lastDay = d;
    }
  }
  // Calendar numbers become list indexes: October 2 is stored as 9 and 1. Without a playoff game
  // the choices are still overwritten, with the inside-out range that the refresh refuses, so the
  // caller should look at the result first.
  choices.FirstMonth = firstMonth - 1;
  choices.FirstDay = firstDay - 1;
  choices.LastMonth = lastMonth - 1;
  choices.LastDay = lastDay - 1;
  choices.GameType = 1;
  return any;
}

}  // namespace zephra::reports
