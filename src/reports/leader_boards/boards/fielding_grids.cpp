/*
 * Ranks the league's players at one fielding position and turns the rankings into text rows for a
 * main grid and twelve category grids. One pass over the players feeds the board's shared ranked
 * lists, and a second stage reads those lists back by rank to write the rows. The lists must be
 * reset to their lengths before the first insert, and the rows can be written only once every
 * player has been inserted. The minimum number of chances affects only the main list; the category
 * lists take their values without it.
 */
#include "reports/leader_boards/boards/fielding_grids.h"

#include <algorithm>
#include <array>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/boards/fielding_categories.h"
#include "reports/leader_boards/leader_candidates.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/leader_boards/team_games.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

constexpr int kNameWidth = 18;
constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kReplay = 2;

bool Outfield(int position) { return position >= 7 && position <= 9; }

// On top of the general leader list tests, a negative at-bat count against either hand, batting or
// pitching, drops the player in this stat set.
bool Skipped(const store::PlayerRecord& p, int player, int statSet, const store::ComboTables& combos) {
  if (OutsideLeaderLists(p, player, combos)) return true;
  for (int hand = 1; hand <= 2; ++hand) {
    if (p.Batting(statSet, hand).AB < 0 || p.Against(statSet, hand).AB < 0) return true;
  }
  return false;
}

// With 200 putouts, 100 assists and 5 errors this is 300 / 305, about .984. A fielder without a
// chance gets 0 instead of a division by zero.
double FieldingPercentage(const store::FieldingStatLine& f) {
  const int chances = f.PO + f.A + f.E;
  return chances > 0 ? static_cast<double>(f.PO + f.A) / chances : 0;
}

// The optional columns hang on the same position and stat set tests as the heading's tail, so a
// column added here needs its caption in FieldingGridHeading too.
std::string MainRow(int rank, int player, int position, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const store::PlayerRecord2& p2 = store::PlayerTables().LeaguePlayers2(player);
  const store::FieldingStatLine& f = p.Fielding(position, statSet);
  const bool replay = statSet == kReplay;
  std::string row = MainRankAndName(rank, p, kNameWidth) + MainTeamColumn(p, statSet, store::Combos().ComboTeamText(player));
  row += " " + RightIn(f.G, 3) + " " + RightIn(f.PO, 4) + " " + RightIn(f.A, 4) + " " + RightIn(f.E, 3) + " " +
         RightIn(f.DP, 3) + " " + RightIn(f.TP, 3);
  if (replay) row += "     " + RightIn(f.Great, 2);
  row += " ";
  if (replay) row += "  " + RightIn(p2.PoorPlays(position, kReplay), 2) + RightIn(RunsSavedAt(p, p2, position), 5);
  if (position == kPitcher && replay) row += RightIn(p.Pitching[kReplay].Pickoffs, 6);
  // Passed balls are the one special column that also shows outside replay.
  if (position == kCatcher) row += RightIn(p.PassedBalls[statSet], 5);
  if (Outfield(position) && replay) row += RightIn(p2.HomeRunsRobbed(position, kReplay), 5);
  // The percentage is worked out afresh from the record, so a player below the minimum, ranked
  // with 0, still shows his real figure.
  return row + "  " + RightIn(store::FormatNumber(FieldingPercentage(f), "#.000"), 5);
}

// The category row's name part; a record without a team of the league and
// without a combined text in replay shows its combined text as it stands.
std::string NamePart(int rank, const store::PlayerRecord& p, int statSet, const std::string& combo) {
  std::string part = CategoryNamePart(rank, p, statSet, combo);
  const bool comboShown = statSet == kReplay && !combo.empty();
  if (!comboShown && (p.Team < 1 || p.Team > store::kMaxTeamNumber)) part += " " + combo;
  return part;
}

}  // namespace

std::string FieldingGridHeading(int position, int statSet) {
  constexpr char kCommon[] = "                 G   Po  Ast   E  Dp  Tp";
  const char* tail = "     Pct";
  if (statSet != kReplay) {
    if (position == kCatcher) tail = "  PB    Pct";
  } else if (position == kPitcher) {
    tail = "  Great Poor   RS  Pick    Pct";
  } else if (position == kCatcher) {
    tail = "  Great Poor   RS   PB    Pct";
  } else if (Outfield(position)) {
    tail = "  Great Poor   RS  Rob    Pct";
  } else {
    tail = "  Great Poor   RS    Pct";
  }
  // The position indexes the abbreviation table directly, so it must be in range. Cutting and
  // padding to two characters keeps the later captions in place for one-letter positions.
  const std::string_view abbreviation = narration::kPositionAbbreviations[static_cast<std::size_t>(position)];
  return "   Fielding: " + platform::Padded(std::string(abbreviation.substr(0, 2)), 2) + kCommon + tail;
}

// Choice 10 still gives 50 rows, and choice 12 gives 60.
int MainFieldingLength(int f) { return std::max(50, 5 * f); }

void FieldingGrids() {
  LeaderBoardState& board = Board();
  const int statSet = GridStatSet();
  // Tabs count from 0 and positions from 1, so tab 1 is the catcher. The clamp keeps a tab outside
  // the range from reaching the position tables.
  const int position = std::clamp(board.FieldingTab, 0, kFieldingTabs - 1) + 1;
  store::Cursor().CurrentPosition = position;
  const int mainLength = MainFieldingLength(std::max(board.FieldList.Index, 0));
  // A negative index counts as 0. Choices up to 4 give 20 rows, and choice 6 gives 30.
  const int subLength = std::max(20, 5 * std::max(board.SubList.Index, 0));
  board.LeaderPlayers.Reset(mainLength);
  for (RankedList& list : board.FieldSubLeaders) list.Reset(subLength);
  store::LeaguePlayerTables& players = store::PlayerTables();
  const store::ComboTables& combos = store::Combos();
  std::array<double, kFieldingCategories> values{};
  for (int player = 1; player <= players.LeaguePlayerCount; ++player) {
    const store::PlayerRecord& p = players.LeaguePlayers(player);
    if (Skipped(p, player, statSet, combos)) continue;
    const double games = LeaderTeamGames(p, statSet, combos.ComboTeamText(player));
    const store::FieldingStatLine& f = p.Fielding(position, statSet);
    const bool qualified = EnoughChances(position, f.PO + f.A + f.E, games);
    // An unqualified player is inserted with 0, not left out. The others are ranked on the
    // percentage as shown to three decimals.
    board.LeaderPlayers.Insert(player, qualified ? store::ShownValue(FieldingPercentage(f), 3) : 0);
    FieldingCategoryValues(p, players.LeaguePlayers2(player), position, statSet, values);
    for (int k = 0; k < kFieldingCategories; ++k) {
      board.FieldSubLeaders[static_cast<std::size_t>(k)].Insert(player, values[static_cast<std::size_t>(k)]);
    }
  }
  // Assigning one element drops the rows of an earlier run and leaves the heading first.
  board.FieldingGridRows.assign(1, FieldingGridHeading(position, statSet));
  for (int r = 1; r <= mainLength; ++r) {
    // Player number 0 marks a rank that nobody fills.
    const int player = board.LeaderPlayers.Player(r);
    if (player != 0) board.FieldingGridRows.push_back(MainRow(r, player, position, statSet));
  }
  for (int k = 0; k < kFieldingCategories; ++k) {
    const RankedList& list = board.FieldSubLeaders[static_cast<std::size_t>(k)];
    std::vector<std::string>& rows = board.FieldSubGridRows[static_cast<std::size_t>(k)];
    rows.assign(1, "   " + std::string(kFieldSubGridTitles[static_cast<std::size_t>(k)]));
    for (int r = 1; r <= list.Length(); ++r) {
      const int player = list.Player(r);
      if (player == 0) continue;
      rows.push_back(NamePart(r, players.LeaguePlayers(player), statSet, combos.ComboTeamText(player)) +
                     FieldingCategoryValueText(k, list.Value(r)));
    }
    // A size of 1 means that only the title is there, so an empty list gets a filler row.
    if (rows.size() == 1) rows.push_back(EmptyListRow(statSet));
  }
}

}  // namespace zephra::reports
