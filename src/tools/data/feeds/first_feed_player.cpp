/*
 * Turns one CSV row into a PlayerRecord, reading each statistic from a fixed column.
 * ReadFirstFeedPlayer fills in the names first, then batting, pitching and fielding, and last the
 * display flags, which depend on the at-bats and batters faced already read. The player leaves as
 * a free agent, and matching him to a club is up to the caller. The pitcher role marks are not set
 * on this path; SetPitcherRoleMarks works them out later from the stored pitching line.
 */
#include "tools/data/feeds/first_feed_player.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "store/basics/numbers.h"
#include "store/league/teams/team_numbers.h"
#include "tools/data/feeds/feed_players.h"
#include "tools/data/kit/player_dates.h"

namespace zephra::tools::data {

namespace {

// The feed's code stands first, the league's second. A code not listed passes through
// LeagueTeamCode upper-cased but otherwise unchanged.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCodeTranslations{
    {{"LAD", "LAN"}, {"NYM", "NYN"}, {"NYY", "NYA"}, {"CWS", "CHA"}, {"CHC", "CHN"}}};
constexpr std::size_t kPhotoStem = 26;
constexpr std::uint8_t kKeepUniform = 99;
constexpr std::uint8_t kTeamNumberMarker = 251;

// First columns of the blocks, counted from 1. Each split takes 14 columns: 33 to 46 and 47 to 60,
// then 87 to 100 and 101 to 114, with fielding following at 115.
constexpr int kLeftSplit = 33;
constexpr int kRightSplit = 47;
constexpr int kLeftAgainst = 87;
constexpr int kRightAgainst = 101;
constexpr int kFielding = 115;
constexpr int kFieldingBlock = 10;

// Rounds before clamping, halves going to the even number, so 2.5 becomes 2. A value too large for
// the field is held at its limit instead of wrapping round.
std::int16_t Word(const CsvRows& r, int column) { return store::ClampToInt16(store::RoundHalfEven(r.Number(column))); }
std::uint8_t Byte(const CsvRows& r, int column) { return store::ClampToByte(store::RoundHalfEven(r.Number(column))); }

// A split block of 14 items from `at`: AB, H, 2B, 3B, HR, RBI, BB, K, SH,
// SF, HBP in items 2..12.
void ReadSplit(const CsvRows& r, int at, store::BattingStatLine& line) {
  line.AB = Word(r, at + 1);
  line.H = Word(r, at + 2);
  line.Doubles = Byte(r, at + 3);
  line.Triples = Byte(r, at + 4);
  line.HR = Byte(r, at + 5);
  line.RBI = Word(r, at + 6);
  line.BB = Word(r, at + 7);
  line.K = Word(r, at + 8);
  line.SH = Byte(r, at + 9);
  line.SF = Byte(r, at + 10);
  line.HBP = Byte(r, at + 11);
}

void ReadBatting(const CsvRows& r, store::PlayerRecord& p) {
  store::BattingStatLine& s = p.SeasonBatting;
  store::BattingExtraLine& extra = p.BattingExtra[1];
  extra.G = Word(r, 9);
  s.AB = Word(r, 10);
  s.H = Word(r, 11);
  s.Doubles = Byte(r, 12);
  s.Triples = Byte(r, 13);
  s.HR = Byte(r, 14);
  extra.R = Byte(r, 18);
  s.RBI = Word(r, 19);
  s.BB = Word(r, 20);
  s.IBB = Byte(r, 21);
  s.K = Word(r, 22);
  s.HBP = Byte(r, 23);
  s.SH = Byte(r, 24);
  s.SF = Byte(r, 25);
  extra.SB = Byte(r, 26);
  extra.CS = Byte(r, 27);
  extra.GIDP = Byte(r, 29);
  ReadSplit(r, kLeftSplit, p.Batting(1, 1));
  ReadSplit(r, kRightSplit, p.Batting(1, 2));
}

// Counts that belong to the pitcher go into his pitching line; what batters did against him goes
// into SeasonAgainst.
void ReadPitching(const CsvRows& r, store::PlayerRecord& p) {
  store::PitchingStatLine& line = p.Pitching[1];
  store::BattingStatLine& against = p.SeasonAgainst;
  line.G = Byte(r, 61);
  line.GS = Byte(r, 62);
  line.CG = Byte(r, 63);
  line.GF = Byte(r, 64);
  line.Outs = store::ClampToInt16(OutsOfInnings(r.Number(65)));
  line.BF = Word(r, 66);
  against.H = Word(r, 67);
  line.R = Word(r, 68);
  line.ER = Word(r, 69);
  against.HR = Byte(r, 70);
  against.SH = Byte(r, 71);
  against.SF = Byte(r, 72);
  against.HBP = Byte(r, 73);
  against.BB = Word(r, 74);
  against.IBB = Byte(r, 75);
  against.K = Word(r, 76);
  line.WP = Byte(r, 77);
  line.BK = Byte(r, 78);
  line.W = Byte(r, 79);
  line.L = Byte(r, 80);
  line.ShO = Byte(r, 82);
  line.Sv = Byte(r, 83);
  line.SvOpp = Byte(r, 84);
  line.Hold = Byte(r, 85);
  ReadSplit(r, kLeftAgainst, p.Against(1, 1));
  ReadSplit(r, kRightAgainst, p.Against(1, 2));
  const store::BattingStatLine& left = p.Against(1, 1);
  const store::BattingStatLine& right = p.Against(1, 2);
  // At-bats, doubles and triples against are summed from the left and right splits, so both have
  // to be read before this point.
  against.AB = static_cast<std::int16_t>(left.AB + right.AB);
  against.Doubles = store::ClampToByte(left.Doubles + right.Doubles);
  against.Triples = store::ClampToByte(left.Triples + right.Triples);
}

void ReadFielding(const CsvRows& r, store::PlayerRecord& p) {
  for (int position = 1; position <= 9; ++position) {
    // Position 1 starts at column 115 and position 6 at 115 + 5 * 10 = 165.
    const int at = kFielding + (position - 1) * kFieldingBlock;
    store::FieldingStatLine& line = p.Fielding(position, 1);
    line.G = Byte(r, at);
    line.GS = Byte(r, at + 1);
    p.InningsAtPosition[position] = Word(r, at + 2);
    line.PO = Word(r, at + 3);
    line.A = Word(r, at + 4);
    line.E = Byte(r, at + 5);
    line.DP = Byte(r, at + 6);
    if (position == 2) p.PassedBalls[1] = Byte(r, at + 9);
  }
}

// Both limits are exclusive: with limits 0.25 and 0.05, a share of exactly 0.25 gives 1, not 2.
int Mark(double share, double two, double one) { return share > two ? 2 : share > one ? 1 : 0; }

}  // namespace

// The digit after the point counts outs, not tenths. For 6.2 the whole part of 3 * 6.2 is 18, and
// 10 * 0.2 adds 2, making 20 outs. Rounding removes the small error the subtraction leaves.
int OutsOfInnings(double innings) {
  const double whole = static_cast<double>(store::Int(innings));
  return static_cast<int>(
      store::RoundHalfEven(static_cast<double>(store::Int(3 * innings)) + 10 * (innings - whole)));
}

std::string LeagueTeamCode(std::string code) {
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [feed, league] : kCodeTranslations) {
    if (code == feed) return std::string(league);
  }
  return code;
}

// With 40 games, 5 starts and 10 saves, the start share 0.125 gives starter 1, the relief share
// 0.875 gives reliever 2, and 10 saves in 35 relief games, about 0.29, gives closer 2.
void SetPitcherRoleMarks(store::PlayerRecord& p) {
  p.StarterRating = p.ReliefRating = p.CloserRating = 0;
  const store::PitchingStatLine& line = p.Pitching[1];
  const double g = line.G;
  const double gs = line.GS;
  // Leaves the three marks at 0 and avoids dividing by zero games.
  if (g <= 0) return;
  int starter = Mark(gs / g, 0.25, 0.05);
  int reliever = Mark((g - gs) / g, 0.3, 0.05);
  int closer = gs < g ? Mark(line.Sv / (g - gs), 0.2, 0.05) : 0;
  if (line.Sv == 0) closer = 0;
  if (gs == 0) starter = 0;
  // A pitcher who started every game is a full starter and nothing else.
  if (gs == g) {
    reliever = closer = 0;
    starter = 2;
  }
  // Keeps the relief mark at least as high as the closer mark. With 20 games, 18 starts and 1
  // save, relief alone gives 1, but closer 2 raises it to 2.
  if (closer > reliever) reliever = closer;
  p.StarterRating = static_cast<std::uint8_t>(starter);
  p.ReliefRating = static_cast<std::uint8_t>(reliever);
  p.CloserRating = static_cast<std::uint8_t>(closer);
}

store::PlayerRecord ReadFirstFeedPlayer(const CsvRows& r) {
  store::PlayerRecord p;
  MakeAvailableAllYear(p);
  p.FirstName.Set(r.Item(2));
  p.LastName.Set(r.Item(3));
  p.ShortName.Set(r.Item(3));
  // Translated here because the club match later compares this code with the league's
  // abbreviations.
  p.FranchiseCode.Set(LeagueTeamCode(r.Item(4)));
  p.Uniform = Byte(r, 5);
  p.UniformMarker = kKeepUniform;
  p.Age = Byte(r, 6);
  p.Bats.Set(r.Item(7));
  p.Throws.Set(r.Item(8));
  ReadBatting(r, p);
  ReadPitching(r, p);
  ReadFielding(r, p);
  // Starting values for a player without a club; a later club match replaces the team, league and
  // park.
  p.Team = store::kFreeAgentTeam;
  p.TeamMigrated = kTeamNumberMarker;
  p.League = 1;
  p.HomePark = 1;
  p.PhotoFile.Set(PhotoFileName(p.LastName.Str(), p.FirstName.Str(), kPhotoStem));
  const int battingAtBats = p.SeasonBatting.AB;
  const int faced = p.Pitching[1].BF;
  p.DisplayWithBatters = battingAtBats > 100 || faced == 0 ? 1 : 0;
  p.DisplayWithPitchers = faced > 0 ? 1 : 0;
  // Overrides the at-bats test above. With 150 at-bats, a player who faced 5 batters is shown in
  // both lists, but one who faced 11 is shown with the pitchers alone.
  if (faced > 10) p.DisplayWithBatters = 0;
  return p;
}

}  // namespace zephra::tools::data
