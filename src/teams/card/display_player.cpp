/*
 * Fills the card's header for the player at the shared cursor: names, teams, parks, highlights,
 * injury and fatigue texts and the usage flags. DisplayPlayer runs the steps in a fixed order,
 * with the repairs of his real lines ahead of the texts and the grid colours near the end. Several
 * steps also write to the player's records, so showing a player can change his data. A player
 * without a season ends the display before the colours and usage grids.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "ratings/stat_corrections.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/usage/usage_values.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_font.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/header_texts.h"
#include "teams/card/league_ranks.h"
#include "teams/card/player_image.h"
#include "teams/card/ratings_panel.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kNoUniform = 101;

// A historical player's real grounded-into-double-play count, by his full
// name, season and real at-bats. The corrections of this edition are none.
struct FormCorrection {
  const char* FullName;
  int Season;
  int AtBats;
  int GroundedIntoDoublePlays;
};
constexpr std::array<FormCorrection, 0> kFormCorrections{};

// Full names whose uniform number 0 is a real number, not "none". None in
// this edition.
constexpr std::array<const char*, 0> kUniformZeroPlayers{};

std::string Text(std::string_view view) { return std::string(view); }
std::string Trim(const std::string& text) { return Text(platform::Trimmed(text)); }
std::string RightTrim(const std::string& text) { return Text(platform::RightTrimmed(text)); }

std::string FullName(const store::PlayerRecord& p) { return Trim(p.FirstName.Str()) + " " + Trim(p.LastName.Str()); }

// Compares without regard to case. The parameters are copies because they are changed in place,
// and the unsigned char keeps toupper defined for bytes above 127.
bool Upper(std::string a, std::string b) {
  std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::toupper(c); });
  std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return std::toupper(c); });
  return a == b;
}

const gamescreen::PlayerWindowRequest& Options() { return gamescreen::Substitutions().PlayerWindow; }

void UsageChecks(store::PlayerRecord2& p2) {
  CardUsageChecks& usage = PlayerCard().Usage;
  // Read before the loop below, which sets target flags above 1 back to 0 and would hide them from
  // this test.
  usage.InjuryExemptEnabled = store::League().LeagueRules.AllowInjuryExemptions == 1 ||
                              p2.DeactivateOverTargetAB > 1 || p2.DeactivateOverTargetIP > 1;
  for (std::uint8_t* flag : {&p2.DeactivateOverTargetAB, &p2.DeactivateOverTargetIP, &p2.InjuryExempt,
                             &p2.ConservativeBaseRunning, &p2.NoComputerGMActivate}) {
    // A value above 1 is no valid flag; the 0 goes into the player's record, not just onto the
    // card.
    if (*flag > 1) *flag = 0;
  }
  usage.DeactivateOverTargetAB = p2.DeactivateOverTargetAB == 1;
  usage.DeactivateOverTargetIP = p2.DeactivateOverTargetIP == 1;
  usage.InjuryExempt = p2.InjuryExempt == 1;
  usage.ConservativeBaseRunning = p2.ConservativeBaseRunning == 1;
  usage.NoComputerGMActivate = p2.NoComputerGMActivate == 1;
  usage.TargetBoxesHidden = store::League().LeagueRules.HideRealStats == 1;
}

// Early seasons' real lines whose batters faced cannot hold the outs.
void RepairEarlyPitcher(const store::PlayerRecord& p) {
  const int outs = p.Pitching[1].Outs;
  // Lines of nine outs or fewer, and seasons from 1931 on, are left alone.
  if (outs <= 9 || p.Season >= 1931) return;
  const store::BattingStatLine& t = p.SeasonAgainst;
  // The batters left after hits, walks and hit batters, with 10 to spare, should cover 2.7 per
  // inning. For 270 outs that is 243: with 300 faced, 90 hits and 20 walks only 190 + 10 = 200 are
  // left, so the line is estimated again.
  if (p.Pitching[1].BF - t.H - t.BB - t.HBP + 10 < 2.7 * outs / 3) store::EstimatePlayerSplits(ratings::EstimateBatterSplits);
}

// No real line can have negative strikeouts or walks, or more hits than at-bats.
bool BrokenLine(const store::BattingStatLine& line) { return line.K < 0 || line.BB < 0 || line.AB < line.H; }

bool SidesDiffer(const store::BattingStatLine& l, const store::BattingStatLine& r) {
  // Ten at-bats or fewer against either hand are too few to compare averages.
  if (l.AB <= 10 || r.AB <= 10) return false;
  // Averages of .300 and .190 count as different, .300 and .200 do not.
  return std::abs(static_cast<double>(l.H) / l.AB - static_cast<double>(r.H) / r.AB) > 0.101;
}

bool ProjectionLeague() {
  // The league counts as a projection league when its folder's path ends in the word, in any case.
  // Separators at the end are dropped first, since they would otherwise spoil the comparison.
  std::string folder = store::Folders().LeagueFolder.string();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  constexpr std::string_view kWord = "PROJECTION";
  return folder.size() >= kWord.size() && Upper(folder.substr(folder.size() - kWord.size()), std::string(kWord));
}

void CheckSplits(const store::PlayerRecord& p) {
  bool failed = false;
  for (int hand : {kLeft, kRight}) failed = failed || BrokenLine(p.Batting(1, hand)) || BrokenLine(p.Against(1, hand));
  // Far-apart averages call for a new estimate only in a projection league; elsewhere only
  // impossible lines do.
  if (!failed && ProjectionLeague()) {
    failed = SidesDiffer(p.Against(1, kLeft), p.Against(1, kRight)) ||
             SidesDiffer(p.Batting(1, kLeft), p.Batting(1, kRight));
  }
  if (failed) ratings::EstimateBatterSplits();
}

void LeagueRanks(const store::PlayerRecord& p) {
  CardLabel& label = Label("LeagueRankLabel");
  // Hidden first, so that a player without a rank text does not show the label of the player
  // before him.
  label.Visible = false;
  const int team = store::Cursor().CurrentTeam;
  const std::string text =
      LeagueRankText(p.PlayerId, team, store::League().LeagueRules.PlayerRankDisplay != 0);
  if (text.empty()) return;
  label.Text = "  " + Trim(text) + "  ";
  label.ToolTip = text;
  label.Centred = true;
  if (store::IsTeamNumber(team)) {
    label.Back = PlayerCard().Colors.AccentFill;
    label.Fore = Label("PLAYERLABEL").Fore;
  } else {
    label.Back = kWhite;
    label.Fore = kBlack;
  }
  label.Visible = true;
}

void OriginalTeam(store::PlayerRecord& p, int side, int slot) {
  const store::Cursors& cursor = store::Cursor();
  const int sideTeam = store::Sides().SideTeam[side];
  const bool sideIsTeam = store::IsTeamNumber(sideTeam);
  // The marker 99 says that the original team is settled. It is worked out once, on the first
  // display, and later displays keep it even when the player has changed teams.
  if (p.OriginalTeamMarker != 99) {
    p.OriginalTeamMarker = 99;
    p.OriginalTeam = p.Team == cursor.CurrentTeam && sideIsTeam ? Trim(store::Teams(sideTeam).Abbreviation.Str()) : "";
  }
  std::string text;
  // The original team is shown only when it differs from the team of the side he is on.
  if (slot >= 1 && slot <= store::kRosterSlots && sideIsTeam &&
      !Upper(Trim(p.OriginalTeam.Str()), Trim(store::Teams(sideTeam).Abbreviation.Str()))) {
    text = "(" + Trim(p.OriginalTeam.Str()) + ")";
  }
  // On a card opened from the draft, the team kept with side 1, slot 1 takes the place of the text
  // found above.
  const std::string drafted = Trim(store::Sides().SidePlayers(1, 1).OriginalTeam.Str());
  if (Options().CardFromDraft && !drafted.empty()) text = "(" + drafted + ")";
  // A blank original team leaves empty brackets, which are not worth showing.
  if (text == "()" || text == "(") text.clear();
  Label("OriginalTeamLabel").Text = text;
}

void FormerTeam(store::PlayerRecord& p) {
  // With no games in either of these lines the note below would have nothing to speak of, so the
  // flag is cleared in the record itself.
  if (p.BattingExtra[2].G == 0 && p.Pitching[2].G == 0) p.TradedFlag = 0;
  std::string text;
  const std::string from = Trim(p.PreviousTeam.Str());
  if (p.TradedFlag == 1 && !from.empty()) text = "Stats include games with " + from + ".";
  Label("AcquiredFromLabel").Text = text;
}

void Nickname(const store::PlayerRecord& p, int side, int slot) {
  std::string text = Trim(store::Sides().PlayerNicknames(side, slot));
  // A nickname of a single character counts as none.
  if (text.size() <= 1) text.clear();
  if (!store::IsTeamNumber(p.Team)) text.clear();
  // Nicknames appear only while the roster window is visible or a game is in progress.
  if (!RosterScreen().WindowVisible && !game::Game().GameInProgress) text.clear();
  Label("PlayerNicknameLabel").Text = text;
}

std::string MonthDay(int month, int day) {
  // A month outside 1 to 12 gives an empty name instead of reading past the table, and the day is
  // still written.
  const std::string name = month >= 1 && month <= 12 ? narration::Names().MonthAbbreviations[month] : "";
  return name.substr(0, 3) + " " + std::to_string(day);
}

void Availability(const store::PlayerRecord& p) {
  std::string text;
  // Month 1 to month 12 counts as the whole year, whatever the days are.
  if (p.AvailableFromMonth != 1 || p.AvailableToMonth != 12) {
    text = "Available: " + MonthDay(p.AvailableFromMonth, p.AvailableFromDay) + " to " +
           MonthDay(p.AvailableToMonth, p.AvailableToDay);
  }
  // The dates mean something only in a league that uses transaction dates, and are left off cards
  // opened for a leader or a league player.
  if (store::League().LeagueRules.UseTransactionDates == 0 || Options().LeaderPlayerNumber > 0 ||
      Options().CardForLeaguePlayer) {
    text.clear();
  }
  Label("AvailableLabel").Text = text;
}

void Names(const store::PlayerRecord& p) {
  PlayerCardState& card = PlayerCard();
  Label("InternetCommand").Text = Trim(p.LastName.Str()) + " on the Web";
  card.Caption = RightTrim(p.FirstName.Str()) + " " + RightTrim(p.LastName.Str()) + " Statistics and Ratings";
  const int team = store::Cursor().CurrentTeam;
  std::string caption = RightTrim(p.FirstName.Str()) + " " + RightTrim(p.LastName.Str());
  if (store::IsTeamNumber(team)) {
    caption += " - " + Trim(store::Teams(team).Nickname.Str());
    store::ApplyTeamFont();
    card.Colors.PlayerLabelFont = Trim(store::Managers(team).TeamFont.Str());
  } else {
    card.Colors.PlayerLabelFont = "Arial";
  }
  const std::string full = FullName(p);
  const bool zeroIsNumber =
      std::ranges::any_of(std::span(kUniformZeroPlayers), [&](const char* name) { return full == name; });
  // Both 0 and 101 mean that there is no number, except that 0 is printed for the listed names.
  // Number 7 puts "7 " before the name.
  if ((p.Uniform != 0 && p.Uniform != kNoUniform) || (p.Uniform == 0 && zeroIsNumber)) {
    caption = std::to_string(p.Uniform) + " " + caption;
  }
  Label("PLAYERLABEL").Text = Trim(caption);
}

std::string ParkName(int park) { return park >= 1 && park <= store::kParkCount ? Trim(store::Parks(park).ParkName.Str()) : ""; }

void Parks(store::PlayerRecord& p) {
  // Park 0 is replaced by park 1 in the record, so the label below has a park to name.
  if (p.HomePark == 0) p.HomePark = 1;
  if (p.Season != 0) Label("PARKlabel").Text = "Real Home: " + std::to_string(p.Season) + " " + ParkName(p.HomePark);
  CardLabel& current = Label("ParkLabel2");
  // Visible guards the lookup in the next line: the team table is read only for a real team
  // number.
  current.Visible = store::IsTeamNumber(p.Team);
  current.Text = current.Visible ? "(Current: " + ParkName(store::Teams(p.Team).HomePark) + " )" : "";
}

void Highlight(const store::PlayerRecord& p, const store::PlayerRecord2& p2) {
  std::string text = HighlightText(HighlightCountsOf(p, p2, game::Game().GameInProgress));
  CardLabel& noHitter = Label("NoHitterLabel");
  // Hidden until a text is found, so that the label of the player shown before does not remain.
  noHitter.Visible = false;
  const std::string noHitters = NoHitterText(p2.NoHitters, p2.PerfectGames, p2.OneHitters);
  if (!noHitters.empty()) {
    // The pitching grid's own cells, not its fixed cells: those still wear the
    // colours of the card shown before until this display's end.
    noHitter.Back = kWhite;
    noHitter.Fore = kBlack;
    noHitter.Text = " " + noHitters + " ";
    noHitter.Visible = true;
    // A no-hitter text also takes the place of the ordinary highlight, so both labels then carry
    // it.
    text = noHitters;
  }
  CardLabel& label = Label("HighlightLabel");
  // Texts of one or two characters count as empty.
  label.Visible = text.size() > 2;
  label.Text = label.Visible ? " " + Trim(text) + " " : "";
}

void InjuryStatus(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int side, int slot) {
  const game::GameState& g = game::Game();
  CardLabel& label = Label("InjuryOutLabel");
  label.Visible = true;
  // Type 0 is no injury and gives an empty word; other types index the name table directly and
  // must lie within it.
  const std::string word = p2.InjuryType != 0 ? narration::Names().InjuryTypeNames[p2.InjuryType] : "";
  label.Text = InjuryStatusText(p.ReturnMonth, p.ReturnDay, word, p2.Suspended == 1,
                                g.GameInProgress && g.Players.PlayingHurt(side, slot) == 1);
}

// False when the player has no season: the rest of the display keeps its state.
bool CatcherStatus(const store::PlayerRecord& p, int side, int slot) {
  CardLabel& label = Label("CatcherLabel");
  // This text is only the start: a catcher's line replaces it below when the league's catcher
  // fatigue rule is on.
  label.Text = ConsecutiveDaysText(p.ConsecutiveDaysPlayed, store::UsageTables().SideScaledValues(side, slot));
  label.Fore = kWhite;
  // Has to run before the catcher's maximum is read from the usage tables below.
  store::CalcCatcherMaxConsecutive();
  if (p.Season == 0) return false;
  const CatcherLine line =
      CatcherLineOf(p.ConsecutiveGamesCaught, store::UsageTables().CatcherMaxConsecutive, p.Fielding(2, 1).G > 0);
  // The fatigue goes into the side's own table, beyond the card, and is set before the league rule
  // for the text is looked at.
  if (line.Tired) store::Sides().PlayerFatigue(side, slot) = 1;
  if (store::League().LeagueRules.CatcherFatigue != 0 && !line.Text.empty()) {
    label.Text = line.Text;
    label.Fore = line.Warning ? kYellow : kWhite;
    label.Visible = true;
  }
  return true;
}

}  // namespace

void PlayerFormCorrections() {
  const store::Cursors& cursor = store::Cursor();
  store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const std::string full = FullName(p);
  for (const FormCorrection& row : kFormCorrections) {
    // Name, season and real at-bats must all match, which keeps a correction away from a namesake,
    // another season or a line that has since been changed.
    if (full == row.FullName && p.Season == row.Season && p.SeasonBatting.AB == row.AtBats) {
      p.BattingExtra[1].GIDP = static_cast<std::uint8_t>(row.GroundedIntoDoublePlays);
    }
  }
}

void DisplayPlayer() {
  store::Cursors& cursor = store::Cursor();
  const int selected = gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot;
  // The shared cursor is written here, so the tab displays that follow work on the same player.
  cursor.PlayerSlot = selected;
  if (selected == 0) {
    cursor.PlayerSlot = 1;
    cursor.CurrentSide = 1;
  }
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // A side or slot outside the tables ends the display before the card is touched, though the
  // cursor keeps the new slot.
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  DisplayWarSalaryRating();
  UsageChecks(p2);
  // The repair and the corrections come ahead of the steps that show the player, so that these
  // work from the mended lines.
  RepairEarlyPitcher(p);
  PlayerFormCorrections();
  PlayerCard().CareerSeasonMissing = store::CareerSeasonMissing(store::CareerOf(p.PlayerId), p.Season);
  LeagueRanks(p);
  CheckSplits(p);
  DisplayPlayerImage();
  OriginalTeam(p, side, slot);
  Label("DraftLabel").Text = p.DraftRound != 0 ? "Drafted: Round " + std::to_string(p.DraftRound) : "";
  FormerTeam(p);
  DisplayRatings();
  Nickname(p, side, slot);
  Availability(p);
  Names(p);
  Parks(p);
  Label("NotesLabel").Text = Trim(p2.Notes.Str());
  Highlight(p, p2);
  InjuryStatus(p, p2, side, slot);
  // Without a season, the grid colours and the usage grids stay as they were.
  if (!CatcherStatus(p, side, slot)) return;
  ApplyGridColours();
  DisplayUsageGrids();
  DisplayWarSalaryRating();
}

}  // namespace zephra::teams
