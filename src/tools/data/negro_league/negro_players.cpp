/*
 * Builds one season's player records from the research tables, places them on the club rosters and
 * derives lines, targets and fielding norms from them. All steps work on the shared player and
 * team tables. Batting rows append players, pitching rows join them or append more, and fielding
 * rows only add to players already there. A record stands for one person with one team code, and
 * the placing later turns that code into a team number and a roster slot. The norms are summed
 * over the rosters, so the placing has to come first.
 */
#include "tools/data/negro_league/negro_players.h"

#include <array>
#include <unordered_map>

#include "platform/text_helpers.h"
#include "ratings/defaults/default_rating_tables.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/state/sides.h"
#include "tools/data/kit/player_dates.h"

namespace zephra::tools::data {

namespace {

// Lies above the last club number, 80, so it cannot be taken for a club.
constexpr std::int16_t kNoTeamYet = 99;
constexpr std::uint8_t kTeamNumberMarker = 251;
constexpr std::uint8_t kOriginalTeamMarker = 99;
constexpr int kLastClub = 80;
// A player with fewer games at a position is left out of that position's league norm.
constexpr int kNormGames = 5;
constexpr int kWildPitchColumn = 30;

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }

// A league rate per 1000 at-bats applied to a count the file leaves 0.
double Filled(double count, double atBats, double rate) {
  // A 0 is taken as not recorded. 460 at-bats at a rate of 60 give 27.6, plus 0.5 is 28.1, cut to
  // 28.
  return count != 0 ? count : static_cast<double>(store::Int(atBats * rate / 1000 + 0.5));
}

// Ties the three passes together through two lookups, from person to people row and from person
// with team to player number. Batters must run first: it appends without looking, so after
// Pitchers it would give a man who did both a second record. Fielders comes last, since it only
// finds players. The files are held by reference and must outlive the build.
class PlayerBuild {
 public:
  PlayerBuild(const NegroSeasonFiles& files, int season) : files_(files), season_(season) {
    for (int row = 1; row <= files.People.Rows(); ++row) people_[files.People.Trimmed(row, 2)] = row;
    // Drops whatever players the shared tables held, so creating a build already changes them.
    store::PlayerTables().Clear();
  }

  void Batters() {
    const NegroTable& batting = files_.Batting;
    const store::EraRecord& era = store::EraTable(kNegroLeague, season_);
    // A row of the season whose person is known makes a new record each time; when two rows share
    // person and team, the lookup keeps the later one.
    for (int row = 1; row <= batting.Rows(); ++row) {
      if (batting.Number(row, 2) != season_) continue;
      const int person = PersonOf(batting.Trimmed(row, 1));
      if (person == 0) continue;
      store::PlayerRecord& p = NewPlayer(person, batting.Trimmed(row, 1), batting.Item(row, 4));
      const auto n = [&](int column) { return batting.Number(row, column); };
      const double ab = n(8);
      store::BattingStatLine& s = p.SeasonBatting;
      s.AB = StoredWord(ab);
      s.H = StoredWord(n(9));
      s.Doubles = StoredByte(n(10));
      s.Triples = StoredByte(n(11));
      s.HR = StoredByte(n(12));
      s.RBI = StoredWord(n(14));
      s.BB = StoredWord(n(15));
      // Strikeouts, sacrifice flies and double plays fall back on the era's rates where the file
      // has 0. Caught stealing is estimated from the steals and at-bats instead, and the other
      // counts are stored as they stand.
      s.K = StoredWord(Filled(n(16), ab, era.StrikeoutRate));
      s.HBP = StoredByte(n(17));
      s.SF = StoredByte(Filled(n(18), ab, era.SacrificeFlyRate));
      s.SH = StoredByte(n(19));
      store::BattingExtraLine& extra = p.BattingExtra[1];
      extra.G = StoredWord(n(6));
      extra.R = StoredByte(n(13));
      extra.SB = StoredByte(n(20));
      extra.CS = StoredByte(n(21) != 0 ? n(21) : EstimatedCaughtStealing(n(20), ab));
      extra.GIDP = StoredByte(Filled(n(22), ab, era.DoublePlayRate));
    }
  }

  void Pitchers() {
    const NegroTable& pitching = files_.Pitching;
    const store::EraRecord& era = store::EraTable(kNegroLeague, season_);
    for (int row = 1; row <= pitching.Rows(); ++row) {
      if (pitching.Number(row, 2) != season_) continue;
      const std::string key = pitching.Trimmed(row, 1);
      const int person = PersonOf(key);
      if (person == 0) continue;
      // Looks for the batting record first, so a man who batted and pitched for one team keeps a
      // single record.
      int number = PlayerOf(key, pitching.Item(row, 4));
      if (number == 0) {
        NewPlayer(person, key, pitching.Item(row, 4));
        // The new player was appended last, so the count is his number.
        number = store::PlayerTables().LeaguePlayerCount;
      }
      store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(number);
      SetNegroPitchingCounts(p, pitching, row, kWildPitchColumn);
      p.Pitching[1].BK = StoredByte(pitching.Number(row, 31));
      store::BattingStatLine& against = p.SeasonAgainst;
      against.SF = StoredByte(Filled(pitching.Number(row, 25), pitching.Number(row, 15), era.SacrificeFlyRate));
      against.SH = StoredByte(pitching.Number(row, 26));
      // SetNegroPitchingCounts copied this line before the sacrifices were set, so it is copied
      // once more.
      p.Against(1, 1) = against;
    }
  }

  void Fielders() {
    const NegroTable& fielding = files_.Fielding;
    for (int row = 1; row <= fielding.Rows(); ++row) {
      if (fielding.Number(row, 2) != season_) continue;
      const std::string key = fielding.Trimmed(row, 1);
      if (PersonOf(key) == 0) continue;
      const int number = PlayerOf(key, fielding.Item(row, 4));
      const int position = NegroFieldingPosition(fielding.Item(row, 6));
      // A row is passed over when its person and team have neither a batting nor a pitching
      // record, or when its position gives no positive number.
      if (number == 0 || position <= 0) continue;
      store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(number);
      store::FieldingStatLine& line = p.Fielding(position, 1);
      line.G = StoredByte(fielding.Number(row, 7));
      line.PO = StoredWord(fielding.Number(row, 10));
      line.A = StoredWord(fielding.Number(row, 11));
      line.E = StoredByte(fielding.Number(row, 12));
      line.DP = StoredByte(fielding.Number(row, 13));
      // Passed balls are kept once per player rather than by position, so only the catcher's row
      // may set them.
      if (position == 2) p.PassedBalls[1] = StoredByte(fielding.Number(row, 14));
    }
  }

 private:
  // People rows are numbered from 1, which leaves 0 free to mean an unknown person.
  int PersonOf(const std::string& key) const {
    const auto found = people_.find(key);
    return found == people_.end() ? 0 : found->second;
  }

  int PlayerOf(const std::string& key, std::string_view team) const {
    const auto found = players_.find(NegroPlayerKey(key, team));
    return found == players_.end() ? 0 : found->second;
  }

  // Appends a record and registers it under person and team. `person` must be a row found by
  // PersonOf, as the name, size, age and hands are read from it.
  store::PlayerRecord& NewPlayer(int person, const std::string& key, std::string_view team) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    const int number = all.AppendPlayer();
    store::PlayerRecord& p = all.LeaguePlayers(number);
    store::PlayerRecord2& p2 = all.LeaguePlayers2(number);
    players_[NegroPlayerKey(key, team)] = number;
    const NegroTable& people = files_.People;
    p.PlayerId = static_cast<std::int16_t>(number);
    p.Team = kNoTeamYet;
    p.OldTeamNumber = static_cast<std::uint8_t>(kNoTeamYet);
    p.TeamMigrated = kTeamNumberMarker;
    // The code from the file is kept because PlaceNegroPlayers finds the club by it.
    p.OriginalTeam.Set(team);
    p.OriginalTeamMarker = kOriginalTeamMarker;
    p.FirstName.Set(people.Item(person, 15));
    p.LastName.Set(people.Item(person, 16));
    p.ShortName.Set(people.Item(person, 16));
    p2.Weight = StoredWord(people.Number(person, 23));
    const double inches = people.Number(person, 24);
    // 71 inches give 5 whole feet, and 71 - 60 leaves 11 inches.
    const auto feet = store::Int(inches / 12);
    p2.HeightFeet = store::ClampToByte(feet);
    p2.HeightInches = StoredByte(inches - 12.0 * static_cast<double>(feet));
    const double born = people.Number(person, 3);
    // Born 1900 and playing in 1924 gives 24. Without a birth year the age is 0, the value
    // CorrectMissingAges treats as missing.
    p.Age = born > 0 ? StoredByte(season_ - born) : 0;
    const std::string& bats = people.Item(person, 26);
    p.Bats.Set(bats == "B" ? "S" : bats);
    p.Throws.Set(people.Item(person, 27));
    p.Season = static_cast<std::int16_t>(season_);
    p.League = kNegroLeague;
    return p;
  }

  const NegroSeasonFiles& files_;
  int season_;
  std::unordered_map<std::string, int> people_;   // person id -> last people row
  std::unordered_map<std::string, int> players_;  // person id and team code -> last player
};

// The last club 1..80 whose abbreviation is the code; in-league ones
// compared ignoring case, else exactly. A blank code names no club: it
// would match the blank abbreviation of every unused team number.
int ClubOf(std::string_view code, bool inLeague) {
  int club = 0;
  const std::string_view wanted = platform::TrimmedText(code);
  if (wanted.empty()) return club;
  for (int team = 1; team <= kLastClub; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    const std::string_view have = platform::TrimmedText(t.Abbreviation.Str());
    // The in-league test belongs to the first choice only; the exact comparison accepts a club
    // outside the league as well.
    if (inLeague ? t.InLeague == 1 && store::SameIgnoringCase(have, wanted) : have == wanted) club = team;
  }
  return club;
}

// Slots start at 1, so 0 says the roster is full.
int EmptySlot(const store::TeamRecord& t) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (t.Roster[slot] == 0) return slot;
  }
  return 0;
}

}  // namespace

// Trimming lets the batting, pitching and fielding files meet on one key even if one pads its
// codes. A person with two team codes has two keys and so two records.
std::string NegroPlayerKey(std::string_view person, std::string_view team) {
  return Trim(person) + '\n' + Trim(team);
}

// The wild pitch column is a parameter because the layouts differ: 30 in the older pitching file,
// 26 in the newer. Sacrifices against are left to the callers, who must then copy the line into
// Against(1, 1) again.
void SetNegroPitchingCounts(store::PlayerRecord& p, const NegroTable& pitching, int row, int wildPitchColumn) {
  const auto n = [&](int column) { return pitching.Number(row, column); };
  p.DisplayWithPitchers = 1;
  store::PitchingStatLine& line = p.Pitching[1];
  line.W = StoredByte(n(6));
  line.L = StoredByte(n(7));
  line.Sv = StoredByte(n(8));
  line.G = StoredByte(n(9));
  line.GS = StoredByte(n(10));
  line.CG = StoredByte(n(11));
  line.ShO = StoredByte(n(12));
  line.Outs = StoredWord(n(13));
  line.BF = StoredWord(n(14));
  line.R = StoredWord(n(20));
  line.ER = StoredWord(n(21));
  line.WP = StoredByte(n(wildPitchColumn));
  store::BattingStatLine& against = p.SeasonAgainst;
  against.AB = StoredWord(n(15));
  against.H = StoredWord(n(16));
  against.Doubles = StoredByte(n(17));
  against.Triples = StoredByte(n(18));
  against.HR = StoredByte(n(19));
  against.BB = StoredWord(n(22));
  against.K = StoredWord(n(23));
  against.HBP = StoredByte(n(24));
  p.Against(1, 1) = against;
  // Column 13 holds outs, and the target takes whole innings only: 200 outs give 66.
  p.TargetInnings = StoredWord(static_cast<double>(store::Int(n(13) / 3)));
  p.TargetGames = line.G;
  p.TargetStarts = line.GS;
}

void MakeNegroPlayers(const NegroSeasonFiles& files, int season) {
  PlayerBuild build(files, season);
  build.Batters();
  build.Pitchers();
  build.Fielders();
}

void PlaceNegroPlayers(const std::filesystem::path& folder, std::vector<std::string>& offRoster) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    // The first pass gives a team number by exact code to players of any club, in the league or
    // not. Roster slots are left to the second pass, which takes in-league clubs only and ignores
    // case.
    const int team = ClubOf(p.OriginalTeam.Str(), false);
    if (team == 0) continue;
    p.Team = static_cast<std::int16_t>(team);
    p.OldTeamNumber = static_cast<std::uint8_t>(team);
    p.TeamMigrated = kTeamNumberMarker;
    p.League = kNegroLeague;
  }
  std::array<bool, kLastClub + 1> changed{};
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    const int team = ClubOf(p.OriginalTeam.Str(), true);
    if (team == 0) continue;
    store::TeamRecord& t = store::Teams(team);
    const int slot = EmptySlot(t);
    if (slot == 0) {
      // Takes back the number the first pass may have given, so a player without a slot does not
      // count as the club's. His name goes to the caller's list.
      p.Team = kNoTeamYet;
      p.OldTeamNumber = static_cast<std::uint8_t>(kNoTeamYet);
      offRoster.push_back(p.FirstName.Str() + " " + p.LastName.Str() + " (" + t.Abbreviation.Str() + ")");
      continue;
    }
    p.Team = static_cast<std::int16_t>(team);
    // The slot holds the player's number in the league tables, which FillNegroFieldingNorms later
    // uses as an index.
    t.Roster[slot] = static_cast<std::int16_t>(n);
    changed[static_cast<std::size_t>(team)] = true;
  }
  for (int team = 1; team <= kLastClub; ++team) {
    // A club that gained players is written once, after all are placed. The changed player records
    // stay in memory here.
    if (changed[static_cast<std::size_t>(team)]) store::WriteTeamRecord(team, folder);
  }
}

// Must follow the reading of all counts, since it copies the season's totals as they stand into
// the first batting and against lines and the targets.
void SetNegroPlayerLines() {
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    MakeAvailableAllYear(p);
    p.Batting(1, 1) = p.SeasonBatting;
    p.Against(1, 1) = p.SeasonAgainst;
    p.TargetAtBats = p.SeasonBatting.AB;
    // Worked out again from the stored outs for each player, so one who never pitched gets 0. The
    // 3.0 keeps the fraction until Int drops it.
    p.TargetInnings = StoredWord(static_cast<double>(store::Int(p.Pitching[1].Outs / 3.0)));
    p.TargetGames = p.Pitching[1].G;
    p.TargetStarts = p.Pitching[1].GS;
  }
}

// Sums putouts and assists over the games at a position: 20 games with 50 chances and 30 games
// with 100 give 150 / 50 = 3.0. Errors are not counted.
void FillNegroFieldingNorms() {
  ratings::DefaultRatingTables& tables = ratings::DefaultRatings();
  // The sums below add to what is there, so a second run without this would count the players
  // twice.
  tables.LeagueRangeFactor = {};
  tables.RangeGameTotals = {};
  tables.RangeChanceTotals = {};
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int team = 1; team <= kLastClub; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int number = t.Roster[slot];
      // Skips empty slots, which hold 0, and numbers past the end before they are used as an
      // index.
      if (number < 1 || number > all.LeaguePlayerCount) continue;
      const store::PlayerRecord& p = all.LeaguePlayers(number);
      for (int position = 1; position <= 9; ++position) {
        const store::FieldingStatLine& line = p.Fielding(position, 1);
        if (line.G < kNormGames) continue;
        tables.RangeGameTotals[position] += line.G;
        tables.RangeChanceTotals[position] += line.PO + line.A;
      }
    }
  }
  for (int position = 1; position <= 9; ++position) {
    // Nobody with enough games there: the factor stays 0 and no division by zero happens.
    if (tables.RangeGameTotals[position] == 0) continue;
    tables.LeagueRangeFactor[position] =
        static_cast<double>(tables.RangeChanceTotals[position]) / tables.RangeGameTotals[position];
  }
}

}  // namespace zephra::tools::data
