/*
 * Each function here redraws one indicator by reading the game state and the setup preferences and
 * writing captions, colours, rectangles and visibility into the table returned by GameScreen().
 * Positions are derived from controls already laid out, such as the park image, the score board or
 * the pitcher's label, so those must be in place first. FillBullpenList also changes game state,
 * since it resets warm-up statuses that no longer hold, and it records which side and slot each
 * list row shows. AnnouncePinchRunner speaks instead of drawing and remembers whom it has handled.
 * DrawWeatherIcon reads the size and visibility of the second team logo, so PlaceTeamLogos has to
 * run before it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/indicators/indicator_texts.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The status indicators the refresh draws on and around the park picture:
// pitch count and sequence, the bullpen box, the internet turn light, the
// logos, the ball in the pitcher's hand, the weather and the pinch runner's
// announcement.
namespace zephra::gamescreen {

namespace {

// Bounds the height of the bullpen box in rows; with more warming than this the box is hidden and
// the statuses are reset.
constexpr int kMostWarming = 4;

bool ValidSide(int side) { return side == 1 || side == 2; }

bool ValidTeam(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

// Loses his warm-up status: gone from the team, pitching now, batting, has
// pitched in this game, or no pitcher at all.
bool OutOfBullpen(int side, int slot) {
  // The tests run from cheap identity checks to the statistics, and the first that holds decides.
  // The range test on the used count keeps the lookup off entry 0 when nobody has pitched yet; the
  // fielder test still catches a pitcher who is on the mound at that point.
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (p.Team != store::Sides().SideTeam[side]) return true;
  const int used = g.PitchersUsedCount[side];
  if (used >= 1 && used <= 30 && g.PitchersUsed(side, used) == slot) return true;
  if (g.Counts.Fielders(side, 1) == slot) return true;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (g.Counts.BattingOrder(side, spot) == slot) return true;
  }
  // Set 3 holds this game's line and set 1 the real one, the same numbering the bench lists use.
  // One appearance in this game, or no real pitching appearance, is enough to drop him.
  return p.Pitching[3].G > 0 || p.Pitching[1].G == 0;
}

// Resets both sides together, because FillBullpenList counts the rows of both sides against one
// limit.
void ClearBullpenStatus() {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) game::Game().Players.BullpenStatus(side, slot) = 0;
  }
}

}  // namespace

void DrawPitchCountLabels() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  // An invalid fielding side gives pitcher 0, which fails the range test below and hides the label
  // instead of indexing the tables with it.
  const int pitcher = ValidSide(side) ? g.Counts.Fielders(side, 1) : 0;
  const char* count = "PitchCountLabel";
  if (pitcher >= 1 && pitcher <= store::kRosterSlots && store::Setup().GameDisplayOptionPitchCount == 1) {
    const int thrown = g.PitchesThrown(side, pitcher);
    // Red needs the estimate to be exceeded, not just reached, and the league rule to be on: with
    // an estimate of 95, pitch 95 stays white and pitch 96 turns red.
    const bool over = store::FatigueTables().EstimatedPitchCount(side, pitcher) < thrown &&
                      store::League().LeagueRules.ShowEstimatedPitchCounts != 0;
    t.SetCaption(count, " " + std::to_string(thrown) + " ");
    const double font = t.Get("Dlab(1)").FontSize;
    t.SetFontSize(count, font);
    t.SetColors(count, kBlack, over ? kRed : kWhite);
    const TwipsRect shape = t.Get("DlabShape(1)").Rect;
    const double height = shape.Height - 10;
    // Measured after the caption and font are set, so the width fits the new text; a font size of
    // 0 is measured as 8.
    const double width = platform::MeasureText(t.Get(count).Caption, t.Get(count).FontName, font > 0 ? font : 8).Width;
    // Right-aligned with the pitcher's shape and growing to the left, so a third digit never
    // pushes the label past that edge. Its bottom stays 5 above the picture.
    t.SetRect(count, {shape.Right() - width, t.Get("DlabPicture(1)").Rect.Top - height - 5, width, height});
    t.SetVisible(count, true);
  } else {
    t.SetVisible(count, false);
  }
  const char* sequence = "BallStrikeFoulLabel";
  const std::string text = std::string(g.Step.PitchSequenceText.View());
  t.SetCaption(sequence, " " + text + " ");
  // The caption is padded with blanks, so emptiness is tested on the raw text; otherwise a blank
  // label would show before the first pitch.
  t.SetVisible(sequence, g.PitchByPitchMode == 1 && !text.empty());
  const TwipsRect park = t.Get("ParkImage").Rect;
  const ControlEntry& label = t.Get(sequence);
  const double width = platform::MeasureText(label.Caption, label.FontName, label.FontSize > 0 ? label.FontSize : 8).Width;
  // A label without a height yet gets 300, which keeps its bottom 40 above the lower edge of the
  // park.
  const double height = label.Rect.Height > 0 ? label.Rect.Height : 300;
  t.SetRect(sequence, {park.Width / 2 - width / 2, park.Bottom() - 40 - height, width, height});
}

void FillBullpenList() {
  ScreenTable& t = GameScreen();
  DrawingState& d = Drawing();
  game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Cleared together and later filled together: entry i of both vectors names the player on list
  // row i, so the row order and these two must never drift apart.
  d.BullpenRowSide.clear();
  d.BullpenRowSlot.clear();
  std::string rows;
  const bool warmUps = rules.BullpenWarmUp != 0;
  if (warmUps) {
    for (int side = 1; side <= 2; ++side) {
      const int team = store::Sides().SideTeam[side];
      const std::string abbreviation = ValidTeam(team) ? store::Teams(team).Abbreviation.Str() : std::string();
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        // A reference into the game state, so the reset on the next line lasts beyond this
        // drawing. It comes before the status test so that a player who has entered the game
        // leaves the list in the same pass.
        int& status = g.Players.BullpenStatus(side, slot);
        if (status != 0 && OutOfBullpen(side, slot)) status = 0;
        // Other values are left as they are and simply get no row.
        if (status != 1 && status != 2) continue;
        const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        const int estimate = store::FatigueTables().EstimatedPitchCount(side, slot);
        // An estimate below 1 is shown even when the league rule hides estimates.
        const bool showEstimate = rules.ShowEstimatedPitchCounts != 0 || estimate < 1;
        const std::string row =
            BullpenRow(abbreviation, p.Throws.Str(), p.ShortName.Str(), showEstimate, estimate,
                       store::FatigueTables().EstimatedPitchCountFlag(side, slot) == 1,
                       BullpenStatusWord(status, g.Players.WarmUpCount(side, slot)));
        // The break goes before every row but the first, so the caption has no empty last line and
        // its lines match the row vectors one to one.
        if (!rows.empty()) rows += '\n';
        rows += row;
        d.BullpenRowSide.push_back(side);
        d.BullpenRowSlot.push_back(slot);
      }
    }
  }
  t.SetCaption("BullpenList", rows);
  const int count = static_cast<int>(d.BullpenRowSide.size());
  // The list fills the box, one line a row.
  const TwipsRect box = t.Get("BullpenPicture").Rect;
  // One row gives 315, three give 825 and four or more 1080. The clamp keeps a one-row height for
  // an empty list.
  const double height = 60 + 255 * std::clamp(count, 1, kMostWarming);
  t.Resize("BullpenPicture", box.Width, height);
  t.SetRect("BullpenList", {0, 0, box.Width, height});
  // With nobody or more than four warming, both sides' statuses are wiped. This also runs when the
  // warm-up rule is off, since no rows are collected then, so switching the rule on starts from a
  // clean bullpen.
  if (count == 0 || count > kMostWarming) {
    ClearBullpenStatus();
    t.SetVisible("BullpenPicture", false);
  } else {
    // A box the user has closed stays closed, although its rows and size are kept up to date.
    t.SetVisible("BullpenPicture", !d.BullpenBoxClosed && warmUps);
  }
}

void PlaceTurnIndicator() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const char* light = "ControlShape";
  const TwipsRect pbp = t.Get("PbpPicture").Rect;
  const TwipsRect rect = t.Get(light).Rect;
  // Flush with the right edge of the play-by-play picture, one and a half label heights down. It
  // is moved even when it is about to be hidden.
  t.Move(light, pbp.Width - rect.Width, 1.5 * t.Get("PBPLabel(1)").Rect.Height);
  // Side 0 means neither side is played from here over the internet, so there is no turn to show.
  if (g.LocalInternetSide == 0) {
    t.SetVisible(light, false);
    return;
  }
  // Green takes both conditions: the local side has the call and the command button is enabled.
  // While the button is disabled the light stays red even on the local side's turn.
  const bool ours = g.LocalInternetSide == g.Turns.SideToCall && t.Get("Command2(1)").Enabled;
  t.SetColors(light, t.Get(light).Fore, ours ? 0x00FF00 : kRed);
  t.SetVisible(light, true);
}

void PlaceBullpenBox() {
  ScreenTable& t = GameScreen();
  const TwipsRect park = t.Get("ParkImage").Rect;
  const TwipsRect box = t.Get("BullpenPicture").Rect;
  // Centred on the park by half the spare width: a park at 100 that is 10000 wide and a box of
  // 3000 give 100 + 3500 = 3600. The height follows the window, so a window 8000 high puts the box
  // at 880.
  t.Move("BullpenPicture", park.Left + (park.Width - box.Width) / 2, 0.11 * Screen().WindowHeight);
  t.Raise("BullpenPicture");
}

void PlaceTeamLogos() {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const game::GameCounts& c = game::Game().Counts;
  // Beside the board on show: the small one stands where the large would.
  const TwipsRect board = t.Get(prefs.ScoreboardChoice == 1 ? "SmallScorePicture" : "ScorePicture").Rect;
  const TwipsRect park = t.Get("ParkImage").Rect;
  // Logos are squares as high as the board, rounded down to a whole number.
  const double size = std::floor(board.Height);
  const bool full = prefs.DiamondSize == 1;
  const double top = full ? board.Top : 0;
  // The default places: one logo ends where the board begins and the other starts where it ends.
  // The full-size diamond may override them below.
  TwipsRect logo1{board.Left - size, top, size, size};
  TwipsRect logo2{board.Right(), top, size, size};
  if (full) {
    const int batterBox = prefs.BatterStatisticsDisplayChoice;
    const int pitcherBox = prefs.PitcherStatisticsDisplayChoice;
    // Moves one side's logo to the level of its player photo and, when the photo is visible, clear
    // of it. Side 1 works from the left edge and side 2 from the right.
    const auto corner = [&](int side, const char* photo) {
      const ControlEntry& image = t.Get(photo);
      TwipsRect& logo = side == 1 ? logo1 : logo2;
      logo.Top = image.Rect.Top;
      if (side == 1) {
        logo.Left = image.Visible ? image.Rect.Width + 20 : 1;
      } else {
        logo.Left = park.Width - size - 1 - (image.Visible ? image.Rect.Width - 20 : 0);
      }
    };
    if (batterBox == 2 && ValidSide(c.BattingSide)) corner(c.BattingSide, "ExtraBatterImage");
    if (pitcherBox == 2 && ValidSide(c.FieldingSide)) corner(c.FieldingSide, "ExtraPitcherImage");
    // Overrides the corners and puts both logos 10 under the board. A corner place therefore
    // survives only when one box setting is 2 and the other is 1; with both at 2, or one at 2 and
    // the other at 0, the logos end up here.
    if ((batterBox == 2 && pitcherBox != 1) || (pitcherBox == 2 && batterBox != 1)) {
      logo1 = {board.Left, board.Bottom() + 10, size, size};
      logo2 = {board.Right() - size, board.Bottom() + 10, size, size};
    }
  }
  // Rounded last, so it applies to whichever of the placements won.
  for (TwipsRect* logo : {&logo1, &logo2}) {
    logo->Left = std::round(logo->Left);
    logo->Top = std::round(logo->Top);
  }
  t.SetRect("TeamImage(1)", logo1);
  t.SetRect("TeamImage(2)", logo2);
}

void AnnouncePinchRunner() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const game::GameCounts& c = g.Counts;
  const bool occupied = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // Stops before any player is marked as announced, so a runner who enters while the narrator is
  // off can still be announced once it is on.
  if (g.PlayWithoutScreen || prefs.NarratorOn != 1 || prefs.NarratorPinchRunner == 0 || !occupied) return;
  const int side = c.BattingSide;
  if (!ValidSide(side)) return;
  DrawingState& d = Drawing();
  constexpr const char* kBases[] = {"", "1st", "2nd", "3rd"};
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    if (c.BattingOrderPosition(side, spot) != 12 || slot < 1 || slot > store::kRosterSlots) continue;
    if (d.PinchRunnerAnnounced(side, slot)) continue;
    // Set before the bases are searched, so repeated refreshes don't speak his name again; it is
    // set even if he is found on no base.
    d.PinchRunnerAnnounced(side, slot) = true;
    for (int base = 1; base <= 3; ++base) {
      if (c.RunnerOnBase[base] != slot) continue;
      // A slot found at RunnerOnBase[2] gives the last name followed by " is the new runner at
      // 2nd"; the empty first entry of kBases lets the base number serve as the index.
      d.NarratorQueuedText = store::Sides().SidePlayers(side, slot).LastName.Str() + " is the new runner at " + kBases[base];
      SpeakQueued();
    }
  }
}

void PlaceBallInHand() {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  const TwipsRect shape = t.Get("DlabShape(1)").Rect;
  const double ball = t.Get("Ball").Rect.Width;
  const int pitcher = ValidSide(c.FieldingSide) ? c.Fielders(c.FieldingSide, 1) : 0;
  // An unknown pitcher counts as right-handed.
  const bool left = pitcher >= 1 && pitcher <= store::kRosterSlots &&
                    store::Sides().SidePlayers(c.FieldingSide, pitcher).Throws.Str() == "L";
  const double top = shape.Top + 0.95 * shape.Height;
  // A left-hander's ball lies inside the right edge of the shape, a right-hander's at the left
  // edge.
  double x = left ? shape.Right() - ball : shape.Left;
  if (store::Setup().FieldersLabelLastName == 1) {
    // With last-name labels the ball moves inward. For a shape at 1000 that is 500 wide and a ball
    // of 100, the left-hander's goes from 1400 to 1300 and the right-hander's from 1000 to 1200.
    x = left ? shape.Left + 0.8 * shape.Width - ball : shape.Left + 0.2 * shape.Width + ball;
  }
  // A shape at the very top has not been laid out yet, so the ball keeps its old place, though it
  // is still coloured and shown.
  if (top > 10) t.Move("Ball", x, top);
  t.SetColors("Ball", kNoColor, kWhite);
  t.SetVisible("Ball", true);
  t.SetVisible("BlackBall", false);
}

void DrawWeatherIcon() {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.GameDisplayOptionCurrentWeather != 1) {
    t.SetVisible("WeatherImage", false);
    t.SetVisible("WindLabel", false);
    return;
  }
  const bool small = prefs.ScoreboardChoice == 1;
  const TwipsRect board = t.Get(small ? "SmallScorePicture" : "ScorePicture").Rect;
  const double icon = (small ? 0.45 : 0.55) * board.Height;
  double left = board.Right() + 0.05 * icon;
  // The icon moves right past the logo and the uniform picture, but only past those on show, so
  // their visibility must be settled before this runs.
  if (t.Get("TeamImage(2)").Visible) left += t.Get("TeamImage(2)").Rect.Width;
  if (t.Get("HiddenUniformImage(2)").Visible) left += t.Get("HiddenUniformImage(2)").Rect.Width;
  t.SetRect("WeatherImage", {left, board.Top, icon, icon});
  const game::GameWeather& w = game::Game().Weather;
  t.SetPicture("WeatherImage", WeatherPictureFile(w.WeatherLevel));
  t.SetVisible("WeatherImage", true);
  t.SetCaption("WindLabel", WindCaption(w.WindSpeed, game::Text(w.Wind), w.Precipitation.View()));
  // Fills what the icon leaves of the board's height: a small board 1000 high has an icon of 450
  // and a wind label 530 high, starting 470 down.
  t.SetRect("WindLabel", {left, board.Top + icon + 20, icon, board.Height - icon - 20});
  t.SetVisible("WindLabel", true);
}

}  // namespace zephra::gamescreen
