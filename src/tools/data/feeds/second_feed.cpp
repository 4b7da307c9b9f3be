/*
 * Turns the six yearly CSV exports into the league's two player files and the clubs' rosters.
 * Import loads the clubs, reads the exports into memory and checks their team codes; only after
 * that does it empty the old player files. FeedPlayers then gives the rows of one name and code
 * the same record, and the Apply functions fill that record file by file. The finished records
 * move into the shared player tables, because the rating steps take no arguments and work there.
 * Numbering, club placement and writing come last, since they depend on the final order of the
 * records.
 */
#include "tools/data/feeds/second_feed.h"

#include <cctype>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "loading/team_load.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "ratings/defaults/default_rating_steps.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "tools/data/feeds/feed_players.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

constexpr std::uint8_t kKeepUniform = 99;
// Goes into TeamMigrated. The free agent pool copies OldTeamNumber over Team in records that lack
// this value, so a record written without it would lose the club set here.
constexpr std::uint8_t kTeamNumberMarker = 251;
constexpr std::uint8_t kRecordFormatMark = 88;
constexpr std::uint8_t kUpgradedMark = 111;
constexpr std::size_t kNameWidth = 15;
constexpr std::string_view kSeasonTotal = "TOT";

// Holds all six exports at once, so that missing files and unknown codes show up before anything
// on disk changes.
struct FeedTables {
  Table Players, Batting, Pitching, BattingLR, PitchingLR, Fielding;
};

// Reads one export into memory, without its header line. A missing file throws ToolStop, which
// ends the import while the league is still untouched.
Table ReadTable(const char* prefix, int year, int items) {
  const fs::path file = SecondFeedFile(prefix, year);
  std::optional<CsvRows> rows = CsvRows::Open(file, items);
  if (!rows) throw ToolStop("The file " + file.string() + " is missing!");
  rows->SkipHeader();
  Table table;
  while (rows->Next()) {
    // Slot 0 stays empty so that the indexes used below are the export's own column numbers,
    // counted from 1.
    Row row(static_cast<std::size_t>(items) + 1);
    for (int c = 1; c <= items; ++c) row[static_cast<std::size_t>(c)] = rows->Item(c);
    table.push_back(std::move(row));
  }
  return table;
}

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }
// Cuts before trimming, so leading blanks count towards the 15 characters.
std::string Cut(std::string_view text) { return Trim(text.substr(0, std::min(text.size(), kNameWidth))); }
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
double Number(const Row& row, int column) { return store::Val(row[static_cast<std::size_t>(column)]); }
std::int16_t Word(const Row& row, int column) { return store::ClampToInt16(store::RoundHalfEven(Number(row, column))); }
std::uint8_t Byte(const Row& row, int column) { return store::ClampToByte(store::RoundHalfEven(Number(row, column))); }

// The club whose trimmed abbreviation is the code, both upper-cased; 0 for none.
int ClubOfCode(std::string_view code) {
  const std::string wanted = Upper(Trim(code));
  int club = 0;
  // The loop runs on after a match, so if two clubs share an abbreviation the last one wins.
  for (const int team : InLeagueClubs()) {
    if (Upper(store::Teams(team).Abbreviation.Str()) == wanted) club = team;
  }
  return club;
}

// The code as a player's record keeps it: three characters.
std::string StoredCode(const std::string& code) { return Trim(std::string_view(code).substr(0, std::min<std::size_t>(code.size(), 3))); }

// The first code of the files that no club carries, if any.
std::optional<std::string> UnknownCode(const FeedTables& feed) {
  // The players table is left out because its column 4 holds the height in inches, not a team
  // code.
  for (const Table* table : {&feed.Batting, &feed.BattingLR, &feed.Pitching, &feed.PitchingLR, &feed.Fielding}) {
    for (const Row& row : *table) {
      const std::string code = StoredCode(row[4]);
      if (code != kSeasonTotal && ClubOfCode(code) == 0) return code;
    }
  }
  return std::nullopt;
}

// The line breaks keep the parts apart: without them "Al" + "Bertson" and "AlBert" + "son" would
// give the same key.
std::string Key(std::string_view first, std::string_view last, std::string_view code) {
  return std::string(first) + '\n' + std::string(last) + '\n' + std::string(code);
}

// The league's players as the files make them, found by name and team code.
class FeedPlayers {
 public:
  // Keeps a reference to the caller's vector, which must outlive this object and grow only through
  // FindOrMake, or the positions in index_ and fromBatting_ no longer fit.
  explicit FeedPlayers(std::vector<store::PlayerRecord>& players) : players_(players) {}

  // The last player of the row's names and code, else a new one from it.
  // Batting rows compare their names as read, the others cut to 15 characters.
  store::PlayerRecord& FindOrMake(const Row& row, bool batting) {
    const std::string first = batting ? Trim(row[2]) : Cut(row[2]);
    const std::string last = batting ? Trim(row[3]) : Cut(row[3]);
    const auto found = index_.find(Key(first, last, Trim(row[4])));
    if (found != index_.end()) return players_[static_cast<std::size_t>(found->second)];
    store::PlayerRecord p;
    // A season-total row is a free agent from the start and normally stays one. Other records have
    // no team until the last loop of Import matches their code to a club.
    p.Team = Trim(row[4]) == kSeasonTotal ? store::kFreeAgentTeam : store::kNoTeam;
    p.FirstName.Set(row[2]);
    p.LastName.Set(row[3]);
    p.ShortName.Set(row[3]);
    p.FranchiseCode.Set(row[4]);
    p.Uniform = Byte(row, 5);
    p.UniformMarker = kKeepUniform;
    p.Age = Byte(row, 6);
    players_.push_back(p);
    // Grows in step with players_, so one position serves both lists.
    fromBatting_.push_back(batting);
    const int at = static_cast<int>(players_.size()) - 1;
    // Indexed by the strings as the record gives them back, not by the raw row. A second player
    // with the same key takes over the entry, so later rows go to him.
    index_[Key(p.FirstName.Str(), p.LastName.Str(), p.FranchiseCode.Str())] = at;
    // The reference holds only until the next call, since another push_back may move the records.
    return players_.back();
  }

  bool MadeFromBatting(std::size_t at) const { return fromBatting_[at]; }

 private:
  std::vector<store::PlayerRecord>& players_;
  std::vector<bool> fromBatting_;
  std::unordered_map<std::string, int> index_;
};

// Only the exact text "Vs R" gives split 2; any other text falls to split 1, the left-handed side.
int SplitOf(const Row& row) { return row[10] == "Vs R" ? 2 : 1; }

// Serves both split exports, which share their columns: for a batter the line is his own, for a
// pitcher it is what batters did against him. Values are assigned, so a repeated row replaces the
// earlier one.
void ReadSplitLine(const Row& row, store::BattingStatLine& line) {
  line.AB = Word(row, 12);
  line.H = Word(row, 13);
  line.Doubles = Byte(row, 14);
  line.Triples = Byte(row, 15);
  line.HR = Byte(row, 16);
  line.RBI = Word(row, 17);
  line.BB = Word(row, 18);
  line.K = Word(row, 19);
  line.HBP = Byte(row, 20);
  line.SH = Byte(row, 21);
  line.SF = Byte(row, 22);
}

void ApplyBatting(const Row& row, store::PlayerRecord& p) {
  store::BattingStatLine& s = p.SeasonBatting;
  store::BattingExtraLine& extra = p.BattingExtra[1];
  extra.G = Word(row, 9);
  s.AB = Word(row, 10);
  s.H = Word(row, 11);
  s.Doubles = Byte(row, 12);
  s.Triples = Byte(row, 13);
  s.HR = Byte(row, 14);
  extra.R = Byte(row, 18);
  s.RBI = Word(row, 19);
  s.BB = Word(row, 20);
  s.IBB = Byte(row, 21);
  s.K = Word(row, 22);
  s.HBP = Byte(row, 23);
  s.SH = Byte(row, 24);
  s.SF = Byte(row, 25);
  extra.SB = Byte(row, 26);
  extra.CS = Byte(row, 27);
  extra.GIDP = Byte(row, 29);
}

// Fills both the pitcher's own line and his opponents' season line. At bats, doubles and triples
// against him are not taken from this export; Import adds them up from the two splits afterwards.
void ApplyPitching(const Row& row, store::PlayerRecord& p) {
  store::PitchingStatLine& line = p.Pitching[1];
  store::BattingStatLine& against = p.SeasonAgainst;
  line.G = Byte(row, 9);
  line.GS = Byte(row, 10);
  line.CG = Byte(row, 11);
  line.GF = Byte(row, 12);
  // Innings are decimal thirds here, not the .1 and .2 notation: 6.33 gives 18.99 + 0.5 = 19.49,
  // so 19 outs, and 6.67 gives 20.51, so 20. The half absorbs the rounding of the thirds.
  line.Outs = store::ClampToInt16(store::Int(3 * Number(row, 13) + 0.5));
  line.BF = Word(row, 14);
  against.H = Word(row, 15);
  line.R = Word(row, 16);
  line.ER = Word(row, 17);
  against.HR = Byte(row, 18);
  against.SH = Byte(row, 19);
  against.SF = Byte(row, 20);
  against.HBP = Byte(row, 21);
  against.BB = Word(row, 22);
  against.IBB = Byte(row, 23);
  against.K = Word(row, 24);
  line.WP = Byte(row, 25);
  line.BK = Byte(row, 26);
  line.W = Byte(row, 27);
  line.L = Byte(row, 28);
  line.ShO = Byte(row, 30);
  line.Sv = Byte(row, 31);
  line.SvOpp = Byte(row, 32);
  line.Hold = Byte(row, 33);
}

// A position outside 1..9 is passed over.
void ApplyFielding(const Row& row, store::PlayerRecord& p) {
  const int position = static_cast<int>(Number(row, 9));
  if (position < 1 || position > 9) return;
  store::FieldingStatLine& line = p.Fielding(position, 1);
  line.G = Byte(row, 10);
  line.GS = Byte(row, 11);
  // Rounded to whole innings: 100.67 + 0.5 = 101.17 becomes 101.
  p.InningsAtPosition[position] = store::ClampToInt16(store::Int(Number(row, 12) + 0.5));
  line.PO = Word(row, 13);
  line.A = Word(row, 14);
  line.E = Byte(row, 15);
  line.DP = Byte(row, 16);
  if (position == 2) p.PassedBalls[1] = Byte(row, 19);
}

// Height and weight belong to the second player record, which Import fills only after the tables
// are replaced, so they wait here in player order.
struct Facts {
  std::uint8_t Feet = 0;
  std::uint8_t Inches = 0;
  std::int16_t Weight = 0;
};

// Height, weight, hands and kind from the players file, matched by name.
std::vector<Facts> ApplyPlayerFacts(const Table& facts, std::vector<store::PlayerRecord>& players) {
  // The key has no team code, so every record of a traded player, his total included, gets the
  // same facts. The pointers lead into the caller's table, which must not change meanwhile.
  std::unordered_map<std::string, std::vector<const Row*>> byName;
  for (const Row& row : facts) byName[Key(Trim(row[2]), Cut(row[3]), "")].push_back(&row);
  std::vector<Facts> kept(players.size());
  for (std::size_t n = 0; n < players.size(); ++n) {
    store::PlayerRecord& p = players[n];
    const auto found = byName.find(Key(p.FirstName.Str(), p.LastName.Str(), ""));
    if (found == byName.end()) continue;
    // Players of the same name cannot be told apart here; each matching row is applied and the
    // last one stays.
    for (const Row* row : found->second) {
      // 74 inches become 74 / 12 = 6 feet and 74 % 12 = 2 inches.
      const int inches = static_cast<int>(store::Int(Number(*row, 4)));
      kept[n] = {static_cast<std::uint8_t>(store::ClampToByte(inches / 12)),
                 static_cast<std::uint8_t>(store::ClampToByte(inches % 12)), Word(*row, 5)};
      p.Bats.Set((*row)[6] == "B" ? "S" : (*row)[6]);
      p.Throws.Set((*row)[7]);
      const std::string& kind = (*row)[9];
      // "P" hides him among the batters and "B" among the pitchers; any other kind shows him in
      // both lists.
      p.DisplayWithBatters = kind == "P" ? 0 : 1;
      p.DisplayWithPitchers = kind == "B" ? 0 : 1;
    }
  }
  return kept;
}

// Rates whatever the shared tables hold, so Import must have replaced the players before this
// runs.
void RatePlayers() {
  RateRangePerInning();
  for (void (*step)() :
       {ratings::DefaultPowerRatings, ratings::DefaultBaseRunningRatings, ratings::DefaultBatterGroundFlyRatings,
        ratings::DefaultBattingTypeRatings, ratings::DefaultBuntingRatings, ratings::DefaultOutfieldArmRatings,
        ratings::DefaultCatcherArmRatings, ratings::DefaultDoublePlayPivotRatings, ratings::DefaultHitAndRunRatings,
        ratings::DefaultPassedBallRatings, ratings::DefaultClutchPitchingRatings,
        ratings::DefaultPitcherTypeRatings, ratings::DefaultHoldRatings, ratings::DefaultStealJumpRatings}) {
    step();
  }
}

void Import(const std::filesystem::path& league, platform::Talk& talk, int year) {
  const fs::path folder = league;
  // Needed before the code check, because ClubOfCode compares with the abbreviations of the loaded
  // clubs.
  store::LoadLeagueTeams(league);
  FeedTables feed;
  feed.Players = ReadTable("Players_", year, 9);
  feed.Batting = ReadTable("Batting_", year, 32);
  feed.Pitching = ReadTable("Pitching_", year, 34);
  feed.BattingLR = ReadTable("BattingLR_", year, 24);
  feed.PitchingLR = ReadTable("PitchingLR_", year, 24);
  feed.Fielding = ReadTable("Fielding_", year, 19);
  if (const std::optional<std::string> code = UnknownCode(feed)) {
    talk.Message(*code + " Missing!");
    return;
  }

  // The point of no return: the old players are gone from disk from here on.
  store::WriteFileAtomically(folder / store::kPlayerFile, "");
  store::WriteFileAtomically(folder / store::kPlayerFile2, "");
  ForEachClubLoaded(league, 1, [year](int team, int) {
    store::TeamRecord& t = store::Teams(team);
    t.Season = static_cast<std::int16_t>(year);
    t.RealWins = t.RealLosses = 0;
    // Rosters hold player numbers, and the old numbers would point at different players once the
    // file is rebuilt.
    t.Roster = {};
  });

  std::vector<store::PlayerRecord> players;
  FeedPlayers made(players);
  // Batting goes first. The first row that mentions a player sets his uniform and age, and
  // MadeFromBatting records whether that row was a batting one.
  for (const Row& row : feed.Batting) ApplyBatting(row, made.FindOrMake(row, true));
  for (const Row& row : feed.BattingLR) ReadSplitLine(row, made.FindOrMake(row, false).Batting(1, SplitOf(row)));
  for (const Row& row : feed.Pitching) ApplyPitching(row, made.FindOrMake(row, false));
  for (const Row& row : feed.PitchingLR) ReadSplitLine(row, made.FindOrMake(row, false).Against(1, SplitOf(row)));
  // Needs both split rows of every pitcher, so it follows the PitchingLR pass. 300 at bats against
  // left-handers and 250 against right-handers give 550 for the season.
  for (store::PlayerRecord& p : players) {
    const store::BattingStatLine& left = p.Against(1, 1);
    const store::BattingStatLine& right = p.Against(1, 2);
    p.SeasonAgainst.AB = static_cast<std::int16_t>(left.AB + right.AB);
    p.SeasonAgainst.Doubles = store::ClampToByte(left.Doubles + right.Doubles);
    p.SeasonAgainst.Triples = store::ClampToByte(left.Triples + right.Triples);
  }
  for (const Row& row : feed.Fielding) ApplyFielding(row, made.FindOrMake(row, false));
  const std::vector<Facts> facts = ApplyPlayerFacts(feed.Players, players);

  store::LeaguePlayerTables& tables = store::PlayerTables();
  // The vector behind made is moved away here; after this only MadeFromBatting may be called on
  // it, as that reads its own list.
  tables.ReplacePlayers(std::move(players));
  RatePlayers();

  // Records are counted from 0 in the vector, but player numbers start at 1. facts and made use
  // the same zero-based order, so nothing may be sorted or removed before this loop.
  for (std::size_t n = 0; n < tables.Players.size(); ++n) {
    store::PlayerRecord& p = tables.Players[n];
    p.PlayerId = static_cast<std::int16_t>(n + 1);
    p.PhotoFile.Set(PhotoFileName(p.FirstName.Str(), p.LastName.Str(), store::PlayerRecord{}.PhotoFile.kWidth));
    p.Season = static_cast<std::int16_t>(year);
    // A default that stays for season-total records; the next loop replaces it for players matched
    // to a club.
    p.League = 1;
    p.HomePark = 1;
    MakeAvailableAllYear(p);
    store::PlayerRecord2& x = tables.LeaguePlayers2(static_cast<int>(n) + 1);
    x.HeightFeet = facts[n].Feet;
    x.HeightInches = facts[n].Inches;
    x.Weight = facts[n].Weight;
    x.Stamp4316 = kRecordFormatMark;
    if (made.MadeFromBatting(n)) x.Field3920 = kUpgradedMark;
  }
  store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .RewriteAll<store::PlayerRecord2>(tables.Players2);

  std::vector<std::string> offRoster;
  for (std::size_t n = 0; n < tables.Players.size(); ++n) {
    store::PlayerRecord& p = tables.Players[n];
    p.TeamMigrated = kTeamNumberMarker;
    const int team = ClubOfCode(p.FranchiseCode.Str());
    // Leaves season-total records as they are, with the free agent team they were made with.
    if (team == 0) continue;
    p.Team = static_cast<std::int16_t>(team);
    p.League = static_cast<std::int16_t>(store::TeamLeagueByNumber(team));
    // When the roster has no room the player still keeps his club number and is saved with it;
    // only the roster lacks him, and the closing message names him.
    if (!PlaceOnRoster(team, static_cast<int>(n + 1))) {
      offRoster.push_back(p.FirstName.Str() + " " + p.LastName.Str() + " (" + p.FranchiseCode.Str() + ")");
    }
  }
  // Written only now because the loop above has just set the teams and leagues; the club records
  // follow with their filled rosters.
  store::WriteLeaguePlayers(league);
  for (const int team : InLeagueClubs()) store::WriteTeamRecord(team, league);
  if (!offRoster.empty()) {
    std::string names = "Roster full, left off:";
    for (const std::string& name : offRoster) names += "\n" + name;
    talk.Message(names);
  }
  talk.Message("DataCt:" + store::Str(tables.LeaguePlayerCount));
}

}  // namespace

fs::path SecondFeedFile(const char* prefix, int year) {
  return store::ResolveFileName(InputFolder(InputSet::SecondFeed), prefix + std::to_string(year) + ".csv");
}

// Import runs inside RunTool because ReadTable reports a missing export by throwing ToolStop.
void ImportSecondFeed(const std::filesystem::path& league, platform::Talk& talk, int year) {
  if (!talk.YesNo("Import the second feed's data for " + std::to_string(year) + "?")) return;
  RunTool(talk, [year, &talk, &league] { Import(league, talk, year); });
}

}  // namespace zephra::tools::data
