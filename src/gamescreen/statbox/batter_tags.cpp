/*
 * Draws what the screen tells of the batter outside his stat box: his line, the name tag at the
 * plate, the news note, the bunt ratings, the panel of his day and the on-deck tag.
 * DisplayBatterBox calls DrawBatterLine, DrawPlateTags and DrawBatterNotes in that order, and
 * later steps build on earlier ones. The day panel copies the batter line's text, colours and
 * place, while the ratings and the on-deck tag follow the BatterBoxSide that DrawPlateTags chose.
 * Labels keep their state between batters, so they are cleared or hidden before being filled
 * again.
 */
#include "gamescreen/statbox/batter_tags.h"

#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/field/label_outline.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/box_frame.h"
#include "gamescreen/statbox/box_lines.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/statbox/stat_boxes.h"
#include "store/state/cursors.h"
#include "store/basics/display_random.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kBatterLine = "BatterLabel2011";

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

int Team(int side) { return store::Sides().SideTeam[side]; }

// Gives 0 when the batting spot is outside the lineup, which matches neither of the positions, 1
// and 11, that callers test for.
int PositionAtBat() {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  return spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrderPosition(c.BattingSide, spot) : 0;
}

// A playoff average: three decimals, "1.000" from one, " .000" for none.
std::string PlayoffAverageText(const store::BattingCounts& c) {
  // Without an AB the average is 0, which also avoids dividing by zero. Two for eight gives "
  // .250", whose blank makes it as wide as "1.000".
  const double average = c.AB > 0 ? store::ShownValue(static_cast<double>(c.H) / c.AB, 3) : 0;
  if (average >= 1) return "1.000";
  if (average == 0) return " .000";
  return " " + store::FormatNumber(average, ".000");
}

void DrawPinchHittingLine(int side, int slot) {
  ScreenTable& t = GameScreen();
  const char* label = "PinchHittingLabel";
  // Hidden before the tests, so each early return leaves no line from the previous batter.
  t.SetVisible(label, false);
  if (!LoadedPlayer(side, slot) || PositionAtBat() != 11) return;
  const store::BattingStatLine& pinch = Player(side, slot).BattingPinch;
  // AB is the divisor below, so the line needs at least one.
  if (pinch.AB < 1) return;
  std::string text = "Pinch Hitting  " + store::FormatNumber(static_cast<double>(pinch.H) / pinch.AB, "#.000");
  if (pinch.HR > 0) text += " " + Signed(pinch.HR) + " HR";
  if (pinch.RBI > 0) text += " " + Signed(pinch.RBI) + " Rbi";
  // Place, colours and font size come from the batter line, which is why DrawBatterLine calls this
  // last, after colouring its own label.
  const ControlEntry& line = t.Get(kBatterLine);
  t.SetCaption(label, text);
  t.SetAlign(label, TextAlign::Centre);
  t.SetColors(label, line.Fore, line.Back);
  t.SetFontSize(label, line.FontSize);
  // The label sits directly above the batter line: with that line's top at 1000 and a height of
  // 300, it starts at 700.
  t.SetRect(label, {line.Rect.Left, line.Rect.Top - line.Rect.Height, line.Rect.Width, line.Rect.Height});
  t.Raise(label);
  t.SetVisible(label, true);
}

// The runners on base and whether the bases are loaded.
int RunnersOn() {
  const game::GameCounts& c = game::Game().Counts;
  int count = 0;
  for (int base = 1; base <= 3; ++base) count += c.RunnerOnBase[base] != 0 ? 1 : 0;
  return count;
}

void DrawNote(int side, int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  NoteFacts f;
  if (LoadedPlayer(side, slot)) {
    const store::PlayerRecord& p = Player(side, slot);
    // Set 2 supplies the season's figures and set 3 those of this game, here and in BattingExtra
    // below. With no player loaded the facts keep their defaults.
    const store::BattingCounts season = BattingBothHands(side, slot, 2);
    const store::BattingCounts today = BattingBothHands(side, slot, 3);
    f.Name = p.ShortName.Str();
    f.SeasonHomeRuns = season.HR;
    f.SeasonRunsBattedIn = season.RBI;
    f.SeasonHits = season.H;
    f.StrikeoutsToday = today.K;
    f.StealsToday = p.BattingExtra[3].SB;
    f.RunsBattedInToday = today.RBI;
    f.HitsToday = today.H;
    f.HomeRunsToday = today.HR;
    f.HittingStreak = p.BattingExtra[2].HitStreak;
    f.GrandSlams = p.BattingExtra[2].GrandSlams;
    f.GameWinningRunsBattedIn = p.GameWinningRBI;
  }
  const int runner = c.RunnerOnBase[1];
  // First base taken and second empty is the whole test; a runner on third does not change it.
  f.RunnerOnFirstOnly = runner != 0 && c.RunnerOnBase[2] == 0;
  if (f.RunnerOnFirstOnly && LoadedPlayer(side, runner)) {
    f.RunnerName = Player(side, runner).ShortName.Str();
    f.RunnerSeasonSteals = Player(side, runner).BattingExtra[2].SB;
  }
  f.RunnersOn = RunnersOn();
  f.BasesLoaded = f.RunnersOn == 3;
  f.HomeBatting = c.BattingSide == 2;
  f.Inning = c.Inning;
  f.BattingRuns = c.TeamRuns[c.BattingSide];
  f.FieldingRuns = c.TeamRuns[c.FieldingSide];
  const std::string note = SituationalNote(f, store::DisplayRandomInt);
  // Nothing needs clearing here, because DrawPlateTags has already emptied and hidden the label.
  if (note.empty()) return;
  const char* label = "NewsLabel";
  t.SetCaption(label, " " + note + " ");
  FitToText(label);
  t.SetVisible(label, true);
  t.Raise(label);
  // A pitcher at bat has his own label, shown by DrawPlateTags, so the note gives way to it.
  if (PositionAtBat() == 1) t.SetVisible(label, false);
  // The announcement of a new pitcher also takes precedence, over the note and the extra-inning
  // label alike.
  if (t.Get("NewPitcherLabel").Visible) {
    t.SetVisible(label, false);
    t.SetVisible("ExtraInningOutLabel", false);
  }
}

void DrawRatings(int side, int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const char* label = "ExtraBatterLabel";
  if (!LoadedPlayer(side, slot)) {
    // The caption is emptied as well as hidden, so no earlier batter's ratings stay in the label.
    t.SetCaption(label, "");
    t.SetVisible(label, false);
    return;
  }
  const store::PlayerRecord& p = Player(side, slot);
  std::string text;
  if (RunnersOn() > 0) {
    // With two out a sacrifice is pointless, so the bunt-for-a-hit rating is used instead. Bunt
    // ratings are stored plus 100, so 142 shows as 42, while the hit-and-run figure is shown as
    // stored.
    const int bunt = (g.Counts.Outs == 2 ? p.BuntHit : p.BuntSac) - 100;
    text = " Bunt:" + std::to_string(bunt) + "  H/R:" + std::to_string(p.HitAndRun);
  } else {
    text = " Bunt:" + std::to_string(p.BuntHit - 100);
  }
  t.SetCaption(label, text + " ");
  t.SetFontSize(label, 9);
  // The label is fitted before it is measured, because the placement left of the box needs its
  // final width.
  FitToText(label);
  const int box = Drawing().BatterBoxSide;
  const TwipsRect shape = t.Get(Item("BatterLabelShape", box)).Rect;
  const TwipsRect rect = t.Get(label).Rect;
  const int location = store::Setup().BuntLocationChoice;
  // Choice 1 puts the ratings beside the tag, on the outer side of the box in use. For box 2, a
  // shape at 2000 and a label 900 wide give a left edge of 1080.
  if (location == 1) {
    if (box == 1) {
      t.SetAlign(label, TextAlign::Left);
      t.Move(label, shape.Right() + 20, shape.Top + 20);
    } else {
      t.SetAlign(label, TextAlign::Right);
      t.Move(label, shape.Left - 20 - rect.Width, shape.Top + 20);
    }
  } else if (location == 2) {
    t.SetAlign(label, TextAlign::Left);
    t.Move(label, shape.Left, shape.Bottom());
  }
  // The label is filled and placed even while hidden; it appears only during a game and with a
  // location other than 0.
  t.SetVisible(label, g.GameUnderWay && location != 0);
}

void DrawBatterDay(int side, int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const char* panel = "BatterDayPicture";
  const char* header = "BatterDayHeader";
  // Each redraw of the batter closes the panel; ShowBatterDay opens it again once the lines are
  // new.
  t.SetVisible(panel, false);
  // All lines are emptied first, since this batter may have fewer plays than the one before.
  for (int i = 1; i <= kBatterDayLines; ++i) {
    t.SetCaption(Item("BatterDayLabel", i), "");
    t.SetVisible(Item("BatterDayLabel", i), false);
  }
  const std::string lastName = LoadedPlayer(side, slot) ? Player(side, slot).LastName.Str() : std::string();
  std::vector<LogLine> log;
  // The log counts from 1, and the second limit keeps the loop within its capacity even if the
  // count has run past it.
  for (int i = 1; i <= g.Play.PitchLogCount && i <= game::kPitchLogCapacity; ++i) {
    const game::PitchLogEntry& entry = g.Play.PitchLog[i];
    // Slot numbers repeat between the two sides, so slot and side must both match.
    if (entry.BatterSlot != slot || entry.BattingSide != side) continue;
    const std::string text(entry.Description.Raw());
    if (IsBatterLogText(text, lastName)) log.push_back({entry.Inning, text});
  }
  const ControlEntry& line = t.Get(kBatterLine);
  const double width = line.Rect.Width;
  const double headerWidth = width > 300 ? width - 240 : width;
  const double lineHeight = line.Rect.Height;
  t.SetRect(header, {55, 0, headerWidth, lineHeight});
  t.SetCaption(header, line.Caption);
  t.SetColors(header, line.Fore, line.Back);
  // The play lines stack below the header, so the running bottom starts at one line height.
  double bottom = lineHeight;
  const std::vector<std::string> lines = BatterDayLines(log, lastName);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string label = Item("BatterDayLabel", static_cast<int>(i) + 1);
    t.SetRect(label, {55, bottom, headerWidth, lineHeight});
    t.SetCaption(label, lines[i]);
    t.SetVisible(label, true);
    bottom += lineHeight;
  }
  const double height = bottom + 250;
  t.SetRect(panel, {line.Rect.Left, line.Rect.Top - 20 - height, width, height});
}

// Where the park puts the on-deck circle beside a stat box, the tag moves
// off the box to the side it mostly stands on, so the box's last column
// stays readable. The gap is four pixels past the tenth of its width by
// which a window may widen a tag to fit its text on either side.
void KeepClearOfStatBoxes(ScreenTable& t, const std::string& tag) {
  for (const char* box : {"PlayerStatBoxPicture(0)", "PlayerStatBoxPicture(1)"}) {
    const ControlEntry& statBox = t.Get(box);
    const TwipsRect b = statBox.Rect;
    // The tag is measured again for each box, as the first one may have moved it.
    const TwipsRect r = t.Get(tag).Rect;
    // A tag 1200 wide gets a gap of 180.
    const double gap = 60 + r.Width / 10;
    // The gap widens the test only sideways; above and below, the tag must really overlap the box.
    const bool over = r.Left < b.Right() + gap && r.Right() + gap > b.Left && r.Top < b.Bottom() && r.Bottom() > b.Top;
    if (!statBox.Visible || !over) continue;
    const bool rightOfCentre = r.Left + r.Width / 2 > b.Left + b.Width / 2;
    // With a box from 1000 to 3000, a tag 1200 wide at 2500 has its centre at 3100, right of 2000,
    // so it moves to 3180. Its height on the screen stays.
    t.Move(tag, rightOfCentre ? b.Right() + gap : b.Left - gap - r.Width, r.Top);
  }
}

void DrawOnDeck(int side) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  // Tags 3 and 4 belong to the two sides on deck. The fielding side's is hidden so that it does
  // not stay behind when the sides change.
  for (const std::string& name :
       {Item("BatterLabel2", 0), Item("BatterLabelShape", 0), Item("BatterLabel2", c.FieldingSide + 2),
        Item("BatterLabelShape", c.FieldingSide + 2)}) {
    t.SetVisible(name, false);
  }
  const std::string tag = Item("BatterLabel2", side + 2);
  const std::string shape = Item("BatterLabelShape", side + 2);
  if (store::Setup().GameDisplayOptionOnDeckHitter == 0) {
    t.SetVisible(tag, false);
    t.SetVisible(shape, false);
    return;
  }
  const int box = Drawing().BatterBoxSide;
  const ControlEntry& inUse = t.Get(Item("BatterLabel2", box));
  const ControlEntry& shapeInUse = t.Get(Item("BatterLabelShape", box));
  const int spot = c.BattingSpot[side];
  // The ninth spot is followed by the first, and a spot outside the order also leads to 1.
  const int next = spot >= 9 || spot < 1 ? 1 : spot + 1;
  const int slot = c.BattingOrder(side, next);
  const std::string name = LoadedPlayer(side, slot) ? Player(side, slot).LastName.Str() : std::string();
  const std::string bats = LoadedPlayer(side, slot) ? Player(side, slot).Bats.Str() : std::string();
  t.SetCaption(tag, " " + bats + " " + name + " ");
  t.SetFontSize(tag, inUse.FontSize);
  t.SetFontBold(tag, inUse.Bold);
  t.SetColors(tag, inUse.Fore, inUse.Back);
  t.SetAlign(tag, TextAlign::Centre);
  // The corner is remembered before fitting and restored after it, so a longer or shorter name
  // does not shift the tag.
  const TwipsRect placed = t.Get(tag).Rect;
  FitToText(tag);
  // Only the width follows the text; the height is that of the tag at the plate, so the two match.
  t.Resize(tag, t.Get(tag).Rect.Width, inUse.Rect.Height);
  t.Move(tag, placed.Left, placed.Top);
  // The tag must reach its final place here, because the shape behind it copies its rectangle
  // below.
  KeepClearOfStatBoxes(t, tag);
  t.SetColors(shape, shapeInUse.Fore, shapeInUse.Back);
  t.SetBorder(shape, shapeInUse.Border);
  t.SetBorderColor(shape, shapeInUse.BorderColor);
  t.Raise(tag);
  const TwipsRect rect = t.Get(tag).Rect;
  t.SetRect(shape, {rect.Left, rect.Top, rect.Width, t.Get("BatterLabel2(1)").Rect.Height});
  t.SetVisible(tag, true);
  t.SetVisible(shape, true);
}

}  // namespace

void DrawBatterLine(int slot) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  store::Cursors& cursor = store::Cursor();
  // CalcBattingLine takes no arguments: side, slot and statistic set are left in the cursor, and
  // its texts are read back from StatLines.
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  // The playoff test comes first, so a playoff game uses set 3 whatever its game type; an
  // exhibition uses 1 and other games 2.
  const int statSet = g.PlayoffGame ? 3 : g.GameType == store::GameKind::Exhibition ? 1 : 2;
  cursor.StatSet = statSet;
  store::CalcBattingLine();
  // Twelve blanks push the text clear of a play-call box on the left.
  std::string text = PlayCallBoxOnLeft() ? std::string(12, ' ') : std::string();
  if (LoadedPlayer(side, slot)) {
    const store::PlayerRecord& p = Player(side, slot);
    std::string average = store::StatLines().AverageTexts[3];
    store::BattingCounts counts = BattingBothHands(side, slot, statSet);
    // Playoff figures replace both the counts and the average, and the average is written back so
    // that later readers of the shared results find the same text.
    if (g.PlayoffGame) {
      counts = PlayoffBattingBothHands(side, slot);
      average = PlayoffAverageText(counts);
      store::StatLines().AverageTexts[3] = average;
    }
    text += "  " + p.FirstName.Str() + " " + p.LastName.Str() + " " +
            std::string(PositionAbbreviation(PositionAtBat())) + " " + average + " " + Signed(counts.HR) + " HR  " +
            Signed(counts.RBI) + " Rbi";
  }
  // With no player loaded the caption holds at most the leading blanks, but the line is still
  // coloured and shown.
  t.SetCaption(kBatterLine, text);
  const ControlEntry& header = t.Get(Item("TeamHeader", side));
  t.SetColors(kBatterLine, header.Fore, header.Back);
  t.SetVisible(kBatterLine, true);
  DrawPinchHittingLine(side, slot);
}

void DrawPlateTags(int slot) {
  ScreenTable& t = GameScreen();
  DrawingState& d = Drawing();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int team = Team(side);
  const bool batter = LoadedPlayer(side, slot);
  if (store::IsTeamNumber(team)) {
    const std::string font = store::Managers(team).TeamFont.Str();
    for (int i = 1; i <= 2; ++i) {
      t.SetFontName(Item("BatterLabel", i), font);
      t.SetFontName(Item("BatterLabel2", i), font);
    }
  }
  // Both sides of the plate are cleared, because the next batter may stand on the other one.
  for (int i = 1; i <= 2; ++i) {
    t.SetCaption(Item("BatterLabel", i), "");
    for (const char* name : {"BatterLabel2", "BatterLabelShape", "BatterImage"}) t.SetVisible(Item(name, i), false);
  }
  t.SetVisible("NewsLabel", false);
  t.SetCaption("NewsLabel", "");

  // Box 2 is the default and remains when no batter is loaded.
  d.BatterBoxSide = 2;
  if (batter) {
    const std::string bats = Player(side, slot).Bats.Str();
    const int pitcher = c.Fielders(c.FieldingSide, 1);
    const bool lefty = LoadedPlayer(c.FieldingSide, pitcher) && Player(c.FieldingSide, pitcher).Throws.Str() == "L";
    // L takes box 1 and R box 2. Others stand opposite the pitcher's hand: box 2 against a
    // left-hander, box 1 otherwise, including when no pitcher is loaded.
    d.BatterBoxSide = bats == "L" ? 1 : bats == "R" ? 2 : (lefty ? 2 : 1);
  }
  const int box = d.BatterBoxSide;
  std::int32_t fore = kBlack;
  std::int32_t back = kWhite;
  std::int32_t border = kBlack;
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& club = store::Teams(team);
    // Side 1 wears its road colours and side 2 its home colours; only the home border comes from
    // the manager record.
    fore = side == 1 ? club.RoadForeColor : club.HomeForeColor;
    back = side == 1 ? club.RoadBackColor : club.HomeBackColor;
    border = side == 1 ? club.RoadForeColor : store::Managers(team).ThirdColor;
  }
  for (const std::string& framed : {Item("BatterLabelShape", 1), Item("BatterLabelShape", 2),
                                     Item("BatterLabelShape", 0), Item("BatterLabelShape", side + 2)}) {
    t.SetBorder(framed, true);
    t.SetBorderColor(framed, border);
  }
  const std::string tag = Item("BatterLabel2", box);
  const std::string shape = Item("BatterLabelShape", box);
  t.SetColors(Item("BatterLabel", box), fore, back);
  t.SetColors(Item("BatterLabelPicture", box), fore, back);
  // Both tags are coloured, but only the one in use is bold, which DrawOnDeck then copies.
  for (int i = 1; i <= 2; ++i) {
    t.SetColors(Item("BatterLabel2", i), fore, NameLabelBack(back));
    t.SetFontBold(Item("BatterLabel2", i), i == box);
    t.SetColors(Item("BatterLabelShape", i), kNoColor, back);
  }

  std::string text = "Select Batter!";
  if (batter) {
    text = Player(side, slot).ShortName.Str();
    const store::BattingCounts today = BattingToday(side, slot);
    // An H of 2 and an AB of 3 add " 2 for 3"; with an AB of 0 the name stands alone.
    if (today.AB >= 1) text += " " + std::to_string(today.H) + " for " + std::to_string(today.AB);
  }
  t.SetCaption(tag, "  " + text);
  t.SetCaption(Item("BatterLabel", box), "  " + text);
  t.SetVisible(Item("BatterLabel", box), false);
  // Fitting to the text may change the height, so it is saved here and put back with the new
  // width.
  const double tagHeight = t.Get(tag).Rect.Height;
  FitToText(tag);
  t.Resize(tag, t.Get(tag).Rect.Width, tagHeight);
  const double shapeWidth = t.Get(tag).Rect.Width + 100;
  const double shapeHeight = t.Get(shape).Rect.Height;
  // Box 1 is held at its left edge and box 2 at its right. With a right edge of 9000 and a width
  // of 1500, the shape starts at 7500, so a longer name extends to the left.
  if (box == 1) {
    t.SetRect(shape, {d.LeftBatterLabelLeft, t.Get("BatterLabelPicture(1)").Rect.Top, shapeWidth, shapeHeight});
  } else {
    t.SetRect(shape,
              {d.RightBatterLabelRight - shapeWidth, t.Get("BatterLabelPicture(2)").Rect.Top, shapeWidth, shapeHeight});
  }
  // The tags follow once the shapes have their final places, inset by 20 so the shape shows as a
  // frame.
  for (int i = 1; i <= 2; ++i) {
    const TwipsRect at = t.Get(Item("BatterLabelShape", i)).Rect;
    t.Move(Item("BatterLabel2", i), at.Left + 20, at.Top + 20);
  }

  d.BatterNameText = batter ? Player(side, slot).LastName.Str() : std::string();
  for (int i = 1; i <= 2; ++i)
    t.SetToolTip(Item("BatterLabel2", i), "Click to pinch hit for " + d.BatterNameText + ".");

  t.SetVisible("PitcherBattingLabel", false);
  // The news label is hidden here, and DrawNote hides it again after filling it, so the pitcher's
  // label stays alone.
  if (PositionAtBat() == 1) {
    t.SetVisible("PitcherBattingLabel", true);
    t.Raise("PitcherBattingLabel");
    t.Lower("ExtraInningOutLabel");
    t.SetVisible("NewsLabel", false);
    if (t.Get("NewPitcherLabel").Visible) t.SetVisible("ExtraInningOutLabel", false);
  }

  // The icon loader finds its player through the cursor, so both fields are set again right before
  // the call.
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  LoadBatterIconPhoto();
  if (g.GameUnderWay) {
    t.SetVisible(tag, true);
    t.SetVisible(shape, true);
    // The shape lies behind its tag.
    t.Raise(tag);
  }
  // This is read only after the loader has run, so the flag fits the present batter.
  if (d.PhotoShown) {
    const std::string image = Item("BatterImage", box);
    const TwipsRect at = t.Get(shape).Rect;
    const TwipsRect rect = t.Get(image).Rect;
    // At setting 0 the photo's foot stands on the shape's bottom edge; otherwise it stands on the
    // top edge and leaves the name readable.
    const double bottom = store::Setup().PlayerPhotoLabelsWithPhoto == 0 ? at.Bottom() : at.Top;
    // The photo is centred on the shape: at 1000 with width 1500, an image 900 wide starts at
    // 1300.
    t.Move(image, at.Left + (at.Width - rect.Width) / 2, bottom - rect.Height);
    t.SetVisible(image, true);
  }
}

void DrawBatterNotes(int slot) {
  const game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  // In playoff games the news label stays as DrawPlateTags left it, empty and hidden.
  if (!g.PlayoffGame) DrawNote(side, slot);
  DrawRatings(side, slot);
  DrawBatterDay(side, slot);
  DrawOnDeck(side);
}

}  // namespace zephra::gamescreen
