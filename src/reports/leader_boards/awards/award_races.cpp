/*
 * Ranks the league's players in two award races and writes both as board rows. One pass over the
 * players scores eligible batters and pitchers, then each list is sorted and its lines are made in
 * rank order, with shares measured against the first score. Scoring and line making work through
 * shared cursors and a shared player slot, so the display saves the slot's records and the player
 * and position cursors first and puts them back at the end.
 */
#include "reports/leader_boards/awards/award_races.h"

#include <algorithm>
#include <vector>

#include "reports/leader_boards/awards/award_lines.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/leader_candidates.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/state/sides.h"
#include "store/stats/award_score.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

constexpr int kRaceRows = 100;
constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;

struct Scored {
  int Player;
  double Score;
};

// Passes its arguments through the cursors and leaves them changed; the display restores them
// after both races.
double AwardScore(int player, int position) {
  store::Cursors& c = store::Cursor();
  c.PlayerSlot = player;
  c.CurrentPosition = position;
  store::CalcAwardScore();
  return store::StatLines().AwardScore;
}

// Walks count as well, so a player without an at-bat but with one walk is still a candidate.
bool MvpCandidate(const store::PlayerRecord& p, int statSet) {
  const store::BattingStatLine& l = p.Batting(statSet, 1);
  const store::BattingStatLine& r = p.Batting(statSet, 2);
  return l.AB > 0 || r.AB > 0 || l.BB > 0 || r.BB > 0;
}

// The candidates ranked by score, highest first; equal scores keep the
// order of the player file.
void Rank(std::vector<Scored>& race) {
  std::stable_sort(race.begin(), race.end(), [](const Scored& a, const Scored& b) { return a.Score > b.Score; });
}

template <class Line>
void WriteRace(std::vector<AwardRow>& rows, std::string heading, const std::vector<Scored>& race, Line line) {
  // Replaces the rows of an earlier display; the heading carries player number 0, and an empty
  // race leaves it alone.
  rows.assign(1, AwardRow{0, std::move(heading)});
  const int n = std::min(static_cast<int>(race.size()), kRaceRows);
  // Relies on the race being sorted already, since the first score is the base of each share.
  const double leader = n > 0 ? race.front().Score : 0;
  for (int i = 1; i <= n; ++i) {
    const Scored& s = race[static_cast<std::size_t>(i - 1)];
    rows.push_back({s.Player, line(i, s.Player) + AwardShare(i, s.Score, leader)});
  }
}

}  // namespace

int MvpRacePosition(int player) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const int position = LeaderPrimaryPosition(player);
  if (position == kDesignatedHitter) return position;
  // Uses stat set 1 whichever set is shown. With 100 games, 29 at his primary position make him a
  // designated hitter, while 40 keep the position.
  return p.Fielding(position, 1).G < 0.3 * p.BattingExtra[1].G ? kDesignatedHitter : position;
}

void DisplayMvpAndQuillonLeaders() {
  LeaderBoardState& board = Board();
  const int statSet = GridStatSet();
  const int filter = board.PrimaryPositionList.Index;
  store::LeaguePlayerTables& players = store::PlayerTables();
  const store::ComboTables& combos = store::Combos();
  store::Cursors& c = store::Cursor();
  const int slot = c.PlayerSlot;
  const int position = c.CurrentPosition;
  std::vector<Scored> mvp;
  std::vector<Scored> quillon;
  for (int player = 1; player <= players.LeaguePlayerCount; ++player) {
    const store::PlayerRecord& p = players.LeaguePlayers(player);
    if (OutsideLeaderLists(p, player, combos) || p.Season < 1 || p.League < 1) continue;
    if (MvpCandidate(p, statSet)) {
      const int race = MvpRacePosition(player);
      // Filter entries 1 to 9 stand for positions 2 to 10, so entry 1 keeps position 2; any other
      // index keeps everyone.
      if (filter < 1 || filter > 9 || race == filter + 1) {
        // A primary pitcher stays in this race with a score of 0; his pitching is scored for the
        // other one.
        mvp.push_back({player, race == kPitcher ? 0 : AwardScore(player, race)});
      }
    }
    // The position filter does not apply here: one recorded out is enough.
    if (p.Pitching[statSet].Outs > 0) quillon.push_back({player, AwardScore(player, kPitcher)});
  }
  Rank(mvp);
  Rank(quillon);
  // The lines' rates are worked out in side 1, slot 1: what it holds stays.
  const store::PlayerRecord kept = store::Sides().SidePlayers(1, 1);
  const store::PlayerRecord2 kept2 = store::Sides().SidePlayers2(1, 1);
  c.StatSet = statSet;
  WriteRace(board.MvpGridRows, MvpHeading(statSet), mvp, [statSet](int i, int player) { return MvpLine(i, player, statSet); });
  WriteRace(board.QuillonGridRows, QuillonHeading(), quillon,
            [statSet](int i, int player) { return QuillonLine(i, player, statSet); });
  // Put back only after both races are written, because each MVP line overwrites this slot.
  store::Sides().SidePlayers(1, 1) = kept;
  store::Sides().SidePlayers2(1, 1) = kept2;
  c.PlayerSlot = slot;
  c.CurrentPosition = position;
  c.StatSet = statSet;
}

}  // namespace zephra::reports
