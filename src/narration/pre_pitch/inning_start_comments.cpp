/*
 * Adds the announcer's lines for a new half-inning: the park's stretch customs, then remarks on
 * extra-inning records, bullpens, the pitcher and the batting order. ColorInningStartComments
 * drives it, running the park lines first and then storing the current pitcher and his name in the
 * game state, which later remarks read. Each remark tests the situation for itself, often with
 * random draws, and returns silently when it does not fit, so a half-inning may get several lines
 * or none. Lines go to the play's shared list, where AddPlayLine appends and ReplacePlayLine
 * rewrites the latest one.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game/helpers/park_key.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/inning_start.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/side_names.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::FixedLine;
using game::ReplacePlayLine;

game::GameCounts& Counts() { return game::Game().Counts; }
std::string_view P() { return game::Game().Play.PitcherNameText.View(); }

// The park's stretch traditions, by the park's key.
enum class StretchRow { Song, Dance, Mascot, Entertainer, GuestSinger };
// Ties a park key to its tradition. The key is compared whole with CurrentParkKey, which is held
// in ten characters, so a longer key here could never match.
struct StretchKey {
  std::string_view Key;
  StretchRow Row;
};
// The first entry has a second duty: ColorSeventhInningStretch gives the concession stand race to
// the park at the front, so reordering the table moves the race.
constexpr std::array<StretchKey, 6> kStretchKeys = {{
    {"NorthBayvi", StretchRow::Song},
    {"Old CPortw", StretchRow::Song},
    {"MinerRidge", StretchRow::Dance},
    {"LumbeCedar", StretchRow::Mascot},
    {"FieldGlenh", StretchRow::Entertainer},
    {"HarboEastp", StretchRow::GuestSinger},
}};
constexpr std::string_view kStretchSong = "Sweet Summer Nine";
constexpr std::string_view kDanceSong = "The Sawmill Shuffle";
constexpr std::string_view kMascot = "Timber the Moose";
constexpr std::string_view kEntertainer = "Professor Pratfall";
constexpr std::string_view kTraditionalSong = "'Take Me To The Old Ball Game'";
constexpr std::string_view kRegularSinger = "Dottie Harmon";
constexpr std::array<std::string_view, 8> kGuestSingers = {"Wes Calloway", "June Tremaine", "The Pine Street Four",
                                                           "Rita Vance",   "Hal Brubaker",  "Marcy Dell",
                                                           "Otis Greer",   "Lena Sorrell"};
constexpr std::array<std::string_view, 4> kRacers = {"the hot dog", "the pretzel", "the popcorn box", "the peanut"};

// Without a home team record the season reads as 0, which counts as earlier than every year it is
// compared with.
int HomeSeason() {
  const store::TeamRecord* home = SideTeamOf(2);
  return home != nullptr ? home->Season : 0;
}

int RunsThisHalf() {
  const game::GameCounts& c = Counts();
  return c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning));
}

// The first pitch of the home half, nobody on, nobody out, no run in.
bool QuietHomeStart(int inning) {
  const game::GameCounts& c = Counts();
  return c.Inning == inning && c.BattingSide == 2 && RunsThisHalf() == 0 &&
         c.BaseSituation == game::BaseState::Empty && c.Outs == 0;
}

// Picks an inning from the fourth to the eighth anew at each call, 3 plus a draw of 1 to 5. A
// given inning in that range thus matches one time in five, on top of the caller's own odds.
bool EarlyHomeHalf() { return QuietHomeStart(3 + Draw(5)); }

void GuestSinger(int season) {
  std::string_view guest = kRegularSinger;
  if (season >= 2000) {
    // A draw of 1 to 32 brings in a guest, except 25, which ends without a line. The index wraps
    // over the eight names: 9 gives (9 - 1) % 8 = 0, the first one. As 25 would also land on 0,
    // the first name has three draws and each other name four.
    const int d = Draw(100);
    if (d == 25) return;
    if (d <= 32) guest = kGuestSingers[static_cast<std::size_t>((d - 1) % kGuestSingers.size())];
  }
  // Half of the guest appearances are dropped here; the regular singer is not held back by this
  // test.
  if (guest != kRegularSinger && Chance(2)) return;
  AddPlayLine({kTraditionalSong, " sung by"});
  AddPlayLine({guest});
}

// Song, dance and guest singer need the quiet start of the home seventh. Mascot and entertainer go
// by the home team's season and EarlyHomeHalf instead, so their lines can come in other innings.
void ApplyStretchRow(StretchRow row) {
  const int season = HomeSeason();
  const bool stretch = QuietHomeStart(7);
  switch (row) {
    case StretchRow::Song:
      if (!stretch) return;
      AddPlayLine({"it's the seventh inning stretch"});
      AddPlayLine({"and they're the '", kStretchSong, "'"});
      return;
    case StretchRow::Dance:
      if (!stretch) return;
      AddPlayLine({"it's the seventh inning stretch"});
      AddPlayLine({"and they're dancing '", kDanceSong, "'"});
      return;
    case StretchRow::Mascot:
      if (season < 1983 && Chance(10) && EarlyHomeHalf()) AddPlayLine({kMascot, " is exciting the crowd!"});
      return;
    case StretchRow::Entertainer:
      if (season >= 1940 && season <= 1949 && Chance(20) && EarlyHomeHalf()) {
        AddPlayLine({kEntertainer, " is entertaining the fans"});
      }
      return;
    case StretchRow::GuestSinger:
      if (season > 1985 && stretch) GuestSinger(season);
      return;
  }
}

// Speaks only as the visitors come up in the tenth. A side without a valid team number keeps its
// zeros and is treated like a team with no such games.
void ExtraInningRecords() {
  const game::GameCounts& c = Counts();
  if (c.Inning != 10 || c.BattingSide != 1) return;
  std::array<int, 3> wins{};
  std::array<int, 3> losses{};
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    if (team < 1 || team > store::kMaxTeamNumber) continue;
    wins[side] = store::Managers(team).ExtraInningWins;
    losses[side] = store::Managers(team).ExtraInningLosses;
  }
  const int all = wins[1] + losses[1] + wins[2] + losses[2];
  // Silent when neither team has played one, or when both records together reach 30 games. With
  // 3-2 and 0-0 the total is 5, so one side is told as 3-2 and the other gets the first-game line.
  if (all <= 0 || all >= 30) return;
  for (int side = 1; side <= 2; ++side) {
    if (wins[side] + losses[side] != 0) {
      AddPlayLine({SideCity(side), " is ", Plain(wins[side]).View(), "-", Plain(losses[side]).View(),
                   " in extra innings"});
    } else {
      AddPlayLine({"first extra inning game for ", SideCity(side)});
    }
  }
}

void LowBullpens() {
  game::GameState& g = game::Game();
  if (g.Commentary.BullpensLowCommentMade || Counts().Inning <= 6 || !Chance(2)) return;
  // Each bound is drawn separately: at least four or five pitchers used, then at most one or two
  // relievers left. Both sides must pass both tests, since the line speaks of both teams.
  const bool usedVisitors = g.PitchersUsedCount[1] >= 3 + Draw(2);
  const bool usedHome = g.PitchersUsedCount[2] >= 3 + Draw(2);
  if (!usedVisitors || !usedHome) return;
  const int visitorRelievers = game::Services().AvailableRelievers(1);
  const int homeRelievers = game::Services().AvailableRelievers(2);
  const bool lowVisitors = visitorRelievers <= Draw(2);
  const bool lowHome = homeRelievers <= Draw(2);
  if (!lowVisitors || !lowHome) return;
  // Set only when the line is told, so a failed draw in one half-inning leaves the remark open for
  // a later one.
  g.Commentary.BullpensLowCommentMade = true;
  AddPlayLine({Draw(10) <= 3 ? "both teams low on pitchers" : "both teams low in the bullpen"});
}

const store::PlayerRecord* CurrentPitcherRecord() {
  const game::GameCounts& c = Counts();
  return SidePlayer(c.FieldingSide, c.CurrentPitcher);
}

// Leads to DescribePitcherOffDay outside the playoffs, for a pitcher whose rest marks are below
// zero. His pitch count is tested before his results, so a bad patch after a handful of pitches is
// not yet called an off day.
void OffDayOnShortRest() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* pitcher = CurrentPitcherRecord();
  if (g.PlayoffGame || pitcher == nullptr || g.Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher) >= 0) return;
  const int thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const int estimated = store::FatigueTables().EstimatedPitchCount(c.FieldingSide, c.CurrentPitcher);
  // Scales the estimated count. With an estimate of 100 and a random value of 0.5 the share is
  // 0.35, so he must have thrown more than 35 pitches, and at least 16 to 20 in any case.
  const double share = 0.2 + store::NextRandom() * 0.3;
  if (thrown <= share * estimated || thrown < 15 + Draw(5)) return;
  const store::PitchingStatLine& game = pitcher->Pitching[3];
  const int earned = game.ER;
  // Kept as a fraction, so 13 outs are 4.33 innings and not 4.
  const double innings = game.Outs / 3.0;
  const int onBase = pitcher->Against(3, 1).H + pitcher->Against(3, 1).BB + pitcher->Against(3, 2).H +
                     pitcher->Against(3, 2).BB;
  // Either test is enough. Over 4 innings, shelled takes 4 or 5 earned runs, as drawn; crowded
  // takes more than 6 hits and walks together with at least 3 or 4 earned runs.
  const bool shelled = earned >= 3 + Draw(2) && earned >= innings;
  const bool crowded = onBase > 1.5 * innings && earned >= 2 + Draw(2);
  if ((shelled || crowded) && Chance(2)) DescribePitcherOffDay();
}

void CompleteGameWatch(const store::PlayerRecord& pitcher) {
  const store::PitchingStatLine& season = pitcher.Pitching[2];
  const int n = season.CG + 1;
  // A first complete game is worth a line only once he has 2 to 6 games this season, the bound
  // being drawn.
  const bool first = n == 1 && season.G >= 1 + Draw(5);
  const bool few = n >= 2 && n <= 6 && Chance(2);
  // Counts of 5 and 6 fit both ranges and so get two chances: 1/2, and failing that 1/3, which
  // makes 2/3 in all. From 7 on only the one in three is left.
  const bool many = n >= 5 && Chance(3);
  if (!(first || few || many)) return;
  const FixedLine<12> ordinal = PlainOrdinal(n);
  const int d = Draw(10);
  if (d <= 3) {
    AddPlayLine({P(), " looking for his ", ordinal.View(), " complete game"});
  } else if (d <= 5) {
    AddPlayLine({P(), " working on complete game number", BlankLed(n).View()});
  } else {
    AddPlayLine({P(), " working on his ", ordinal.View(), " complete game"});
  }
}

void ShutoutWatch(const store::PlayerRecord& pitcher) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int n = pitcher.Pitching[2].ShO + 1;
  const int before = g.Play.PlayLineCount;
  AddPlayLine({P(), Draw(10) <= 3 ? " looking for his " : " working on his ", PlainOrdinal(n).View(), " shutout"});
  // If the line was not taken, stop: the next step rewrites the latest line, which would then be
  // some earlier remark.
  if (g.Play.PlayLineCount == before) return;
  if (c.TeamHits[c.BattingSide] == 0) ReplacePlayLine({P(), " is working on a no-hitter"});
  constexpr int kOvation = 63;
  if (c.FieldingSide == 2 && Chance(2)) {
    AddPlayLine({"getting a nice ovation"});
    // The sound is stored under the current line number, so it is set only if the ovation line
    // went in; otherwise the cue would fall on the shutout line.
    if (g.Play.PlayLineCount > before + 1) g.Play.PlayCrowdSounds[g.Play.PlayLineCount] = kOvation;
  }
}

// Applies to a starter still alone on his side's list of pitchers in the ninth, with a lead.
// Whether the batting side has scored picks one of the two remarks, so a shutout is not also told
// as a complete game.
void StarterWatch() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* pitcher = CurrentPitcherRecord();
  if (g.PlayoffGame || pitcher == nullptr || g.PitchersUsedCount[c.FieldingSide] != 1 || c.Inning != 9 ||
      c.TeamRuns[c.FieldingSide] <= c.TeamRuns[c.BattingSide]) {
    return;
  }
  if (c.TeamRuns[c.BattingSide] > 0) {
    CompleteGameWatch(*pitcher);
  } else {
    ShutoutWatch(*pitcher);
  }
}

// In the playoffs the outs come from the side's playoff stats, otherwise from the player's own
// game line, with 0 when he has no record.
int GameOuts(const game::GameState& g, int side, int slot) {
  if (g.PlayoffGame) return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.Outs;
  const store::PlayerRecord* pitcher = SidePlayer(side, slot);
  return pitcher != nullptr ? pitcher->Pitching[3].Outs : 0;
}

void LongRelief() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const store::PlayerRecord* reliever = CurrentPitcherRecord();
  if (g.Commentary.LongReliefCommentMade || g.PitchersUsedCount[side] != 2 || reliever == nullptr || !Chance(2)) return;
  const int outs = reliever->Pitching[3].Outs;
  if (outs < 6 + Draw(6)) return;
  g.Commentary.LongReliefCommentMade = true;
  // The inning now starting is one more than his full innings so far: 7 outs give 7 / 3 + 1 = 3.
  // Fewer than 7 outs never get here, so 1st and 2nd cannot occur and 3rd is the one special
  // ending.
  const int n = outs / 3 + 1;
  FixedLine<12> inning(n == 3 ? std::string_view("3rd") : Plain(n).View());
  if (n != 3) inning += "th";
  const int d = Draw(10);
  if (d <= 3) {
    AddPlayLine({inning.View(), " inning in relief for ", P()});
  } else if (d <= 5) {
    AddPlayLine({inning.View(), " inning for ", P()});
  } else {
    AddPlayLine({P(), " begins his ", inning.View(), " inning in relief"});
  }
  const int starter = g.PitchersUsed(side, 1);
  // Integer division drops a started inning, so 11 outs count as 3. With 4 or more full innings
  // from the starter, the remark about his short outing is left out.
  const int m = GameOuts(g, side, starter) / 3;
  if (m > 3) return;
  const std::string_view name = LastNameOf(SidePlayer(side, starter));
  const FixedLine<12> innings = BlankLed(m);
  const int e = Draw(10);
  if (e <= 3) {
    AddPlayLine({"only", innings.View(), " innings from ", name, " today"});
  } else if (e <= 5) {
    AddPlayLine({"just", innings.View(), " innings from ", name, " today"});
  } else {
    AddPlayLine({"they only got", innings.View(), " from ", name, " today"});
  }
  // The wordings above are plural, so a single inning rewrites the line just added.
  if (m == 1) ReplacePlayLine({"just an inning from ", name, " today"});
}

void StarterNearLimit() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Innings 5 to 8 all take "th", which is why the ending can be written out below; widening the
  // range would need other endings.
  if (g.PitchersUsedCount[c.FieldingSide] != 1 || c.Inning < 5 || c.Inning > 8 || !Chance(2)) return;
  const int thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const int left = store::FatigueTables().EstimatedPitchCount(c.FieldingSide, c.CurrentPitcher) - thrown;
  // The bound is drawn from 9 to 14. An estimate of 95 with 84 thrown leaves 11, which passes when
  // the draw of 1 to 6 is at least 3. A pitcher already past his estimate passes on any draw.
  if (left > 8 + Draw(6)) return;
  const int d = Draw(10);
  const std::string_view back = d <= 3 ? " back out for the" : d == 4 ? " back for the" : " back on the mound for the";
  AddPlayLine({P(), back, BlankLed(c.Inning).View(), "th"});
  const int e = Draw(10);
  AddPlayLine({e <= 2 ? "should be his last inning" : e <= 4 ? "likely his last inning" : "probably his last inning"});
  // His pitches of the whole game, so a tired starter's count can be told.
  constexpr int kCountWorthTelling = 69;
  // Takes the place of the last-inning line; the line bringing him back to the mound stays.
  if (Chance(3) && thrown > kCountWorthTelling) ReplacePlayLine({P(), " st", BlankLed(thrown).View(), " pitches"});
}

void OrderComingUp() {
  const game::GameCounts& c = Counts();
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  // The margin may be at most 2 to 5 runs and the inning at least the fourth or fifth, both drawn
  // anew, and then one time in three it is told.
  if (margin > 1 + Draw(4) || c.Inning < 3 + Draw(2) || !Chance(3)) return;
  const std::string_view city = SideCity(c.BattingSide);
  switch (c.BattingSpot[c.BattingSide]) {
    case 1: AddPlayLine({"top of the order for ", city}); break;
    case 3: {
      const int d = Draw(10);
      AddPlayLine({d <= 2 ? "heart of the order for " : d == 3 ? "middle of the order for " : "meat of the order for ",
                   city});
      break;
    }
    case 7: AddPlayLine({"bottom of the order for ", city}); break;
    default: return;
  }
  if (!Chance(3)) return;
  // Held in its own buffer, because the replacement is built from the latest line and written over
  // it.
  const game::PlayLine line(game::PlayLineText(game::Game().Play.PlayLineCount));
  ReplacePlayLine({line.View(), " in the ", OrdinalText(c.Inning)});
}

}  // namespace

void ColorSeventhInningStretch() {
  const FixedLine<10> key = game::CurrentParkKey();
  const auto found = std::ranges::find_if(kStretchKeys, [&](const StretchKey& k) { return k.Key == key.View(); });
  if (found == kStretchKeys.end()) return;
  // The setup switch mutes just the tradition; the race below runs whatever its value.
  if (store::Setup().SeventhInningStretch != 1) ApplyStretchRow(found->Row);
  const bool firstSongPark = found == kStretchKeys.begin();
  if (!firstSongPark || !QuietHomeStart(6)) return;
  AddPlayLine({"it's time for the great concession stand race"});
  // Draws pair up through (d - 1) / 2: 1 and 2 give index 0, 7 and 8 give 3, so the four racers
  // have equal odds.
  AddPlayLine({kRacers[static_cast<std::size_t>((Draw(8) - 1) / 2)], " wins!"});
}

void ColorInningStartComments() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The leadoff man must still be up, so the opening is not told again once he has reached base
  // and the second batter is in.
  if (c.Inning == 1 && c.BattingSide == 1 && c.Outs == 0 && c.TeamRuns[1] == 0 &&
      c.CurrentBatter == c.BattingOrder(1, 1)) {
    ColorGameStartComments();
  }
  // Marked whether or not a line follows. The clamp keeps the index in range, so innings past 99
  // share one mark.
  g.Commentary.InningStartCommentsDone(c.BattingSide, std::clamp(c.Inning, 0, 99)) = true;
  ColorSeventhInningStretch();
  // The remarks below find the pitcher through CurrentPitcher and name him through
  // PitcherNameText. Both are refreshed from the man at fielding position 1 first, or a pitcher
  // changed between innings would be told under the old name.
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  g.Play.PitcherNameText = LastNameOf(CurrentPitcherRecord());
  ExtraInningRecords();
  LowBullpens();
  OffDayOnShortRest();
  StarterWatch();
  LongRelief();
  StarterNearLimit();
  OrderComingUp();
}

}  // namespace zephra::narration
