/*
 * Turns the loaded historical tables into team records and filled rosters. CreateHistoricalTeams
 * numbers and saves the season's clubs first, leaving each team id in the nickname;
 * FillHistoricalTeam later finds a club's statistics by that nickname. Batting rows open roster
 * entries, pitching rows join or add to them, and fielding is laid over the finished roster. The
 * work goes through side 1 of the shared sides, and the filled players stay there for the caller
 * to save.
 */
#include "tools/data/seasons/historical_teams.h"

#include <array>
#include <optional>

#include "loading/team_load.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/seasons/split_division.h"

namespace zephra::tools::data {

namespace {

constexpr int kParksMatched = 700;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::uint8_t kTeamNumberMarker = 251;

// Rounds first and clamps afterwards, so a count too large for its field ends at the field's limit
// instead of wrapping round to a small number.
std::int16_t Word(double value) { return store::ClampToInt16(store::RoundHalfEven(value)); }
std::uint8_t Byte(double value) { return store::ClampToByte(store::RoundHalfEven(value)); }

// Names are compared ignoring case. Of several parks with the same name the highest number wins,
// and a name without a match leaves the neutral park.
int HomeParkOf(const std::string& parkName) {
  int home = store::kNeutralPark;
  const std::string_view wanted = platform::TrimmedText(parkName);
  for (int park = 1; park <= kParksMatched; ++park) {
    if (store::SameIgnoringCase(store::Parks(park).ParkName.Str(), wanted)) home = park;
  }
  return home;
}

// The roster of the team in side 1 as it is filled.
class RosterFill {
 public:
  // Keeps references to everything but the team number, so it must not outlive the caller's
  // tables. `players` is the running count of the whole season; `count_` starts at 0 for each
  // team.
  RosterFill(const HistoricalTables& tables, const HistoricalSeason& season, int team, int& players,
             std::vector<std::string>& offRoster)
      : tables_(tables), season_(season), team_(team), players_(players), offRoster_(offRoster) {}

  int Count() const { return count_; }

  // A new roster entry for the player id with his people data; 0 when the
  // roster is full.
  int NewEntry(const std::string& id) {
    store::TeamRecord& t = store::Teams(team_);
    // Tested before either counter moves, so a player left off uses up no player number. He is
    // noted with his id and the club's abbreviation.
    if (count_ == store::kRosterSlots) {
      offRoster_.push_back(id + " (" + t.Abbreviation.Str() + ")");
      return 0;
    }
    // The player number runs on through the season while the slot starts anew with each team: if
    // earlier teams took 1 to 60, this team's first entry is player 61 in slot 1.
    const int number = ++players_;
    const int slot = ++count_;
    t.Roster[slot] = static_cast<std::int16_t>(number);
    // Both records are cleared first, as side 1 may still hold another team's player in this slot.
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot) = store::PlayerRecord{};
    store::Sides().SidePlayers2(1, slot) = store::PlayerRecord2{};
    // The id is kept in the scratch field, as Key reads it back when pitching and fielding rows
    // look for their player. It must come after the clearing above.
    store::Sides().SidePlayers2(1, slot).LoadScratch.Set(id);
    p.PlayerId = static_cast<std::int16_t>(number);
    p.Season = static_cast<std::int16_t>(season_.Year);
    p.League = static_cast<std::int16_t>(season_.League);
    p.Team = static_cast<std::int16_t>(team_);
    p.TeamMigrated = kTeamNumberMarker;
    p.HomePark = t.HomePark;
    SetPerson(p, store::Sides().SidePlayers2(1, slot).LoadScratch.Str());
    return slot;
  }

  // The last entry of the player id, else a new one.
  int EntryOf(const std::string& id) {
    // Searched from the end because a player with two batting rows for the team has two entries;
    // his pitching goes to the later one.
    for (int slot = count_; slot >= 1; --slot) {
      if (Key(slot) == id) return slot;
    }
    return NewEntry(id);
  }

  std::string Key(int slot) const { return store::Sides().SidePlayers2(1, slot).LoadScratch.Str(); }

 private:
  void SetPerson(store::PlayerRecord& p, const std::string& key) const {
    const auto found = tables_.People.find(key);
    // A player missing from the people table keeps his entry, with names, age and hands left
    // blank.
    if (found == tables_.People.end()) return;
    const PersonRow& person = found->second;
    p.FirstName.Set(person.First);
    p.LastName.Set(person.Last);
    p.ShortName.Set(person.Last);
    // A birth year that is missing or makes the player 10 or younger sets no age. For 1884, a
    // birth year of 1873 gives 11, while 1874 is passed over.
    if (person.BirthYear != 0 && person.BirthYear < season_.Year - 10) {
      p.Age = static_cast<std::uint8_t>(store::ClampToByte(season_.Year - person.BirthYear));
    }
    // The people table's "B" is stored as "S"; other values go in unchanged.
    p.Bats.Set(person.Bats == "B" ? "S" : person.Bats);
    p.Throws.Set(person.Throws);
  }

  const HistoricalTables& tables_;
  const HistoricalSeason& season_;
  int team_;
  int& players_;
  std::vector<std::string>& offRoster_;
  int count_ = 0;
};

void SetBatting(store::PlayerRecord& p, const BattingRow& b) {
  store::BattingStatLine& s = p.SeasonBatting;
  s.AB = Word(b.AB);
  s.H = Word(b.H);
  s.Doubles = Byte(b.Doubles);
  s.Triples = Byte(b.Triples);
  s.HR = Byte(b.HR);
  s.RBI = Word(b.RBI);
  s.BB = Word(b.BB);
  s.K = Word(b.K);
  s.IBB = Byte(b.IBB);
  s.HBP = Byte(b.HBP);
  s.SH = Byte(b.SH);
  s.SF = Byte(b.SF);
  // Games, runs, steals and double plays belong to the extra line; SumSeasonCounts takes its
  // stolen bases from there.
  store::BattingExtraLine& extra = p.BattingExtra[1];
  extra.G = Word(b.G);
  extra.R = Byte(b.R);
  extra.SB = Byte(b.SB);
  extra.CS = Byte(b.CS);
  extra.GIDP = Byte(b.GIDP);
}

// Adds to the record without touching the batting line, so a player who has both rows keeps both.
void SetPitching(store::PlayerRecord& p, const PitchingRow& r) {
  p.DisplayWithPitchers = 1;
  store::PitchingStatLine& line = p.Pitching[1];
  line.G = Byte(r.G);
  line.GS = Byte(r.GS);
  line.GF = Byte(r.GF);
  line.CG = Byte(r.CG);
  line.Sv = Byte(r.Sv);
  line.W = Byte(r.W);
  line.L = Byte(r.L);
  line.ER = Word(r.ER);
  line.R = Word(r.R);
  line.ShO = Byte(r.ShO);
  line.WP = Byte(r.WP);
  line.BK = Byte(r.BK);
  line.BF = Word(r.BF);
  line.Outs = Word(r.Outs);
  line.GIDPInduced = Byte(r.GIDP);
  // What opponents did against the pitcher is kept apart from his own batting; the era averages
  // draw their walks from here.
  store::BattingStatLine& against = p.SeasonAgainst;
  against.H = Word(r.H);
  against.HR = Byte(r.HR);
  against.BB = Word(r.BB);
  against.K = Word(r.K);
  against.IBB = Byte(r.IBB);
  against.HBP = Byte(r.HBP);
  against.SH = Byte(r.SH);
  against.SF = Byte(r.SF);
}

// Lies outside the real positions 1 to 9, so it can never be used as a fielding index by mistake
// for one of them.
constexpr int kGenericOutfield = 10;

struct PositionCode {
  std::string_view Code;
  int Position;
};
constexpr std::array<PositionCode, 10> kPositionCodes{{{"P", 1}, {"C", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5},
                                                        {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9},
                                                        {"OF", kGenericOutfield}}};

// An unlisted code gives 0, which ApplyFielding passes over. Codes must match exactly, in
// capitals.
int PositionOf(std::string_view code) {
  for (const PositionCode& entry : kPositionCodes) {
    if (entry.Code == code) return entry.Position;
  }
  return 0;
}

void SetFielding(store::FieldingStatLine& line, const FieldingRow& f) {
  line.G = Byte(f.G);
  line.PO = Word(f.PO);
  line.A = Word(f.A);
  line.E = Byte(f.E);
  line.DP = Byte(f.DP);
}

// An outfielder known only as "OF": 0.33 of each count in left and in
// right field, the rest in center.
void ApportionOutfield(store::PlayerRecord& p, const FieldingRow& outfield) {
  // Games already recorded in any single outfield position take precedence, and the general row is
  // then ignored.
  if (outfield.G <= 0 || p.Fielding(7, 1).G != 0 || p.Fielding(8, 1).G != 0 || p.Fielding(9, 1).G != 0) return;
  // Center takes the remainder, so the three fields add up to the whole count again: 100 games
  // become 33, 34 and 33, and 10 become 3, 4 and 3. A single error goes to center, since 0.33
  // rounds to 0.
  const auto corner = [](double value) { return static_cast<double>(store::RoundHalfEven(0.33 * value)); };
  const auto center = [](double value, double side) { return static_cast<double>(store::Int(value - 2 * side + 0.5)); };
  // The empty position and the final 0 are placeholders that SetFielding does not read.
  FieldingRow side{"", corner(outfield.G), corner(outfield.PO), corner(outfield.A), corner(outfield.E),
                   corner(outfield.DP), 0};
  FieldingRow middle{"", center(outfield.G, side.G), center(outfield.PO, side.PO), center(outfield.A, side.A),
                     center(outfield.E, side.E), center(outfield.DP, side.DP), 0};
  SetFielding(p.Fielding(7, 1), side);
  SetFielding(p.Fielding(9, 1), side);
  SetFielding(p.Fielding(8, 1), middle);
}

void ApplyFielding(store::PlayerRecord& p, const std::vector<FieldingRow>& rows) {
  std::optional<FieldingRow> outfield;
  for (const FieldingRow& f : rows) {
    const int position = PositionOf(f.Position);
    if (position == kGenericOutfield) {
      // Held back until every row is applied, because a left, center or right field row may follow
      // the general one and must be seen first.
      outfield = f;
    } else if (position != 0) {
      SetFielding(p.Fielding(position, 1), f);
      // Passed balls are taken from the catcher's row only.
      if (position == 2) p.PassedBalls[1] = Byte(f.PB);
    }
  }
  if (outfield) ApportionOutfield(p, *outfield);
}

// Gives null for an unknown key instead of adding an empty list, which the constant tables would
// not allow.
template <class Row>
const std::vector<Row>* RowsOf(const std::unordered_map<std::string, std::vector<Row>>& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void CreateHistoricalTeams(const std::filesystem::path& folder, const HistoricalTables& tables,
                           const HistoricalSeason& season) {
  const teams::CursorsKept cursors;
  int team = 0;
  for (const HistoricalTeamRow& row : tables.Teams) {
    // Clubs are numbered from 1 in the order their rows stand in the team table, counting this
    // season's alone.
    if (row.Season != season.Year || row.League != season.Code) continue;
    ++team;
    // SaveTeam is told the side, not the club, so side 1 must point at this team before the call
    // below.
    store::Sides().SideTeam[1] = team;
    store::TeamRecord& t = store::Teams(team);
    t.InLeague = 1;
    t.Season = static_cast<std::int16_t>(season.Year);
    t.League = static_cast<std::uint8_t>(season.League);
    t.City.Set(row.Name);
    // The team id sits here as the link to the statistics and the schedule text. Replacing it with
    // a real nickname before both are read would leave rosters empty and games without clubs.
    t.Nickname.Set(row.TeamId);
    t.Abbreviation.Set(row.Code);
    t.RealWins = static_cast<std::int16_t>(row.Wins);
    t.RealLosses = static_cast<std::int16_t>(row.Losses);
    t.HomePark = static_cast<std::int16_t>(HomeParkOf(row.Park));
    loading::SaveTeam(folder, 1);
  }
}

bool SeasonHasPlayers(const HistoricalTables& tables, const HistoricalSeason& season) {
  for (const HistoricalTeamRow& row : tables.Teams) {
    if (row.Season != season.Year || row.League != season.Code) continue;
    const std::string key = SeasonTeamKey(season.Year, row.TeamId);
    // Fielding rows alone do not count, since only batting and pitching rows open roster entries.
    if (RowsOf(tables.Batting, key) != nullptr || RowsOf(tables.Pitching, key) != nullptr) return true;
  }
  return false;
}

void FillHistoricalTeam(const HistoricalTables& tables, const HistoricalSeason& season, int team, int& players,
                        std::vector<std::string>& offRoster) {
  store::TeamRecord& t = store::Teams(team);
  t.Season = static_cast<std::int16_t>(season.Year);
  t.League = static_cast<std::uint8_t>(season.League);
  // Text in the color of its background could not be read, so it turns white.
  if (t.HomeForeColor == t.HomeBackColor) t.HomeForeColor = kWhite;
  // Emptied first, so that slots beyond the new roster keep no old player numbers.
  t.Roster = {};
  const std::string key = SeasonTeamKey(season.Year, t.Nickname.Str());
  RosterFill roster(tables, season, team, players, offRoster);
  if (const auto* rows = RowsOf(tables.Batting, key)) {
    for (const BattingRow& b : *rows) {
      // Every batting row opens its own entry, without a search for the id; pitching rows below do
      // search, so a pitcher who batted is not listed twice.
      const int slot = roster.NewEntry(b.Id);
      // Goes on with the next row instead of ending the loop, so each batter without room is
      // named.
      if (slot == 0) continue;
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      SetBatting(p, b);
      // Splits the season totals just stored, so it has to follow SetBatting; the pitching part
      // below keeps the same order.
      DivideBatterTotals(p);
    }
  }
  if (const auto* rows = RowsOf(tables.Pitching, key)) {
    for (const PitchingRow& r : *rows) {
      const int slot = roster.EntryOf(r.Id);
      if (slot == 0) continue;
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      SetPitching(p, r);
      DividePitcherTotals(p);
    }
  }
  const auto fielding = tables.Fielding.find(key);
  if (fielding == tables.Fielding.end()) return;
  // Runs last, when batting and pitching have opened all entries. A player with fielding rows only
  // is never looked up and stays off the roster.
  for (int slot = 1; slot <= roster.Count(); ++slot) {
    const auto rows = fielding->second.find(roster.Key(slot));
    if (rows != fielding->second.end()) ApplyFielding(store::Sides().SidePlayers(1, slot), rows->second);
  }
}

}  // namespace zephra::tools::data
