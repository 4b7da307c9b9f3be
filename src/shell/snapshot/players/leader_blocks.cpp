/*
 * Turns a ranking from the view keys into framed rows of labels, either a wide table of statistics
 * or a short list of one value. For a ranked row ShownPlayer applies the panel's league filter,
 * LineOf adds up the player's lines of the stat set, and the rate and text functions work out what
 * is printed; the key table supplies the order and the qualification only. The caller chooses the
 * picture slot through ImageIndex before a block, and the block empties that slot before it writes
 * its rows.
 */
#include "shell/snapshot/players/leader_blocks.h"

#include <algorithm>

#include "shell/snapshot/slot_helpers.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

constexpr double kBlockLeft = 141;

// A zero divisor gives 0, so a player without at-bats prints a rate instead of dividing by zero.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }
double Chances(const PlayerLine& l) { return double(l.AB) + l.BB + l.HBP + l.SF; }
// H already counts one base for any hit, so the others add only the bases beyond the first: a
// single, a double, a triple and a home run are 4 + 1 + 2 + 3 = 10.
double Bases(const PlayerLine& l) { return double(l.H) + l.D + 2.0 * l.T + 3.0 * l.HR; }

// The player of a ranked row when the panel shows his team, else 0.
int ShownPlayer(const SnapshotPanel& panel, const PlayerKeyTable& keys, int row) {
  const int n = keys.Player(row);
  store::LeaguePlayerTables& players = store::PlayerTables();
  // The number comes from the key table, so it is checked against the player table before it is
  // used there.
  if (n < 1 || n > static_cast<int>(players.Players.size())) return 0;
  return PanelKeeps(panel, players.LeaguePlayers(n).Team) ? n : 0;
}

// The picture slot a block fills: emptied first, so a block without a
// leader never keeps the photo an earlier paint left there.
PanelPicture* BlockPhoto(SnapshotPanel& panel) {
  // A slot number outside the panel's pictures gives null, and TableRow then leaves the photo out.
  if (panel.ImageIndex < 1 || panel.ImageIndex > kPanelPictureCount) return nullptr;
  PanelPicture& photo = panel.Pictures[static_cast<std::size_t>(panel.ImageIndex)];
  photo.Visible = false;
  return &photo;
}

void TableRow(SnapshotPanel& panel, const LeaderTable& table, int player, const PlayerLine& line,
              PanelPicture* photo) {
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const double w = panel.NewsWidth;
  // Taken before the first label is added: the row runs from here to LabelIndex, however many
  // columns the table has.
  const int first = panel.LabelIndex + 1;
  PanelLabel& rank = NewRowLabel(panel, 0.03 * w);
  rank.Caption = std::to_string(panel.RowCount);
  rank.Alignment = LabelAlignment::Right;
  ChainedLabel(panel, table.NameWidth * w).Caption = table.NameLead + p.FirstName.Str() + " " + p.LastName.Str();
  ChainedLabel(panel, table.TeamWidth * w).Caption = EntryTeamText(player, p.Team, " FA ");
  for (const StatColumn& column : table.Columns) {
    PanelLabel& value = ChainedLabel(panel, column.Width * panel.Width);
    value.Caption = column.Text(line) + " ";
    value.Alignment = LabelAlignment::Right;
  }
  panel.PlayerSlot = player;
  panel.TeamNumber = p.Team;
  // A row whose player has combo team text, or whose team is outside 1 to 240, is linked to his
  // card but not painted; the range also guards the team lookups below.
  const bool oneTeam = store::Combos().ComboTeamText(player).empty();
  const bool paint = oneTeam && p.Team >= 1 && p.Team <= 240;
  const bool colours = TakesTeamColours(p.Team, panel.RowCount == 1);
  for (int i = first; i <= panel.LabelIndex; ++i) {
    PanelLabel& label = panel.Label(i);
    label.Kind = LinkKind::PlayerCard;
    label.Number = player;
    if (!paint) continue;
    label.BackColor = colours ? store::Teams(p.Team).HomeBackColor : kPanelWhite;
    label.ForeColor = colours ? store::Teams(p.Team).HomeForeColor : kPanelBlack;
  }
  if (panel.RowCount != 1 || photo == nullptr) return;
  const PanelLabel& rankLabel = panel.Label(first);
  PlaceLeaderPhoto(panel, *photo, p, rankLabel, rankLabel.Top, IsLeaderViewPhotoName);
  // The generic figure stands in for a photo that is missing or, once
  // drawn, cannot be loaded.
  if (store::Setup().PlayerPhotosOn != 1) return;
  // Pitchers go by the throwing hand, batters by the batting side; a value other than "L", a
  // switch hitter's included, takes the right-handed figure.
  const bool left = (table.Pitchers ? p.Throws.Str() : p.Bats.Str()) == "L";
  photo->Generic = table.Pitchers ? (left ? GenericPhoto::PitcherLeft : GenericPhoto::PitcherRight)
                                  : (left ? GenericPhoto::BatterLeft : GenericPhoto::BatterRight);
  photo->Visible = true;
}

}  // namespace

PlayerLine LineOf(const store::PlayerRecord& p, int statSet) {
  PlayerLine l;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& b = p.Batting(statSet, split);
    l.AB += b.AB;
    l.H += b.H;
    l.D += b.Doubles;
    l.T += b.Triples;
    l.HR += b.HR;
    l.RBI += b.RBI;
    l.BB += b.BB;
    l.K += b.K;
    l.HBP += b.HBP;
    l.SF += b.SF;
    const store::BattingStatLine& a = p.Against(statSet, split);
    l.AtBatsAgainst += a.AB;
    l.HitsAgainst += a.H;
    l.HomeRunsAgainst += a.HR;
    l.WalksAgainst += a.BB;
    l.StrikeoutsAgainst += a.K;
  }
  // The extra and pitching lines are one per stat set, not one per split, so they are copied after
  // the loop; inside it they would be counted twice.
  const store::BattingExtraLine& x = p.BattingExtra[statSet];
  l.G = x.G;
  l.R = x.R;
  l.SB = x.SB;
  l.GrandSlams = x.GrandSlams;
  const store::PitchingStatLine& pit = p.Pitching[statSet];
  l.PitchedG = pit.G;
  l.GS = pit.GS;
  l.CG = pit.CG;
  l.Sv = pit.Sv;
  l.W = pit.W;
  l.L = pit.L;
  l.ER = pit.ER;
  l.WP = pit.WP;
  l.Outs = pit.Outs;
  return l;
}

double AverageOf(const PlayerLine& l) { return Ratio(l.H, l.AB); }
// With 500 at-bats, 150 hits, 60 walks, 5 hit by pitch and 5 sacrifice flies this is 215 / 570, or
// .377.
double OnBaseOf(const PlayerLine& l) { return Chances(l) >= 1 ? (double(l.H) + l.BB + l.HBP) / Chances(l) : 0; }
double SluggingOf(const PlayerLine& l) { return Ratio(Bases(l), l.AB); }
// A player with walks but no at-bats has an on-base figure of 1 and still gets 0 here.
double OpsOf(const PlayerLine& l) { return Chances(l) >= 1 && l.AB > 0 ? SluggingOf(l) + OnBaseOf(l) : 0; }
double OpponentAverageOf(const PlayerLine& l) { return Ratio(l.HitsAgainst, l.AtBatsAgainst); }
// Dividing by 3.0 keeps the thirds of an inning: 75 earned runs in 602 outs give 3.36. One out
// with 40 earned runs would be 1080 and is held at 999.
double EraOf(const PlayerLine& l) { return l.Outs > 0 ? std::min(999.0, 9.0 * l.ER / (l.Outs / 3.0)) : 0; }

std::string RateText(double value) { return store::FormatNumber(value, "#.000"); }
std::string EraText(const PlayerLine& l) { return store::FormatNumber(EraOf(l), "##0.00"); }
std::string InningsText(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }
std::string WhipText(const PlayerLine& l) {
  if (l.Outs < 1) return {};
  return store::FormatNumber((double(l.WalksAgainst) + l.HitsAgainst) / (l.Outs / 3.0), "#####.000");
}
std::string Count(int value) { return std::to_string(value); }
std::string BlankCount(int value) { return " " + std::to_string(value); }


// With the last label at 100 and 20 high, a factor of 2.2 gives 144. The clamp keeps the index
// inside the label array.
double BelowLast(const SnapshotPanel& panel, double factor) {
  const PanelLabel& last = panel.Labels[static_cast<std::size_t>(std::clamp(panel.LabelIndex, 0, kPanelLabelCount))];
  return last.Top + factor * last.Height;
}

// Headers and cells use the same column widths, which is what lines them up. RowCount rises only
// for a player who is shown: if the first two ranked players fail a test, the third gets rank 1
// and the photo.
void DrawLeaderTable(SnapshotPanel& panel, PlayerKeyTable& keys, int column, const LeaderTable& table, int statSet,
                     double top) {
  panel.ScratchLeft = kBlockLeft;
  panel.ScratchTop = top;
  CaptionLabel(panel, table.Title, kBlockLeft, top, table.TitleWidth * panel.NewsWidth - 14);
  SetLeaderBorderSTART(panel);
  for (const StatColumn& c : table.Columns) {
    PanelLabel& header = ChainedLabel(panel, c.Width * panel.Width);
    header.Caption = std::string(c.Header) + " ";
    header.Alignment = LabelAlignment::Right;
    header.BackColor = kPanelBlack;
    header.ForeColor = kPanelWhite;
  }
  PanelPicture* photo = BlockPhoto(panel);
  panel.RowCount = 0;
  for (const int row : keys.Ranked(column)) {
    if (panel.RowCount >= table.Entries) break;
    if (!keys.Qualified(row)) continue;
    const int player = ShownPlayer(panel, keys, row);
    if (player == 0) continue;
    ++panel.RowCount;
    TableRow(panel, table, player, LineOf(store::PlayerTables().LeaguePlayers(player), statSet), photo);
  }
  SetLeaderBorderSTOP(panel);
}

void DrawLeaderList(SnapshotPanel& panel, PlayerKeyTable& keys, const LeaderList& list, int statSet, double left,
                    double top, int entries) {
  panel.ScratchLeft = left;
  CaptionLabel(panel, list.Caption, left, top, 0.315 * panel.NewsWidth - list.CaptionLess);
  SetLeaderBorderSTART(panel);
  // Called only to empty the slot; the picture it returns is not needed here.
  BlockPhoto(panel);
  panel.RowCount = 0;
  for (const int row : keys.Ranked(list.Column)) {
    if (panel.RowCount >= entries) break;
    const int player = ShownPlayer(panel, keys, row);
    if (player == 0) continue;
    if (!list.CombinedLines && store::PlayerTables().LeaguePlayers(player).Team == store::kComboBothLeaguesTeam) continue;
    const double value = list.Value(LineOf(store::PlayerTables().LeaguePlayers(player), statSet));
    // A row without a value is passed over and does not end the list, because the order comes from
    // the keys while the value is worked out here.
    if (!list.Always && !(value > 0)) continue;
    ++panel.RowCount;
    // The row helper is given nothing but the panel, so the player has to be set before it is
    // called.
    panel.PlayerSlot = player;
    DisplayOpeningSnapShotPlayerAndTeam(panel);
    PanelLabel& label = ChainedLabel(panel, 0.05 * panel.NewsWidth);
    label.Caption = list.Text(value);
    label.Alignment = LabelAlignment::Right;
    DisplaySnapShotImageAndColor(panel, IsLeaderViewPhotoName);
  }
  SetLeaderBorderSTOP(panel);
}

}  // namespace zephra::shell
