/*
 * Turns the caption of the play just shown into a small coloured tag on the field picture.
 * DisplayBallMarker drives it: it settles the caption, has TagText word it and PlaceFor place it,
 * lets CallPlace override both for a safe, out or pickoff call, then has Paint colour it and
 * Chosen filter it by the preferences. The order matters, since Paint and Chosen look at the final
 * wording. The result goes into the screen table as a label over a shape, and
 * Drawing().BallMarkerShown keeps a second call from repeating it.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "game/game_view.h"
#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/plays/play_counts.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "platform/text_measure.h"
#include "platform/playback/waits.h"
#include "store/basics/display_random.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using platform::Trimmed;

constexpr const char* kLabel = "BallMarkerLabel";
constexpr const char* kShape = "BallMarkerShape";
// Colours hold red in the lowest byte, so 0x0000FF is red and not blue.
constexpr std::int32_t kTagRed = 0x0000FF;
constexpr std::int32_t kTagGreen = 0x008000;
constexpr double kMarkerFont = 10;
constexpr int kHoldSteps = 5;
constexpr double kHoldStep = 0.15;
// How far below the picture's top edge a home run's tag stays at the least.
constexpr double kTagEdge = 60;

using game::ResultCode;

// A text shorter than the start is simply no match: substr stops at the text's end.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Only what the window shows takes these draws, never a result.
int Draw(int n) { return store::DisplayRandomInt(n); }

bool Remote() { return game::Game().IsInternetClient; }
bool Exhibition() { return game::Game().GameType == game::GameKind::Exhibition; }

// Nothing is drawn for these captions.
bool Quiet(std::string_view caption) {
  // These four match as prefixes, whatever follows them; the captions below must match whole.
  for (std::string_view start : {"ODD", "MISC", "WACKY", "HIDDEN"}) {
    if (StartsWith(caption, start)) return true;
  }
  return caption == "CATCHERPICKOFF" || caption == "CATCHER-DINGED" || caption == "TIME";
}

bool ErrorResult(std::string_view result) {
  // The codes must match whole, so "FO" is not taken for "FOE".
  for (std::string_view code : {"FOE", "POE", "GBE", "LOE", "FOULE", "BUNT-ERROR"}) {
    if (result == code) return true;
  }
  return false;
}

std::string Counted(const char* text, int count) { return std::string(text) + std::to_string(count); }

// Step 5: the tag's text for the caption.
std::string TagText(const std::string& caption, std::string_view result) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int batter = c.CurrentBatter;
  const int pitcher = c.CurrentPitcher;
  if (caption == "ERROR") {
    // A slot of 0 or less names no fielder, so the tag then carries no number.
    const int fielder = g.Play.ErrorFielderSlot;
    if (Remote() || Exhibition() || fielder <= 0) return "ERROR";
    // A count of 0 is shown as 1, so the tag never reads "ERROR #0".
    return Counted("ERROR #", std::max(1, FielderErrors(c.FieldingSide, fielder).Season));
  }
  if (caption == "BANGS" || caption == "BANGGB") return caption == "BANGS" ? "SAFE" : "OUT";
  if (caption == "HR") {
    // The remote is not told whether the ball stayed in the park, so it
    // tells no distance; an exhibition tells it without the count.
    if (Remote()) return "HR";
    std::string text = Exhibition() ? "HR" : Counted("HR #", BatterSeason(c.BattingSide, batter).HomeRuns);
    // The carriage return starts a second line, which Measure splits on: a 12th home run of 415
    // gives "HR #12" over "415 Ft". At 200 or less the tag keeps one line.
    if (g.Scoring.HitDistance > 200 && !g.Scoring.InsideParkHomeRun) {
      text += "\r" + std::to_string(g.Scoring.HitDistance) + " Ft";
    }
    return text;
  }
  if (caption == "D") return Exhibition() || Remote() ? "2B" : Counted("2B #", BatterSeason(c.BattingSide, batter).Doubles);
  if (caption == "T") return Remote() ? "3B" : Counted("3B #", BatterSeason(c.BattingSide, batter).Triples);
  if (caption == "S") return "1B";
  // Walks and strikeouts count this game only, while the hits above count the batter's season.
  if (caption == "W" || caption == "BB") return Remote() ? "BB" : Counted("BB #", PitcherGame(c.FieldingSide, pitcher).Walks);
  if (caption == "K") return Remote() ? "K" : Counted("K #", PitcherGame(c.FieldingSide, pitcher).Strikeouts);
  if (caption == "GB" || caption == "LO" || caption == "FO" || caption == "PO") {
    // Both outs must be on the board: with none out before the play, Outs must now be 2. Otherwise
    // the caption stands as it came.
    if (result == "GB" && g.Scoring.DoublePlayRecorded && !g.Scoring.PlayFinished && c.Outs == g.Play.OutsBeforePlay + 2) {
      return "DP";
    }
    return caption;
  }
  if (caption == "GOODBUNT" || caption == "BADBUNT") {
    return g.Scoring.DoublePlayRecorded && !g.Scoring.PlayFinished ? "DP" : "Bunt";
  }
  return caption;
}

TwipsRect Frame(int number) { return GameScreen().Get(Item("DlabShape", number)).Rect; }

// Picks the plays whose tag PlaceFor sets against the fence instead of at the ball's spot. A fly
// out of depth Long is not among them; PlaceFor handles it by itself.
bool DeepBall(std::string_view result) {
  const game::CurrentPlay& p = game::Game().Play;
  const bool long_ = game::IsLong(p.HitDepthDetail);
  if (result == "HR") return true;
  if (result == "D") return p.Double == game::DoubleKind::Fly || p.Double == game::DoubleKind::GroundRuleFly;
  if (result == "T") return long_ && p.BattedBallType != game::BattedBall::Grounder;
  if (result == "FO") return p.HitDepthDetail == game::BallDepth::LongPlus || p.HitDepthDetail == game::BallDepth::LongPlusPlus;
  return false;
}

struct Place {
  double Left = 0;
  double Top = 0;
};

// Step 6: where the tag goes, by the play.
Place PlaceFor(std::string_view result, const std::string& caption, double width, double height) {
  // Starts from the ball's spot and lets later steps move or replace it, so their order decides: a
  // bunt call replaces the spot, a caption in the plate list replaces that, and a hustle double
  // replaces both. A smaller Top is higher on the picture.
  const game::GameState& g = game::Game();
  const game::CurrentPlay& p = g.Play;
  const DrawingState& d = Drawing();
  const int at = p.HitLocation;
  // Location codes run from 1 to 90 here; one outside reads as 0 instead of indexing past the
  // table.
  const auto spotTop = [&d](int code) { return code >= 1 && code <= 90 ? d.LocationSpotTop[code] : 0; };
  const auto spotLeft = [&d](int code) { return code >= 1 && code <= 90 ? d.LocationSpotLeft[code] : 0; };
  const auto fenceBottom = [&d](int code) { return code >= 1 && code <= 90 ? d.FenceBottomTop[code] : 0; };
  const auto fenceTop = [&d](int code) { return code >= 1 && code <= 90 ? d.FenceTopTop[code] : 0; };
  // One hundredth of the picture's width: offsets in u grow with the picture, while the bare
  // numbers are fixed twips.
  const double u = 0.01 * GameScreen().Get("ParkImage").Rect.Width;
  Place place{static_cast<double>(spotLeft(at)), static_cast<double>(spotTop(at))};
  // Only the height changes, to midway between spots 4 and 6: tops of 3000 and 3200 give 3100.
  if (at == 64 || (at == 1 && p.FielderPosition != 1)) place.Top = (spotTop(4) + spotTop(6)) / 2.0;
  if (result == "S") {
    place.Top -= 4 * u;
    // Past location 6 a bloop or liner ends 2 u below its spot: 4 up, then 6 down.
    if ((p.BattedBallType == game::BattedBall::Bloop || p.BattedBallType == game::BattedBall::Liner) && at > 6) {
      place.Top += 6 * u;
    }
  }
  if ((result == "D" || result == "T") && at <= 6) place.Top -= 400;
  if (result == "GB") place.Top += 300;
  if (result == "FO") {
    place.Top += 100;
    switch (p.HitDepthDetail) {
      case game::BallDepth::LongPlus:
        place.Top = at == 7 ? (fenceBottom(70) + fenceTop(78)) / 2.0
                    : at == 9 ? (fenceBottom(89) + fenceTop(90)) / 2.0
                              : fenceBottom(at) + Draw(100);
        break;
      // Two thirds of the way from the spot to the foot of the fence: a fence at 900 and a spot at
      // 1500 give (1800 + 1500) / 3 = 1100. This replaces the 100 added above.
      case game::BallDepth::Long:
        place.Top = at == 7 ? (fenceBottom(70) + spotTop(78)) / 2.0
                    : at == 9 ? (fenceBottom(89) + spotTop(90)) / 2.0
                              : (2.0 * fenceBottom(at) + spotTop(at)) / 3;
        break;
      case game::BallDepth::Short:
        place.Top += 0.5 * u;
        break;
      default:
        break;
    }
    // One draw less another can fall on either side of zero, so tags on the same spot scatter both
    // up and down.
    place.Top += Draw(200) - Draw(200);
  }
  if (DeepBall(result)) {
    if (at == 7) place.Top = (fenceTop(70) + fenceTop(78)) / 2.0;
    if (at == 9) place.Top = (fenceTop(89) + fenceTop(90)) / 2.0;
    if (at == 8 || at == 70 || at == 78 || at == 89 || at == 90) place.Top = fenceBottom(at) + Draw(100);
    if (result == "HR") {
      // How far past the fence the ball went is not kept; the tag sits as for the nearest class.
      constexpr int kDepthClass = 0;
      // A home run rises 700 + 350 = 1050 twips, or 1450 at 89, 9 and 90, since the depth term is
      // 0 while kDepthClass is 0. A Top of 3000 becomes 1950.
      place.Top -= 700;
      if (at == 89 || at == 9 || at == 90) place.Top -= 400;
      place.Top -= 350 + 3 * kDepthClass * u;
      if (g.Scoring.HitDistance > 450) place.Top -= 3 * u + Draw(200);
    }
    place.Top += Draw(100) - Draw(100);
    place.Left += Draw(300) - Draw(300);
    // A home run's lift above the fence is in fixed twips: on a picture with
    // little room above its fence the tag would leave the picture and not
    // show at all, so it stops at the picture's top edge.
    if (result == "HR") place.Top = std::max(place.Top, GameScreen().Get("ParkImage").Rect.Top + kTagEdge);
  }
  if (at == 70) place.Left += 400;
  if (at == 90) place.Left -= 400;
  // The bunt call discards the place found so far. The height lies a third of the way from spot 1
  // to spot 2, so tops of 3000 and 4500 give 3500, which the fielder's position then shifts.
  if (p.Calls.BuntOn) {
    const TwipsRect pitcher = Frame(1);
    place.Left = pitcher.Left + pitcher.Width / 2;
    place.Top = (2.0 * spotTop(1) + spotTop(2)) / 3;
    if (p.FielderPosition == 2) place.Top += 100;
    if (p.FielderPosition == 3 || p.FielderPosition == 4) place.Top -= 150;
    if (p.FielderPosition == 5 || p.FielderPosition == 6) place.Top += 150;
  }
  std::string three(Trimmed(caption));
  // Padding to three characters lets a bare "BB" match "BB " in the list; a longer caption is not
  // cut.
  three.resize(std::max<std::size_t>(three.size(), 3), ' ');
  bool plate = !three.empty() && three[0] == 'K';
  for (std::string_view start : {"WP ", "PB ", "BK ", "BAL", "STR", "W #", "K #", "BB ", "HBP", "IBB", "INT", "DEL", "RAI"}) {
    plate = plate || StartsWith(three, start);
  }
  if (plate) {
    // A third of the way from frame 1 to frame 2, plus half a frame to reach the middle: left
    // edges of 3000 and 3600 with a width of 400 give 3200 + 200 = 3400.
    place.Left = (2 * Frame(1).Left + Frame(2).Left) / 3 + Frame(1).Width / 2;
    place.Top = Frame(1).Bottom() + 100;
  }
  if (result == "D" && p.Double == game::DoubleKind::Hustle) {
    const game::MarkerSpotTable& spots = game::MarkerSpots();
    place.Top = spots.MarkerSpotTop[2] - 1.3 * height;
    place.Left = spots.MarkerSpotLeft[2];
  }
  // Left was the tag's middle until here; taking off half the width makes it the left edge.
  place.Left -= width / 2;
  return place;
}

// The label's size for its caption, line by line.
platform::TextSize Measure(const std::string& caption) {
  platform::TextSize size{};
  std::size_t start = 0;
  while (start <= caption.size()) {
    // With no break left, find gives npos and the line ends at the caption's end; start then
    // passes the size and the loop stops. An empty caption still measures one empty line.
    const std::size_t end = std::min(caption.find('\r', start), caption.size());
    const platform::TextSize line = platform::MeasureText(caption.substr(start, end - start), "Arial", kMarkerFont);
    size.Width = std::max(size.Width, line.Width);
    size.Height += line.Height;
    start = end + 1;
  }
  return size;
}

// Step 7: a safe or out call beside its base.
// The base is the one of the close play, first base for a bang-bang play
// and the base stolen for a steal.
bool CallPlace(std::string& caption, std::string_view result, bool bang, Place& place) {
  game::GameState& g = game::Game();
  const std::string trimmed(Trimmed(caption));
  // Any other wording leaves the caption and PlaceFor's place untouched.
  if (trimmed != "SAFE" && trimmed != "OUT" && trimmed != "PICKOFF") return false;
  int base = bang ? 1 : g.Play.Advance.PlayAtBaseTarget;
  if (result == "STEAL") {
    // The throw's target is one short of the base stolen. For a steal of home 3 + 1 = 4 has no
    // runner entry, so runner is 0, his count comes back 0 and the tag reads "SB" with no number.
    base = g.Step.ThrowTargetBase + 1;
    const int runner = base >= 1 && base <= 3 ? g.Counts.RunnerOnBase[base] : 0;
    if (trimmed != "SAFE") {
      caption = " CS ";
    } else {
      const int steals = RunnerSteals(g.Counts.BattingSide, runner).Season;
      caption = g.PlayoffGame || Remote() || steals == 0 ? "SB" : " SB #" + std::to_string(steals) + " ";
    }
  }
  // These results replace the call's own wording, but the tag still stands by the base.
  if (result == "WP" || result == "PB" || result == "BK") caption = std::string(result);
  caption = "  " + caption + "  ";
  // A bang-bang play overrides whatever base was found above.
  if (g.Play.BangBangPlay) base = 1;
  const platform::TextSize size = Measure(caption);
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  switch (base) {
    case 1:
      place = {spots.MarkerSpotLeft[1] + 200 + 0.5 * size.Width, spots.MarkerSpotTop[1] + size.Height};
      break;
    case 2:
      place = {spots.MarkerSpotLeft[2] - 0.5 * size.Width, spots.MarkerSpotTop[2] - 1.5 * size.Height};
      break;
    // The place is a left edge, so the tag ends half its width short of the spot: with the spot at
    // 2000 and a width of 400 it runs from 1400 to 1800.
    case 3:
      place = {spots.MarkerSpotLeft[3] - 1.5 * size.Width, spots.MarkerSpotTop[3] + size.Height};
      break;
    default:
      place = {(Frame(1).Left + Frame(2).Left) / 2 + Frame(1).Width / 2, (Frame(1).Top + Frame(2).Top) / 2};
  }
  return true;
}

// Step 8.
void Paint(std::string_view result, const std::string& text) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  std::int32_t fore = kWhite, fill = kTagGreen, border = kBlack;
  const bool hit = result == "S" || result == "D" || result == "T" || result == "HR" || result == "HBP";
  // A batting side other than 1 or 2 gives team 0, and even a hit then keeps the default green.
  const int team = c.BattingSide >= 1 && c.BattingSide <= 2 ? store::Sides().SideTeam[c.BattingSide] : 0;
  const std::string trimmed(Trimmed(text));
  if (hit && team >= 1 && team <= store::kMaxTeamNumber) {
    const store::TeamRecord& club = store::Teams(team);
    const bool road = c.BattingSide == 1;
    fore = road ? club.RoadForeColor : club.HomeForeColor;
    fill = road ? club.RoadBackColor : club.HomeBackColor;
    border = fore;
  } else if (trimmed == "STRIKE" || trimmed == "OUT") {
    fill = kTagRed;
  } else if (trimmed == "SAFE") {
    fore = kBlack;
    fill = kWhite;
  }
  // Tested last so that it overrides the club colours: a result of "S" captioned as an error turns
  // red.
  if (StartsWith(trimmed, "ERROR")) {
    fore = kWhite;
    fill = kTagRed;
    border = kBlack;
  }
  t.SetColors(kLabel, fore, fill);
  t.SetColors(kShape, border, fill);
}

// Step 9: the kinds of tags the user chose to see.
bool Chosen(const std::string& caption) {
  const store::SetupRecord& prefs = store::Setup();
  // This setting overrides the rest. The tests below can only hide a tag, so a wording that none
  // of them matches is shown.
  if (prefs.PostPlayPopupAllPlayResults != 0) return true;
  const std::string trimmed(Trimmed(caption));
  const char first = caption.empty() ? ' ' : caption[0];
  if (StartsWith(caption, "HR") && prefs.PostPlayPopupHomeRunDistance == 0) return false;
  // Doubles and triples show if either setting is on, extra-base hits or all hits.
  if ((StartsWith(caption, "3B") || StartsWith(caption, "2B")) && prefs.PostPlayPopupExtraBaseHits == 0 &&
      prefs.PostPlayPopupAllHits == 0) {
    return false;
  }
  if (StartsWith(caption, "1B") && prefs.PostPlayPopupAllHits == 0) return false;
  if (first == 'W' && prefs.PostPlayPopupWalks == 0) return false;
  if (first == 'K' && prefs.PostPlayPopupStrikeouts == 0) return false;
  // CallPlace has padded its calls with spaces, so these are matched on the trimmed text.
  const bool call = StartsWith(trimmed, "SB") || StartsWith(trimmed, "CS") || trimmed == "SAFE" || trimmed == "OUT";
  if (call && prefs.PostPlayPopupSafeOut == 0) return false;
  const bool pitch = trimmed == "FOUL" || trimmed == "BALL" || trimmed == "STRIKE";
  return !(pitch && prefs.PostPlayPopupBallStrike == 0);
}

void Finish() {
  Drawing().BallMarkerShown = true;
  game::CurrentGameView().FocusPlayList();
}

}  // namespace

void DisplayBallMarker() {
  game::GameState& g = game::Game();
  game::CurrentPlay& p = g.Play;
  ScreenTable& t = GameScreen();
  std::string caption = Drawing().BallMarkerCaption;
  // Returns before Finish leave BallMarkerShown unset, so a later call may still draw the tag.
  if (Drawing().BallMarkerShown || !(g.ZoomTarget == std::string_view("N")) || caption.empty()) return;
  if (StartsWith(caption, "RAIN")) caption = "RAIN";
  if (Quiet(caption)) return;
  const std::string_view result = game::Text(p.Result);
  if (StartsWith(caption, "RUNDOWN") || StartsWith(result, "RUNDOWN")) caption = "GB";
  if (caption == "CATCHERINT") caption = "INT";
  t.SetVisible(kLabel, false);
  t.SetColors(kLabel, kBlack, kWhite);
  t.SetToolTip(kLabel, "");
  // A close play is split by its result into safe or out; with any other result no tag is drawn.
  if (caption == "BANG") {
    if (result != "S" && result != "GB") return;
    caption = result == "S" ? "BANGS" : "BANGGB";
  }
  if (ErrorResult(result)) {
    const int position = p.FielderPosition;
    // Stored in the play before TagText runs, which reads it for the number. A position outside 1
    // to 10 gives slot 0 and so the bare word.
    p.ErrorFielderSlot = position >= 1 && position <= 10 ? g.Counts.Fielders(g.Counts.FieldingSide, position) : 0;
    caption = "ERROR";
  } else if (p.ErrorFielderSlot > 0 && !p.Calls.RunnersGoing) {
    caption = "ERROR";
  }
  // Noted now because TagText is about to turn these captions into SAFE and OUT, and CallPlace
  // needs to know that the base is first.
  const bool bang = caption == "BANGS" || caption == "BANGGB";
  caption = TagText(caption, result);
  const platform::TextSize size = Measure(result == "HR" ? caption : "  ");
  Place place = PlaceFor(result, caption, size.Width, size.Height);
  CallPlace(caption, result, bang, place);
  Paint(result, caption);
  // An empty caption draws nothing, but the hold and Finish below still run.
  if (!Chosen(caption)) caption.clear();
  if (result != "HR" && !Trimmed(caption).empty()) caption = "  " + std::string(Trimmed(caption)) + "  ";
  if (!Trimmed(caption).empty() && place.Top > 0 && place.Left > 0) {
    const platform::TextSize shown = Measure(caption);
    t.SetFont(kLabel, "Arial", kMarkerFont);
    t.SetCaption(kLabel, caption);
    t.SetAlign(kLabel, TextAlign::Centre);
    t.SetRect(kLabel, {place.Left, place.Top, shown.Width, shown.Height});
    t.SetVisible(kLabel, true);
    // The shape is 15% wider and 10% taller than the label and shares its centre: a label 1000
    // wide at 500 gets a shape 1150 wide at 500 + 500 - 575 = 425.
    const double width = 1.15 * shown.Width;
    const double height = 1.1 * shown.Height;
    t.SetRect(kShape, {place.Left + shown.Width / 2 - width / 2, place.Top + shown.Height / 2 - height / 2, width, height});
    t.SetVisible(kShape, true);
    // The shape is raised first and the label after it; the other way round the shape would cover
    // the text.
    t.Raise(kShape);
    t.Raise(kLabel);
  }
  // After the third out the screen is held for five waits of 0.15, 0.75 in all, whether or not a
  // tag was shown.
  if (g.Counts.Outs == 3) {
    for (int step = 0; step < kHoldSteps; ++step) platform::CurrentWaiter().Sleep(kHoldStep);
  }
  Finish();
}

}  // namespace zephra::gamescreen
