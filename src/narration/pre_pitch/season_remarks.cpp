/*
 * Builds two remarks about the current batter, one on his season and one on his month, out of play
 * lines kept in the game state. Each entry point first passes gates made of random draws, the
 * number of lines already on the play and a minimum sample, and returns silently when one fails.
 * The season remark then gathers the counts and the average once and hands them to helpers that
 * add average, power, league rank, hit streak, career milestone and opponent lines in that order.
 * Lines are added first and then replaced or extended, so the order of calls shapes the finished
 * text.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/side_names.h"
#include "narration/state.h"
#include "store/league/open/league_summary.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ExtendPlayLine;
using game::ReplacePlayLine;

// Numbers handed to Phrase for the openings of a low and of a high average in AverageLine.
constexpr int kHittingJust = 146;
constexpr int kHittingASolid = 147;

std::string_view BatterCall() { return game::Game().Play.BatterCallName.View(); }

int PlateAppearances(const store::PlayerRecord& p, int statSet) { return BothHandsCounts(p, statSet).PlateAppearances; }

void AverageLine(int average) {
  const game::FixedLine<8> t = AverageText(average);
  // Draws 1 and 2 share one wording, and a draw outside 1 to 5 takes the default, so the wordings
  // are not equally likely.
  switch (Draw(10)) {
    case 1:
    case 2: AddPlayLine({t.View(), " average on the season"}); break;
    case 3: AddPlayLine({"hitting ", t.View()}); break;
    case 4: AddPlayLine({"batting ", t.View()}); break;
    case 5: AddPlayLine({"batting ", t.View(), " on the year"}); break;
    default: AddPlayLine({"hitting ", t.View(), " on the year"}); break;
  }
  // The rewordings below take the place of the line the switch has just added, so this part must
  // stay after it.
  if (!Chance(2)) return;
  // The limit moves with the draw: a draw of 20 puts it at 170, so .165 gets the "just" wording
  // and .175 does not. The high limit is drawn separately, and only when this test fails; a draw
  // of 20 there asks for more than .340 plus .030, that is .370.
  if (average < Draw(50) + 150) {
    ReplacePlayLine({Phrase(kHittingJust), " ", t.View(), " on the year"});
  } else if (average > Draw(50) + 320) {
    ReplacePlayLine({Phrase(kHittingASolid), " ", t.View(), " on the season"});
  }
}

// Runs batted in are spoken only together with home runs; a batter without a home run adds no line
// here, however many runs he drove in.
void PowerLine(const BattingCounts& s) {
  const game::FixedLine<12> hr = Plain(s.HomeRuns);
  const game::FixedLine<12> rbi = Plain(s.Rbi);
  if (s.HomeRuns == 1) {
    AddPlayLine({"with a Home Run and", " ", rbi.View(), " runs batted in"});
  } else if (s.HomeRuns > 1) {
    if (Draw(10) <= 2) {
      AddPlayLine({hr.View(), " Home Runs and", " ", rbi.View(), " RBI's on the season"});
    } else {
      AddPlayLine({"with", " ", hr.View(), " Home Runs and", " ", rbi.View(), " runs batted in"});
    }
  }
}

// The batter's rank in a leader list of the news, 0 when he is not among
// the first ten; under the league's rule only players of his own league count.
int LeaderRank(const store::NewsLeaderList& list, int playerNumber, int team) {
  // A rule value of 0 limits the ranking to the batter's own league; any other value ranks him
  // among all listed players.
  const bool ownLeague = store::League().LeagueRules.PlayerRankDisplay == 0;
  const int league = store::TeamLeagueByNumber(team);
  int rank = 0;
  // The loop is bounded by the list's capacity as well as its count, so a count larger than the
  // capacity cannot index past the array.
  for (int i = 0; i < std::min(list.Count, store::kNewsLeadersListed); ++i) {
    const store::NewsLeader& leader = list.Leaders[static_cast<std::size_t>(i)];
    // Players of the other league are passed over before the rank advances. If places 1, 3 and 4
    // belong to his league and he is fourth in the list, his rank is 3.
    if (ownLeague && store::TeamLeagueByNumber(leader.Team) != league) continue;
    if (++rank > 10) return 0;
    if (leader.PlayerNumber == playerNumber) return rank;
  }
  return 0;
}

// His rank among the league leaders: the first list, in the news's order,
// that has him in its first ten.
void RankLine(const store::PlayerRecord& p, const BattingCounts& s, int average) {
  // Ties a leader list to the batter's own number in that category and the words that close the
  // line.
  struct Category {
    store::NewsLeaderCategory List;
    int Count;
    std::string_view Ending;
  };
  // The order of these rows decides what is said, because the loop ends at the first list that
  // ranks him: third in average and first in home runs is announced as third in average.
  const std::array<Category, store::kNewsLeaderCategories> categories = {{
      {store::NewsLeaderCategory::Average, average, " average"},
      {store::NewsLeaderCategory::HomeRuns, s.HomeRuns, " HR's"},
      {store::NewsLeaderCategory::RunsBattedIn, s.Rbi, " RBI"},
      {store::NewsLeaderCategory::Doubles, s.Doubles, " doubles"},
      {store::NewsLeaderCategory::Triples, s.Triples, " triples"},
  }};
  const int team = store::Sides().SideTeam[game::Game().Counts.BattingSide];
  for (const Category& k : categories) {
    const auto& list = store::Summary().NewsLeaders[static_cast<std::size_t>(k.List)];
    const int rank = LeaderRank(list, p.PlayerId, team);
    if (rank == 0) continue;
    // Kept in a local because the view chosen below may point into it until the line has been
    // added.
    const game::FixedLine<12> place = PlainOrdinal(rank);
    // Rank 1 drops the ordinal and changes the verb: with 30 home runs, rank 1 reads "leads the
    // league with 30 HR's" and rank 3 reads "3rd in the league with 30 HR's".
    const std::string_view opening = rank == 1 ? "leads the league with " : " in the league with ";
    const std::string_view first = rank == 1 ? std::string_view() : place.View();
    if (k.List == store::NewsLeaderCategory::Average) {
      AddPlayLine({first, opening, "a ", AverageText(k.Count).View(), k.Ending});
    } else {
      AddPlayLine({first, opening, Plain(k.Count).View(), k.Ending});
    }
    return;
  }
}

void StreakLine(int n) {
  // The length needed varies with the draw: a draw of 3 puts the limit at 8, so a streak must have
  // reached 9 games to be mentioned.
  if (n <= Draw(5) + 5) return;
  const bool an = n == 11 || n == 18;
  const game::FixedLine<12> games = Plain(n);
  switch (Draw(10)) {
    case 1:
    case 2: AddPlayLine({BatterCall(), an ? " riding an" : " riding a", " ", games.View(), " game hit streak"}); break;
    case 3: AddPlayLine({BatterCall(), " has hit safely in", " ", games.View(), " straight games"}); break;
    case 4:
    case 5: AddPlayLine({games.View(), " game hitting streak for ", BatterCall()}); break;
    default: AddPlayLine({BatterCall(), an ? " has an" : " has a", " ", games.View(), " game hitting streak"}); break;
  }
}

// Announces a milestone the batter could reach with his next home run or hit. The career totals
// are added to this season's counts, so the career record is expected not to hold the season
// already.
void CareerLines(const store::PlayerRecord& p, const BattingCounts& s) {
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  if (store::League().LeagueRules.DisplayCareerStats == 0 || game::Game().GameType == game::GameKind::Exhibition ||
      store::CareerSeasonMissing(career, p.Season)) {
    return;
  }
  // The added 1 stands for the next home run: 180 before the season and 19 in it make 200, which
  // is announced. From 100 on, each multiple of 50 counts.
  const int homeRun = career.HomeRuns + s.HomeRuns + 1;
  if (homeRun >= 100 && homeRun % 50 == 0) {
    AddPlayLine({BatterCall(), " is looking for career HR number ", Plain(homeRun).View()});
    game::OpenPlayLine();
  }
  const int hit = career.Hits + s.Hits + 1;
  // The modulus makes 500 the first hit milestone, although the lower bound is 100. With 1400
  // career hits and 99 this season, the next one is number 1500.
  if (hit >= 100 && hit % 500 == 0) {
    AddPlayLine({BatterCall(), " is looking for career hit number ", Plain(hit).View()});
    game::OpenPlayLine();
  }
}

void OpponentLine(int side, int slot, int seasonAverage) {
  const game::GameCounts& c = game::Game().Counts;
  // Position of the fielding team in the batter's per-opponent arrays; 0 means it has no entry,
  // and no line is made.
  const int entry = store::OpponentIndex(store::Sides().SideTeam[c.FieldingSide]);
  if (entry == 0) return;
  const store::PlayerRecord3& against = store::Sides().SidePlayers3(side, slot);
  const int atBats = against.OppAB[entry];
  const int hits = against.OppH[entry];
  const int homeRuns = against.OppHR[entry];
  const int rbi = against.OppRBI[entry];
  // At least ten at-bats and one hit are needed, so a batter who is hitless against this team is
  // not mentioned here.
  if (atBats <= 9 || hits <= 0) return;
  const int a = Thousandths(hits, atBats);
  // Drawn before the other tests, so this draw is used up on each call that gets here, while the
  // second one below is made only when all else has failed and there are 20 at-bats or more.
  const bool drawn = Chance(5);
  // A striking average speaks without luck. With .230 on the season, 10 for 30 against this team
  // gives 333, which is above 230 + 101 and is enough although it is below 350.
  const bool speaks = drawn || a > 350 || a > seasonAverage + 101 || a < 150 || (atBats > 19 && Chance(4));
  if (!speaks) return;
  const std::string_view city = SideCity(c.FieldingSide);
  // An additional line ahead of the average, kept for at least .400, ten home runs and five runs
  // batted in against this team.
  if (a >= 400 && a > seasonAverage + 50 && homeRuns > 9 && rbi > 4) AddPlayLine({"he's owned ", city, " pitching"});
  const bool just = a < 185;
  AddPlayLine({just ? " just " : "", AverageText(a).View(), a < 1000 ? " " : "", " against ", city});
  // Home runs and runs batted in continue the line just added, so they must come after it; a low
  // average ends the remark here even when there were home runs.
  if (homeRuns == 0 || just) return;
  if (homeRuns == 1) {
    ExtendPlayLine({" with a home run "});
  } else {
    ExtendPlayLine({" with ", Plain(homeRuns).View(), " homers "});
  }
  if (rbi > 1) ExtendPlayLine({" and ", Plain(rbi).View(), " RBI's"});
}

}  // namespace

// Decides whether the season remark is made and then runs its helpers. Everything is worked out
// from one set of counts, so the lines cannot disagree with each other about home runs or the
// average.
void DescribeSeasonLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* batter = SidePlayer(c.BattingSide, c.CurrentBatter);
  // Counts in stat set 3 silence the remark, as a playoff game does; the numbers spoken below come
  // from set 2.
  if (batter == nullptr || PlateAppearances(*batter, 3) != 0 || g.PlayoffGame) return;
  // The more lines the play already has, the less likely another remark becomes; the second draw
  // is made only when the first leaves room.
  if (g.Play.PlayLineCount >= Draw(3) || Draw(10) < 7) return;
  const int season = PlateAppearances(*batter, 2) + PlateAppearances(*batter, 3);
  // Asks for more plate appearances than 20 plus the draw, so a draw of 5 needs at least 26 before
  // an average is worth saying.
  if (season == 0 || season <= Draw(20) + 20) return;
  const BattingCounts s = BothHandsCounts(*batter, 2);
  // Rounded as the statistics lines do it, so the announcer and the screen agree: 15 for 48 gives
  // 313 here, while Thousandths would give 312.
  const int average = ShownThousandths(s.Hits, s.AtBats);
  // AverageLine must run before the others add lines, because it may replace its own first
  // wording.
  AverageLine(average);
  PowerLine(s);
  RankLine(*batter, s, average);
  StreakLine(batter->BattingExtra[2].HitStreak);
  CareerLines(*batter, s);
  OpponentLine(c.BattingSide, c.CurrentBatter, average);
}

// Speaks of the batter's current month when it is clearly good, clearly poor or rich in hits. The
// first wording is general and later steps replace it for the stronger cases, so the last one that
// applies is heard.
void DescribeMonthLine() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayoffGame || g.BatterFoundOnFirst || g.Play.PlayLineCount >= Draw(2) + 2 || Draw(2) != 2) return;
  const store::PlayerRecord* spotBatter = SpotBatterRecord();
  const int month = game::SeasonMonthIndex();
  if (spotBatter == nullptr || PlateAppearances(*spotBatter, 3) != 0 || month <= 1) return;
  const store::PlayerRecord* batter = SidePlayer(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return;
  const int atBats = batter->MonthlyAtBats[month];
  const int hits = batter->MonthlyHits[month];
  const int homeRuns = batter->MonthlyHomeRuns[month];
  const int a = Thousandths(hits, atBats);
  // An average above .300 or below .200 needs 25 at-bats plus the draw: with a draw of 5, .310
  // over 30 at-bats qualifies and over 29 it does not. Enough hits qualify at any average through
  // the next test.
  const bool notable = (a > 300 || a < 200) && atBats >= Draw(10) + 25;
  const bool manyHits = hits >= Draw(3) + 10;
  if (!notable && !manyHits) return;
  const game::FixedLine<8> t = AverageText(a);
  // The month index and the name table count from different starts: index 2 reads entry 5.
  const std::string_view name = Names().MonthNames[month + 3];
  AddPlayLine({"he's hitting ", t.View(), " in ", name});
  if (a < 200) ReplacePlayLine({"he's hitting just ", t.View(), " in ", name});
  // A hitless month has an average of 0 and so has already been reworded as "just"; this replaces
  // that wording too and gives the at-bats in a second line.
  if (hits == 0) {
    ReplacePlayLine({"he's hitless in ", name});
    AddPlayLine({"in ", Plain(atBats).View(), " trips"});
  }
  if (a >= 400) {
    ReplacePlayLine({"he's red hot in ", name});
    AddPlayLine({"hitting ", t.View(), " for the month"});
  }
  // Extends whichever line came last, so it has to stay at the end; a draw of 1 asks for six home
  // runs.
  if (homeRuns >= Draw(3) + 5) ExtendPlayLine({" with", " ", Plain(homeRuns).View(), " homers"});
}

}  // namespace zephra::narration
