/*
 * Builds the view of one team from its stored record, the league's player list and the played
 * games. The name bar comes first, since the streak line takes its colours and the tables take
 * their position from it. Logo, coach image and the two tables follow, and the recent games are
 * placed beside the pitching table by the top it returns and the last label it leaves. The text
 * helpers at the end are also open to other code, and the tables use the innings one.
 */
#include "shell/snapshot/teams/favorite_team_view.h"

#include <algorithm>
#include <cstdlib>

#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "season/archive/played_game_box.h"
#include "shell/opening/standings.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/favorite_team_tables.h"
#include "shell/snapshot/teams/team_view_layout.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/team_load/played_games_cache.h"

namespace zephra::shell {

namespace {

constexpr int kRecentGames = 10;

double Percentage(const store::TeamRecord& t) {
  // The cast below keeps the division from being a whole-number one, and a team without games
  // counts as 0.
  const int games = t.Wins + t.Losses;
  return games > 0 ? double(t.Wins) / games : 0;
}

// 1 and one more for each team of its division with a better percentage;
// 0 before the team has played.
int Place(int team) {
  const store::TeamRecord& own = store::Teams(team);
  if (own.Wins + own.Losses == 0) return 0;
  // Under this rule TeamDivision is asked for a single-division grouping, and the same flag must
  // go into both calls or the teams would not compare.
  const bool oneDivision = store::League().LeagueRules.StandingsOneDivision == 1;
  const int division = TeamDivision(team, oneDivision);
  int place = 1;
  for (const int other : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(other);
    if (other == team || t.InLeague != 1 || TeamDivision(other, oneDivision) != division) continue;
    // Equal percentages do not push a team down: at .550 with two teams at .600 and one more at
    // .550, both .550 teams are third.
    if (Percentage(t) > Percentage(own)) ++place;
  }
  return place;
}

// Zero would read as a losing streak, so callers pass only streaks of at least 3 or 5 either way.
// -4 is turned into 4 for the text.
std::string StreakWords(int streak) {
  return streak > 0 ? RankText(streak) + " Game Winning Streak " : RankText(-streak) + " Game Losing Streak ";
}

// The longest current hitting streak among the team's own players, the
// later player on a tie; the loaded side may hold another team.
const store::PlayerRecord* HittingStreakHolder(int team) {
  const store::PlayerRecord* holder = nullptr;
  store::LeaguePlayerTables& players = store::PlayerTables();
  // The smaller of the two keeps the loop within the records held should the count run ahead of
  // them.
  const int count = std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = players.LeaguePlayers(n);
    if (p.Team != team) continue;
    // Takes the first player of the team even with a streak of 0, so the result is null only for a
    // team without players; the caller checks the length.
    if (holder == nullptr || p.BattingExtra[2].HitStreak >= holder->BattingExtra[2].HitStreak) holder = &p;
  }
  return holder;
}

void NameBar(SnapshotPanel& panel, int team) {
  const store::TeamRecord& t = store::Teams(team);
  PanelLabel& bar = panel.TeamLabel;
  // Starts from a fresh label so nothing of an earlier view stays behind. The width below leaves a
  // margin of 40 on both sides.
  bar = PanelLabel{};
  bar.Caption = TeamCaption(team);
  bar.BackColor = t.HomeBackColor;
  bar.ForeColor = t.HomeForeColor;
  bar.Width = panel.Width - 80;
  bar.Left = 40;
  bar.Top = 40;
  bar.Visible = true;
}

void StreakLine(SnapshotPanel& panel, int team) {
  const int streak = store::Teams(team).Streak;
  PanelLabel& line = panel.StreakLabel;
  line = PanelLabel{};
  line.BackColor = panel.TeamLabel.BackColor;
  line.ForeColor = panel.TeamLabel.ForeColor;
  line.Left = 40;
  line.Width = 0;  // as wide as its caption, clear of the lists beside it
  line.Top = panel.Height - line.Height - 80;
  if (std::abs(streak) >= 3) {
    line.Caption = " " + StreakWords(streak);
    line.Visible = true;
  }
  const store::PlayerRecord* holder = HittingStreakHolder(team);
  if (holder == nullptr) return;
  const int hits = holder->BattingExtra[2].HitStreak;
  // A batter's streak replaces the team's only when more than twice as long: beside six straight
  // wins, 12 games leave the team's line standing and 13 take it over.
  if (hits >= 10 && hits > 2 * std::abs(streak)) {
    line.Caption = " " + holder->LastName.Str() + " With A " + RankText(hits) + " Game Hitting Streak ";
    line.Visible = true;
  }
}

// A month outside 1..12 leaves only the day, and the check also guards the index into the
// abbreviations, which start at 0.
std::string MonthDay(const store::ScheduleRecord& g) {
  const std::string month =
      g.Month >= 1 && g.Month <= 12 ? std::string(narration::kMonthAbbreviations[g.Month - 1u]).substr(0, 3) : "";
  return " " + month + RankText(g.Day);
}

// The latest ten played league games of the team, each opening the box of
// its own played-game number.
void RecentGames(SnapshotPanel& panel, int team, double left, double top) {
  const double w = panel.NewsWidth;
  PanelLabel& heading = panel.Next();
  heading.Caption = "Recent Games";
  heading.Alignment = LabelAlignment::Centre;
  heading.BackColor = kPanelBlack;
  heading.ForeColor = kPanelWhite;
  heading.Left = left;
  heading.Top = top;
  heading.Width = 0.25 * w - 14;
  double rowTop = top + heading.Height - 5;
  // Must come before the scores are counted and read below.
  store::RefreshGameScores();
  const store::LeagueTables& league = store::League();
  const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  int shown = 0;
  // Runs from the newest game back. The number counts from 1 and the record sits one lower; the
  // number itself names the box, so skipped games must not shift it.
  for (int game = count; game >= 1 && shown < kRecentGames; --game) {
    const store::GameScoreRecord& score = league.GameScores[static_cast<std::size_t>(game - 1)];
    const store::ScheduleRecord& g = score.Game;
    // An entry without a month and a playoff game use up none of the ten rows.
    if (g.Month == 0 || store::IsPlayoffGame(score)) continue;
    const bool visitor = g.VisitorTeam == team;
    if (!visitor && g.HomeTeam != team) continue;
    ++shown;
    // The index the date label is about to get, so that the link loop below covers the date,
    // result, score and opponent.
    const int first = panel.LabelIndex + 1;
    PanelLabel& date = panel.Next();
    date.Caption = MonthDay(g);
    date.Left = left;
    date.Top = rowTop;
    date.Width = 0.08 * w;
    // A tie reads as a loss for the visitor and a win at home.
    const bool homeLost = g.Runs[2] < g.Runs[1];
    // With runs of 5-3 the home side lost: the visitor matches that and gets W, the home team does
    // not and gets L.
    ChainedLabel(panel, 0.02 * w).Caption = visitor == homeLost ? "W" : "L";
    PanelLabel& runs = ChainedLabel(panel, 0.065 * w);
    runs.Caption = RankText(g.Runs[1]) + "-" + RankText(g.Runs[2]);
    runs.Alignment = LabelAlignment::Centre;
    const int opponent = visitor ? g.HomeTeam : g.VisitorTeam;
    ChainedLabel(panel, 0.085 * w).Caption = (visitor ? "@" : "   ") + store::Teams(opponent).Abbreviation.Str();
    const std::string box = season::PlayedGameBoxName(game);
    for (int i = first; i <= panel.LabelIndex; ++i) {
      panel.Label(i).Kind = LinkKind::BoxScore;
      panel.Label(i).BoxFile = box;
    }
    rowTop = panel.Current().Top + panel.Current().Height - 6;
  }
}

}  // namespace

int QualifyingGames(int team) {
  const store::TeamRecord& t = store::Teams(team);
  if (t.InLeague != 1) return 0;
  // A 10-5 team gives 15, so half a season sets a lower bar than a full one.
  if (t.Wins + t.Losses > 0) return t.Wins + t.Losses;
  return store::EraTable(1, t.Season).SeasonGames;
}

std::string TeamCaption(int team) {
  const store::TeamRecord& t = store::Teams(team);
  const std::string nickname = t.Nickname.Str();
  std::string caption = "  ";
  if (store::Val(nickname) == 0) caption += std::to_string(t.Season) + " ";
  caption += nickname + "   " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "  ";
  const int place = Place(team);
  // The range also protects the index: a team placed lower than tenth simply gets no place text.
  if (place >= 1 && place <= 10) caption += "  " + narration::Names().OrdinalTexts[place] + " Place";
  if (std::abs(t.Streak) >= 5) caption += "  " + StreakWords(t.Streak);
  return caption;
}

std::string TeamInningsText(int outs) {
  // 23 outs give 7 whole innings and 2 left over, "7.2"; 27 leave none, so no fraction is written.
  // A negative count reads "0.0".
  if (outs < 3) return "0." + std::to_string(std::max(outs, 0));
  const std::string whole = std::to_string(outs / 3);
  return outs % 3 == 0 ? whole : whole + "." + std::to_string(outs % 3);
}

void DisplaySnapShotFavoriteTeam(SnapshotPanel& panel, int statSet, int /*leagueChoice*/) {
  const int team = panel.SnapshotTeam;
  if (!store::IsTeamNumber(team)) return;
  statSet = TeamViewStatSet(statSet);
  // The cursor gets the set after TeamViewStatSet has settled it, not the one asked for.
  store::Cursor().StatSet = statSet;
  // The view takes no picture slot: an earlier view's first photo goes.
  panel.Pictures[1] = PanelPicture{};
  NameBar(panel, team);
  StreakLine(panel, team);
  DisplayLogo(panel, team);
  DisplayCoachImage(panel, team);
  const int games = QualifyingGames(team);
  const double pitchingTop = DrawFavoriteTeamTables(panel, team, statSet, games);
  // Played games belong to the replay, so the list is left out for another stat set, and for a
  // team with no qualifying games.
  if (statSet != 2 || games <= 0) return;
  // The label drawn last is a pitcher's K value, or the K heading when no pitcher qualified; the
  // list starts 120 to the right of it.
  const PanelLabel last = panel.Current();
  RecentGames(panel, team, last.Left + last.Width + 120, pitchingTop);
}

}  // namespace zephra::shell
