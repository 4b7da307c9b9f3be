/*
 * Decides after a play whether it earns a banner, a player card, both or neither, and shows them
 * in that order with timed waits. DisplayPostPlayOutcomeIcons passes one Feat through a fixed
 * chain: extra-base hits, strikeouts and hits, other feats, club feats, career feats. Some steps
 * overwrite earlier text and others hold back when text is already there, so the order of the
 * calls sets the priority. Text still empty at the end shows nothing. The fielding grade comes in
 * through the shared object that PostPlayGrade returns.
 */
#include "gamescreen/plays/post_play_card.h"

#include <string>
#include <string_view>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/mouse_over_card.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/plays/play_counts.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "platform/text_measure.h"
#include "platform/playback/waits.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kBanner = "MilestoneBanner";
constexpr const char* kCard = "CardPicture(0)";
constexpr const char* kFeat = "CardStatLabel(2)";
constexpr const char* kClose = "MouseOverLabelX";
constexpr const char* kBreak = "\r";

std::string N(int value) { return std::to_string(value); }

using platform::OneOf;

std::string LastName(int side, int slot) {
  // Side and slot are checked before they index the roster, so a play with no such player gives an
  // empty name.
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return {};
  return store::Sides().SidePlayers(side, slot).LastName.Str();
}

// True for plays that get neither banner nor card: internet games, a paused spectator, pickoff
// attempts, and results that are only a pitch, a balk or a delay.
bool Quiet() {
  const game::GameState& g = game::Game();
  if (g.IsInternetHost || g.IsInternetClient || Screen().SpectatorPaused || g.Play.Calls.PickoffAttempt) return true;
  const std::string_view result = game::Text(g.Play.Result);
  for (std::string_view code : {"FOUL", "BK", "BALL", "STRIKE", "WP", "PB", "CATCHERPICKOFF", "PITCHOUT", "DELAY"}) {
    if (result == code) return true;
  }
  // Compares the first four letters only, so whatever follows RAIN is quiet too.
  return result.substr(0, 4) == "RAIN";
}

// What the steps have gathered so far. An empty Banner or Card means that part is not shown, and
// Side with Slot picks the player whose card is drawn.
struct Feat {
  std::string Banner;
  std::string Card;
  int Side = 0;  // the card's subject
  int Slot = 0;
};

// A card never drawn has no entry yet.
bool CardShowing() { return GameScreen().Has(kCard) && GameScreen().Get(kCard).Visible; }

bool Exhibition() { return game::Game().GameType == game::GameKind::Exhibition; }
// Used where the card leaves out season totals for home runs, triples, doubles and hits. Steals,
// graded plays and errors test Exhibition alone, so in a playoff game they still show the season
// count.
bool ShortForm() { return Exhibition() || game::Game().PlayoffGame; }

// Step 3.
void ExtraBaseHit(Feat& f, std::string_view result, const std::string& name) {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int side = g.Counts.BattingSide;
  const int batter = g.Counts.CurrentBatter;
  const BatterCounts season = BatterSeason(side, batter);
  const BatterCounts game = BatterGame(side, batter);
  const std::string feet = N(g.Scoring.HitDistance) + " Feet";
  if (result == "HR") {
    // Set before the preference is tested, so switching off the home-run card leaves the milestone
    // banner in place.
    if (OneOf(season.HomeRuns, {40, 50, 60, 70, 80, 90, 100})) f.Banner = name + " HR #" + N(season.HomeRuns);
    if (prefs.PostPlayPlayerCardHomeRuns == 0) return;
    if (ShortForm()) {
      f.Card = "HR #" + N(game.HomeRuns) + kBreak + kBreak + feet;
    } else if (game.HomeRuns >= 2) {
      // Season 41, game 2 and 410 feet give three lines: "Home Run #41", "#2 Today", "410 Feet".
      // With one homer today the middle line is left empty, which keeps the distance on the third.
      f.Card = "Home Run #" + N(season.HomeRuns) + kBreak + "#" + N(game.HomeRuns) + " Today" + kBreak + feet;
    } else {
      f.Card = "Home Run #" + N(season.HomeRuns) + kBreak + kBreak + feet;
    }
    return;
  }
  // Whatever is not a homer or a triple is handled as a double from here on, so the caller must
  // pass only HR, T or D.
  const bool triple = result == "T";
  const int s = triple ? season.Triples : season.Doubles;
  const int n = triple ? game.Triples : game.Doubles;
  // Exact matches, so a banner appears at 40 doubles and not again at 41.
  const bool banner = triple ? OneOf(s, {10, 20, 40, 50, 60, 70, 80}) : OneOf(s, {40, 50, 60, 70, 80});
  if (banner) f.Banner = name + (triple ? " 3B #" : " 2B #") + N(s);
  if ((triple ? prefs.PostPlayPlayerCardTriples : prefs.PostPlayPlayerCardDoubles) == 0) return;
  const std::string word = triple ? "Triple #" : "Double #";
  if (ShortForm()) {
    f.Card = std::string(kBreak) + (triple ? "3B #" : "2B #") + N(n) + " Today";
  } else if (n >= 2) {
    f.Card = word + N(s) + kBreak + kBreak + "#" + N(n) + " Today";
  } else {
    f.Card = kBreak + word + N(s);
  }
}

// Step 4.
void StrikeoutsAndHits(Feat& f, std::string_view result, bool hit, std::string& name) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool milestones = store::Setup().PostPlayPlayerCardMilestones != 0;
  if (result == "K") {
    // Replaces the caller's batter name, because a strikeout is the pitcher's feat. The hit part
    // below never sees this name, as `hit` is false for a K.
    name = LastName(c.FieldingSide, c.CurrentPitcher);
    const int n = PitcherGame(c.FieldingSide, c.CurrentPitcher).Strikeouts;
    // The eleventh strikeout is the first to count, and each later one in the game shows again
    // with its new number.
    if (n > 10) {
      f.Banner = name + " K #" + N(n) + " Today";
      if (milestones || Exhibition()) f.Card = std::string(kBreak) + "K #" + N(n) + " Today";
    }
    // Runs after the day's count so that a season milestone replaces it: when the 200th is also
    // the 12th today, the banner reads "K #200".
    if (!ShortForm()) {
      const int s = PitcherSeasonStrikeouts(c.FieldingSide, c.CurrentPitcher);
      if (OneOf(s, {200, 250, 300, 350, 400})) {
        f.Banner = name + " K #" + N(s);
        if (milestones) f.Card = kBreak + N(s) + " Strikeouts";
      }
    }
  }
  if (!hit) return;
  const int s = BatterSeason(c.BattingSide, c.CurrentBatter).Hits;
  const int n = BatterGame(c.BattingSide, c.CurrentBatter).Hits;
  const bool milestone = OneOf(s, {200, 250});
  if (milestone) f.Banner = name + " Hit #" + N(s);
  // Text from an extra-base hit is kept, so a triple's card is not turned into a hit card. The
  // banner line above has no such test and does replace an earlier banner.
  if (!milestones || !f.Card.empty()) return;
  if (ShortForm()) {
    if (n >= 3) f.Card = std::string(kBreak) + "Hit #" + N(n) + " Today";
  } else if (milestone && n >= 2) {
    f.Card = "Hit #" + N(s) + kBreak + kBreak + "#" + N(n) + " Today";
  } else if (milestone || n >= 3) {
    f.Card = std::string(kBreak) + "Hit #" + N(n) + " Today";
  }
}

// "Error #" 12, or with two or more today its season and game counts.
std::string Counted(const std::string& word, int season, int game, const char* gap) {
  if (Exhibition()) return kBreak + word + N(game);
  // Season 12 and game 2 with a gap of two breaks give "Error #12", an empty line and "#2 Today".
  // An exhibition shows the game's count alone.
  if (game >= 2) return word + N(season) + gap + "#" + N(game) + " Today";
  return kBreak + word + N(season);
}

// Step 5: steals, graded plays, errors and injuries, while no text is set.
void OtherFeats(Feat& f) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::SetupRecord& prefs = store::Setup();
  const int runner = g.Play.StealRunnerSlot;
  // The blocks run in order of priority, each only while the card is still empty: steal, graded
  // play, error, injury. Each one names its own subject, since the caller has preset the batter or
  // the pitcher.
  if (f.Card.empty() && prefs.PostPlayPlayerCardStolenBases != 0 && runner > 0) {
    f.Side = c.BattingSide;
    f.Slot = runner;
    const auto [s, n] = RunnerSteals(f.Side, runner);
    if (Exhibition()) {
      f.Card = "Stolen Base  #" + N(n);
    } else if (n >= 2) {
      f.Card = "Stolen Base #" + N(s) + kBreak + "#" + N(n) + " Today";
    } else {
      f.Card = std::string(kBreak) + "Stolen Base #" + N(s);
    }
  }
  // A copy of the grade the window left for this play; slot 0 or grade 0 means no graded play.
  const GradedPlay graded = PostPlayGrade();
  if (f.Card.empty() && graded.FielderSlot > 0 && graded.Grade != 0) {
    f.Side = c.FieldingSide;
    f.Slot = graded.FielderSlot;
    int position = 0;
    // The fielders recorded at the start of the play are searched first, so a later change of
    // positions does not credit the wrong one.
    for (int p = 1; p <= 9; ++p) {
      if (g.Play.FieldersAtPlayStart[p] == graded.FielderSlot) position = p;
    }
    // The current fielders are searched only if that found nothing. If neither has him, the
    // position stays 0 and no text is set.
    for (int p = 1; p <= 9 && position == 0; ++p) {
      if (c.Fielders(f.Side, p) == graded.FielderSlot) position = p;
    }
    if (position > 0 && graded.Grade > 0 && prefs.PostPlayPlayerCardGreatPlays != 0) {
      const auto [s, n] = GreatPlays(f.Side, f.Slot, position);
      f.Card = Counted("Great Play #", s, n, kBreak);
    } else if (position > 0 && graded.Grade < 0 && prefs.PostPlayPlayerCardPoorPlays != 0) {
      const auto [s, n] = PoorPlays(f.Side, f.Slot, position);
      f.Card = Counted("Poor Play #", s, n, "\r\r");
    }
  }
  const int fielder = g.Play.ErrorFielderSlot;
  if (f.Card.empty() && prefs.PostPlayPlayerCardErrors != 0 && fielder > 0) {
    f.Side = c.FieldingSide;
    f.Slot = fielder;
    const auto [s, n] = FielderErrors(f.Side, fielder);
    f.Card = Counted("Error #", s, n, "\r\r");
  }
  const int hurt = g.Play.InjuredPlayerSlot;
  const int hurtSide = g.Play.InjuredPlayerSide;
  // The side is checked as well as the slot because both index the table of used players below.
  if (f.Card.empty() && prefs.PostPlayPlayerCardInjuries != 0 && hurt > 0 && hurtSide >= 1 && hurtSide <= 2) {
    f.Side = hurtSide;
    f.Slot = hurt;
    const bool out = store::Sides().UsedInGame(hurtSide, hurt) == 1;
    f.Card = std::string("Injured!") + kBreak + (out ? "Out Of Game" : "Stays In Game");
  }
}

// Steps 6 and 7: the club's hits and the no-hitter watch.
void ClubFeats(Feat& f, bool hit) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int hits = c.TeamHits[c.BattingSide];
  // Needs a hit on this very play; otherwise each out made while the total stood at 20 would
  // repeat the banner.
  if (hit && (hits == 20 || hits == 30)) {
    const int team = store::Sides().SideTeam[c.BattingSide];
    const std::string city = team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).City.Str() : "";
    f.Banner = N(hits) + " hits for " + city;
    f.Side = 0;
    f.Slot = 0;
  }
  // Tested at the third out from the fifth inning on, with no runs and no hits allowed. A second
  // pitcher ends the watch, so a shared no-hitter is not announced.
  if (c.Inning > 4 && c.Outs == 3 && g.PitchersUsedCount[c.FieldingSide] == 1 && c.TeamRuns[c.BattingSide] == 0 &&
      c.TeamHits[c.BattingSide] == 0) {
    const int pitcher = c.Fielders(c.FieldingSide, 1);
    const PitcherCounts against = PitcherGame(c.FieldingSide, pitcher);
    // An error by the club, a walk or a hit batter turns a perfect game into a no-hitter.
    const bool perfect = c.TeamErrors[c.FieldingSide] == 0 && against.Walks == 0 && against.HitBatters == 0;
    f.Banner = LastName(c.FieldingSide, pitcher) + (perfect ? " Perfect Game" : " No-Hitter");
    // Through the eighth it is only a warning: inning 7 gives " No-Hitter Alert!", inning 9 just "
    // No-Hitter".
    if (c.Inning <= 8) f.Banner += " Alert!";
  }
}

// Step 8: a career total of the batter at a round number, when the league
// keeps careers and the career already holds his season.
void CareerFeats(Feat& f, std::string_view result, bool hit) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!hit || store::League().LeagueRules.DisplayCareerStats == 0 || ShortForm()) return;
  const store::PlayerRecord& batter = store::Sides().SidePlayers(c.BattingSide, c.CurrentBatter);
  const store::CareerRecord& career = store::CareerOf(batter.PlayerId);
  if (store::CareerSeasonMissing(career, batter.Season) || career.AtBats <= 0) return;
  const store::SetupRecord& prefs = store::Setup();
  const BatterCounts season = BatterSeason(c.BattingSide, c.CurrentBatter);
  // The career texts overwrite whatever the earlier steps put on the card. Each needs its own card
  // preference.
  if (result == "D" && prefs.PostPlayPlayerCardDoubles != 0) {
    const int total = career.Doubles + season.Doubles;
    // Career 130 and season 20 make 150, which shows; 151 does not. Requiring earlier career
    // doubles keeps out a player whose whole total comes from this season.
    if (total >= 100 && career.Doubles > 0 && total % 50 == 0) f.Card = kBreak + std::string("Career 2B #") + N(total);
  } else if (result == "T" && prefs.PostPlayPlayerCardTriples != 0) {
    const int total = career.Triples + season.Triples;
    if (total >= 100 && career.Triples > 0 && total % 50 == 0) f.Card = kBreak + std::string("Career 3B #") + N(total);
  } else if (result == "HR" && prefs.PostPlayPlayerCardHomeRuns != 0) {
    const int total = career.HomeRuns + season.HomeRuns;
    // Every 50, and above 300 every 25 as well: 325 counts but 275 does not.
    const bool round = total % 50 == 0 || (total > 300 && total % 25 == 0);
    if (total >= 100 && career.HomeRuns > 0 && round) f.Card = kBreak + std::string("Career HR #") + N(total);
  }
  // Tested last: a hit that is also a home-run milestone shows the hits.
  const int hits = career.Hits + season.Hits;
  // Every 500 from 1000 on, and above 2000 every 100 as well: 2100 counts but 1900 does not.
  if (prefs.PostPlayPlayerCardMilestones != 0 && hits >= 1000 && career.Hits > 0 &&
      (hits % 500 == 0 || (hits > 2000 && hits % 100 == 0))) {
    f.Card = kBreak + std::string("Career Hit #") + N(hits);
  }
}

// Holds up the caller for steps times seconds, in short sleeps: 5 steps of 0.4 make two seconds.
// Zero steps return at once.
void Wait(int steps, double seconds) {
  for (int i = 0; i < steps; ++i) platform::CurrentWaiter().Sleep(seconds);
}

void ShowBanner(const std::string& text) {
  ScreenTable& t = GameScreen();
  const std::string caption = " " + text + " ";
  // Measured in the same face and size that are set on the control below, so the two must be
  // changed together.
  const platform::TextSize size = platform::MeasureText(caption, "Arial", 24);
  const TwipsRect park = t.Get("ParkImage").Rect;
  t.SetFont(kBanner, "Arial", 24);
  t.SetFontBold(kBanner, true);
  t.SetColors(kBanner, kYellow, kBlack);
  t.SetAlign(kBanner, TextAlign::Centre);
  t.SetCaption(kBanner, caption);
  // Centred across the park, with its lower edge at half the park's height.
  t.SetRect(kBanner, {park.Left + park.Width / 2 - size.Width / 2, park.Height / 2 - size.Height, size.Width, size.Height});
  t.SetVisible(kBanner, true);
  t.Raise(kBanner);
  // Comes before the wait, since the banner is hidden again as soon as the wait ends.
  game::CurrentGameView().RefreshControls();
  Wait(5, 0.4);
  t.SetVisible(kBanner, false);
}

void ShowCard(const Feat& f) {
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  store::Cursors& cursor = store::Cursor();
  const TwipsRect park = t.Get("ParkImage").Rect;
  // The card scales with the window: a height of 10000 gives a card 4300 high and 3758.2 wide.
  const double height = 0.43 * st.WindowHeight;
  const double width = 0.874 * height;
  t.SetRect(kCard, {park.Left + park.Width / 2 - width / 2, park.Top + 0.17 * park.Height, width, height});
  Cards().CardLeft = t.Get(kCard).Rect.Left;
  Cards().CardTop = t.Get(kCard).Rect.Top;
  // The cursor is pointed at the feat's player before either of the card calls below.
  cursor.PlayerSlot = f.Slot;
  cursor.CurrentSide = f.Side;
  // A refusal leaves the card placed but not shown by this function, which is why the caller tests
  // CardShowing before its timed close.
  if (!MouseOverCardAllowed()) return;
  DisplayMouseOverPicture();
  const TwipsRect frame = t.Get("OverallRatingShape(0)").Rect;
  // The feat text fills nine tenths of the rating frame's height, centred: a frame at 1000 and 500
  // high gives a label at 1025 and 450 high.
  const double featHeight = 0.9 * frame.Height;
  t.SetCaption(kFeat, f.Card);
  t.SetAlign(kFeat, TextAlign::Centre);
  t.SetRect(kFeat, {frame.Left, frame.Top + (frame.Height - featHeight) / 2, frame.Width, featHeight});
  // One point under the size of CardPlayerLabel(0), and never below 1.
  t.SetFontSize(kFeat, std::max(1.0, t.Get("CardPlayerLabel(0)").FontSize - 1));
  t.Raise(kCard);
  t.SetVisible(kCard, true);
  t.SetVisible(kClose, true);
}

}  // namespace

// One object lives for the whole run and is handed out by reference, so a grade written by the
// window is what OtherFeats reads, and it stays until overwritten.
GradedPlay& PostPlayGrade() {
  static GradedPlay graded;
  return graded;
}

void ClosePostPlayCard() { GameScreen().SetVisible(kCard, false); }

void DisplayPostPlayOutcomeIcons() {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  // A card still open also stops the whole run, so its text is not replaced while it is being
  // read.
  if (Quiet() || CardShowing()) return;
  const std::string_view result = game::Text(g.Play.Result);
  const bool hit = result == "S" || result == "D" || result == "T" || result == "HR";
  std::string name = LastName(g.Counts.BattingSide, g.Counts.CurrentBatter);
  Feat f;
  if (result == "HR" || result == "T" || result == "D") ExtraBaseHit(f, result, name);
  StrikeoutsAndHits(f, result, hit, name);
  // The default subject: the batter on a hit, otherwise the pitcher. It must be set before
  // OtherFeats, which may change it to a runner, fielder or injured player.
  f.Side = hit ? g.Counts.BattingSide : g.Counts.FieldingSide;
  f.Slot = hit ? g.Counts.CurrentBatter : g.Counts.CurrentPitcher;
  OtherFeats(f);
  ClubFeats(f, hit);
  CareerFeats(f, result, hit);
  // The steps set banners without asking, and this one test drops them unless the option is
  // exactly 1.
  if (store::Setup().GameDisplayOptionMilestoneBanner != 1) f.Banner.clear();
  f.Card = std::string(platform::Trimmed(f.Card));
  if (!f.Banner.empty() || !f.Card.empty()) {
    t.Raise(kBanner);
    Wait(3, 0.1);
    // Returns only after the banner has been taken down, so the card never competes with it.
    if (!f.Banner.empty()) ShowBanner(f.Banner);
    if (!f.Card.empty()) ShowCard(f);
  }
  const int seconds = store::Setup().PostPlayPlayerCardPopupCloseChoice;
  // A choice of 3 closes the card after 30 sleeps of 0.1, three seconds, and the close mark is
  // hidden meanwhile. A choice below 1 leaves the card open.
  if (CardShowing() && seconds >= 1) {
    t.SetVisible(kClose, false);
    game::CurrentGameView().RefreshControls();
    Wait(10 * seconds, 0.1);
    t.SetVisible(kCard, false);
  }
  game::CurrentGameView().FocusPlayList();
}

}  // namespace zephra::gamescreen
