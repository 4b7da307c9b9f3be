/*
 * Writes the fielding team's texts, colours and font to the nine fielder labels and settles which
 * frames, names and photo icons show. DisplayFielders fills the captions in one loop, then handles
 * borders, photos and visibility in a second. It hands side and position to the photo loader
 * through the shared cursors and reads the outcome back from PhotoShown. Frame rectangles are read
 * here and not set, so DisplayBallpark has to have placed the labels before.
 */
#include <cmath>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/field/label_outline.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The nine fielders' labels in the fielding team's colours and font, and
// their photo icons above (the catcher's below) their name frames.
namespace zephra::gamescreen {

namespace {

// The blank at index 0 lets position numbers 1 to 9 index directly.
constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

std::string FirstTrimmed(const std::string& text, std::size_t count) {
  return std::string(platform::RightTrimmed(std::string_view(text).substr(0, count)));
}

// Puts the space only between parts, so a label whose first parts are switched off does not begin
// with one.
void Join(std::string& text, const std::string& part) {
  if (!text.empty()) text += ' ';
  text += part;
}

struct FielderText {
  std::string Label;   // the name label's text, before trimming
  std::string Number;  // the number box's text
  std::string Tip;
};

FielderText BuildText(int side, int slot, int p) {
  const store::SetupRecord& prefs = store::Setup();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const game::GameState& g = game::Game();
  const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  const bool hurt = g.Players.PlayingHurt(side, slot) == 1;
  // Playing hurt cuts the range to three quarters, and the shown value rounds down: 9 becomes 6.75
  // and shows as 6.
  const double h = hurt ? 0.75 : 1;
  const int range = store::FieldingTables().FieldingValues(side, slot)[p];
  const int shownRange = static_cast<int>(std::floor(h * range));
  const std::string name12 = FirstTrimmed(player.ShortName.Str(), 12);
  const bool uniform = prefs.FieldersLabelUniformNumber != 0 && player.Uniform < 100;
  FielderText out;
  std::string& t = out.Label;
  if (prefs.FieldersLabelPosition != 0) Join(t, kPositionNames[p]);
  if (prefs.FieldersLabelLastName != 0) {
    // A short name with eleven letters before its comma would be cut to a text ending in that
    // comma, so the last name is used in its place.
    Join(t, name12.ends_with(",") ? FirstTrimmed(player.LastName.Str(), 12) : name12);
  }
  // With HideRealStats on, this block is skipped, so the pitcher's label takes the same form as
  // the others and no uniform number is put in front.
  if (rules.HideRealStats == 0) {
    if (prefs.FieldersLabelFieldingRange != 0) Join(t, std::to_string(shownRange));
    if (prefs.FieldersLabelFieldingPct != 0) {
      Join(t, store::FormatNumber(store::FieldingTables().FieldingPctByPosition(side, slot)[p], "#.000"));
    }
    if (prefs.FieldersLabelThrowingArm != 0 && (p == 2 || p >= 7)) {
      Join(t, "a" + std::to_string(p == 2 ? player.CatcherArm : player.OutfieldArm));
    }
    if (hurt) Join(t, "Inj");
    if (uniform) t = std::to_string(player.Uniform) + " " + t;
    if (p == 1) {
      // Starts the pitcher's label afresh and drops what was joined above, which is why the injury
      // mark and the uniform number are added a second time below.
      t = "(" + player.Throws.Str() + ") " + name12;
      if (prefs.FieldersLabelFieldingRange != 0) Join(t, std::to_string(shownRange));
      if (prefs.FieldersLabelFieldingPct != 0) {
        const store::FieldingStatLine& line = player.Fielding(1, 1);
        const int chances = line.PO + line.A;
        // With 50 putouts and assists and 2 errors this is 50 / 52, about 0.962; the minimum of 1
        // avoids dividing by zero for a pitcher without chances.
        Join(t, store::FormatNumber(static_cast<double>(chances) / std::max(1, chances + line.E), "#.000"));
      }
      if (rules.ShowStealSuccess == 0) Join(t, "H" + std::to_string(player.HoldRunners));
      if (hurt) Join(t, "Inj");
      if (uniform) t = std::to_string(player.Uniform) + " " + t;
    }
  }
  // With none of these four parts chosen, the bare position number replaces the whole text, the
  // pitcher's included, even if a position name or uniform number was already in it.
  if (prefs.FieldersLabelLastName == 0 && prefs.FieldersLabelFieldingRange == 0 && prefs.FieldersLabelThrowingArm == 0 &&
      prefs.FieldersLabelFieldingPct == 0) {
    t = std::to_string(p);
  }
  // Style 0 puts the full text into the number box; the other styles keep it to the uniform number
  // or the range.
  if (prefs.FielderLabelStyle == 0) {
    out.Number = std::string(platform::Trimmed(t)) + " ";
  } else if (prefs.FielderLabelOption == 1 && player.Uniform < 100) {
    out.Number = std::to_string(player.Uniform);
  } else {
    // Rounds to the nearest whole number, unlike shownRange: a hurt fielder with range 9 gets 7
    // here and 6 in the tip.
    out.Number = std::to_string(static_cast<int>(std::floor(0.5 + h * range)));
  }
  out.Tip = player.ShortName.Str() + " " + std::to_string(shownRange);
  if (hurt) out.Tip += " Playing at reduce effectiveness! ";
  return out;
}

void ShowPitcherCount(bool pitcher) {
  if (!pitcher) return;
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  if (store::League().LeagueRules.HideRealStats != 0) {
    t.SetVisible("ExtraPitcherLabel", false);
    return;
  }
  // Outside pitch-by-pitch mode the caption is emptied, so an earlier count does not linger.
  t.SetCaption("ExtraPitcherLabel", g.PitchByPitchMode == 1
                                        ? std::to_string(g.Counts.Balls) + "-" + std::to_string(g.Counts.Strikes)
                                        : std::string());
}

// The photo icon against the name frame: above it, the catcher's below.
void PlaceIcon(int p) {
  ScreenTable& t = GameScreen();
  const std::string icon = Item("FielderImage", p);
  const TwipsRect frame = t.Get(Item("DlabShape", p)).Rect;
  const TwipsRect park = t.Get("ParkImage").Rect;
  const TwipsRect rect = t.Get(icon).Rect;
  // Centres the icon on the frame: a frame at 1000 that is 2000 wide and an icon 520 wide give
  // 1740.
  const double left = frame.Left + (frame.Width - rect.Width) / 2;
  double top = frame.Top - rect.Height;
  if (p == 2) {
    top = frame.Bottom();
    // Keeps the catcher's icon at least 5 twips above the picture's lower edge, even if it then
    // overlaps the frame.
    if (top + rect.Height > park.Bottom() - 5) top = park.Bottom() - 5 - rect.Height;
  }
  t.Move(icon, left, top);
}

}  // namespace

void DisplayFielders() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayWithoutScreen || g.ZoomTarget.View() != "N") return;
  // Before the first batter of the game, while either side has nobody at position 1, the labels
  // are left as they are.
  if (c.Inning == 1 && c.BattingSide == 1 && c.BattingSpot[1] <= 1 && (c.Fielders(1, 1) == 0 || c.Fielders(2, 1) == 0)) {
    return;
  }
  const int side = c.FieldingSide;
  if (side != 1 && side != 2) return;
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  store::Cursors& cursor = store::Cursor();
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return;
  cursor.CurrentTeam = team;
  cursor.CurrentSide = side;
  cursor.StatSet = 1;
  // Before the game is under way the labels start hidden, and the second loop then shows a frame
  // and name only where a photo was loaded.
  if (!g.GameUnderWay) {
    for (int p = 1; p <= 9; ++p) {
      for (const char* name : {"DlabPicture", "Dlab", "Dlab2", "DlabShape"}) t.SetVisible(Item(name, p), false);
    }
  }
  const store::TeamRecord& club = store::Teams(team);
  const std::string font = store::Managers(team).TeamFont.Str();
  const std::int32_t fore = side == 2 ? club.HomeForeColor : club.RoadForeColor;
  const std::int32_t back = side == 2 ? club.HomeBackColor : club.RoadBackColor;
  for (int p = 1; p <= 9; ++p) {
    const int slot = c.Fielders(side, p);
    cursor.PlayerSlot = slot;
    FielderText text;
    // An empty or out-of-range slot leaves the text blank, and the captions are still written,
    // which clears the previous fielder's.
    if (slot >= 1 && slot <= store::kRosterSlots) {
      text = BuildText(side, slot, p);
      ShowPitcherCount(p == 1);
    }
    t.SetCaption(Item("Dlab2", p), std::string(platform::Trimmed(text.Label)));
    t.SetCaption(Item("Dlab", p), text.Number);
    t.SetToolTip(Item("Dlab", p), text.Tip);
    for (const char* name : {"Dlab", "Dlab2"}) t.SetFontName(Item(name, p), font);
    t.SetColors(Item("Dlab", p), fore, back);
    t.SetColors(Item("DlabPicture", p), fore, back);
  }
  DrawingState& d = Drawing();
  for (int p = 1; p <= 9; ++p) {
    const std::string frame = Item("DlabShape", p);
    const std::string name = Item("Dlab2", p);
    const std::string icon = Item("FielderImage", p);
    // A frame's fore colour is its border.
    std::int32_t border = side == 1 ? fore : store::Managers(team).ThirdColor;
    // Border style 3 gives the border the frame's own back colour, so it does not stand out.
    if (prefs.PlayerBorderStyleChoice == 3) border = back;
    t.SetColors(frame, border, back);
    t.SetColors(name, fore, NameLabelBack(back));
    // Cleared for each fielder, so that one whose loader is not called does not inherit the result
    // of the one before.
    d.PhotoShown = false;
    const bool choice = p == 1 ? prefs.PlayerPhotoPitcher == 1 : prefs.PlayerPhotoFielders == 1;
    // The photo is also loaded for chalkboard sizes 2 and 3; whether the icon shows still depends
    // on choice below.
    if (prefs.ChalkboardSize == 2 || prefs.ChalkboardSize == 3 || prefs.PlayerPhotoFielders == 1 ||
        (p == 1 && prefs.PlayerPhotoPitcher == 1)) {
      cursor.LoopIndex = p;
      LoadFielderPhoto();
    }
    if (p == 1) {
      // The fatigue label keeps its left and follows the pitcher's frame, 200 twips below it.
      const TwipsRect shape = t.Get(frame).Rect;
      t.Move("FatigueLabel", t.Get("FatigueLabel").Rect.Left, shape.Bottom() + 200);
    }
    PlaceIcon(p);
    // Each icon follows its own player's photo: the pitcher's is settled
    // here, not again after the right fielder's photo has loaded.
    if (!d.PhotoShown) {
      t.SetVisible(icon, prefs.PlayerPhotosOn == 1 && choice);
      if (g.GameUnderWay) {
        t.SetVisible(frame, true);
        t.SetVisible(name, true);
      }
    } else {
      t.SetVisible(frame, true);
      t.SetVisible(name, true);
      t.SetVisible(icon, choice);
    }
    t.SetVisible(Item("DlabPicture", p), false);
    // The number label lies in its box.
    t.SetVisible(Item("Dlab", p), false);
    // Comes last so that it overrides both branches above: an unfilled position shows no icon.
    if (c.Fielders(side, p) == 0) t.SetVisible(icon, false);
  }
}

}  // namespace zephra::gamescreen
