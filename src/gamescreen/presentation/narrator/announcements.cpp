/*
 * Builds the spoken lines for a new pitcher, the next batter and the final score. The pitcher and
 * batter lines are stored in the narrator state and spoken in the background, while the final
 * score is only returned as text. Marks in the narrator state keep a player from being announced
 * twice, and `ClearPlateAppearanceMarks` must run after each result so that the next batter can be
 * spoken. The shared cursors point at the announced player during a call and are put back when it
 * returns.
 */
#include <string>
#include <string_view>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/sound_state.h"
#include "gamescreen/screen_services.h"
#include "platform/playback/media_players.h"
#include "platform/text_helpers.h"
#include "platform/playback/waits.h"
#include "store/state/cursors.h"
#include "store/basics/display_random.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kAnthemPlayer = 7;
// An anthem is over in a few minutes; a player that never reports its end
// must not hold the game.
constexpr double kLongestAnthemSeconds = 300;

// A number as text, a blank before it when it is not negative.
std::string Str(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }
std::string Trim(std::string_view text) { return std::string(platform::Trimmed(text)); }

bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }
// Side and slot must be in range, so callers check them with `ValidSlot` or loop over the roster.
const store::PlayerRecord& SlotPlayer(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
const store::TeamRecord& SideClub(int side) { return store::Teams(store::Sides().SideTeam[side]); }

// An at-bat line of 3 with one walk and one sacrifice fly counts as 5.
int PlateAppearances(const store::BattingStatLine& line) { return line.AB + line.BB + line.HBP + line.SH + line.SF; }

// Restores the cursors an announcement moves to its player.
class KeptCursors {
 public:
  KeptCursors() : side_(store::Cursor().CurrentSide), slot_(store::Cursor().PlayerSlot) {}
  // Runs on each way out, so the early returns of the announcers restore the cursors too.
  ~KeptCursors() {
    store::Cursor().CurrentSide = side_;
    store::Cursor().PlayerSlot = slot_;
  }
  // A copy would write the old cursor values back a second time, so copying is ruled out.
  KeptCursors(const KeptCursors&) = delete;
  KeptCursors& operator=(const KeptCursors&) = delete;

 private:
  int side_;
  int slot_;
};

void SpeakInBackgroundIf(const std::string& text, std::size_t longerThan) {
  // Text is measured without its outer blanks; with a limit of 3, three characters or fewer are
  // not spoken.
  if (platform::Trimmed(text).size() <= longerThan) return;
  platform::CurrentWaiter().Sleep(0);
  SpeakInBackground(text);
}

bool AnthemPlaying() {
  const std::string status = platform::CurrentMediaPlayers().Status(kAnthemPlayer);
  // A player still connecting counts as playing, otherwise the wait would end before the anthem
  // begins.
  return status.starts_with("Playing") || status.starts_with("Connecting");
}

bool TenthsOrMore(int inning) { return inning > 9; }

// The first-name field, a blank and the last-name field, both as stored.
std::string PaddedName(int side, int slot) {
  const store::PlayerRecord& p = SlotPlayer(side, slot);
  return std::string(p.FirstName.Raw()) + " " + std::string(p.LastName.Raw());
}

std::string PaddedCity(int side) { return std::string(SideClub(side).City.Raw()); }

// ", has won 6 straight": the phrase of a streak of `length` games, by a draw.
std::string StreakPhrase(int draw, int length, bool won) {
  // The number brings its own leading blank: draw 5, length 6 and a loss give " is on a  6 game
  // losing streak".
  const std::string n = Str(length);
  if (draw <= 3) return (won ? " has won " : " has lost ") + n + " straight";
  if (draw <= 6) return " is on a " + n + (won ? " game winning streak" : " game losing streak");
  return (won ? " has won " : " has lost ") + n + " in a row";
}

std::string HomeRunSentences() {
  std::string text;
  bool first = true;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = SlotPlayer(side, slot);
      // Row 3 decides whether and how many home runs are reported; row 2 supplies the season
      // total. Each row is the sum of its two parts.
      const int n = p.Batting(3, 1).HR + p.Batting(3, 2).HR;
      if (n == 0) continue;
      const std::string t = Trim(Str(p.Batting(2, 1).HR + p.Batting(2, 2).HR));
      const std::string name = PaddedName(side, slot);
      if (n == 1) {
        // Only the first sentence of the whole report uses the long wording. A later player with
        // one home run and 14 on the season gets "hit number 14".
        text += first ? name + " hit home run number " + t + " on the season  , " : name + " hit number " + t + " , ";
      } else {
        text += name + " hit " + Str(n) + (first ? " home runs , " : "  , ") + "he now has " + t + " on the season  , ";
      }
      first = false;
    }
  }
  return text;
}

std::string Duration(int count, const char* one, const char* many) {
  // A zero part vanishes, so a game of 2 hours and 0 minutes names just the hours.
  if (count <= 0) return {};
  if (count == 1) return std::string(" one ") + one + " , ";
  return " " + Str(count) + " " + many + " , ";
}

}  // namespace

std::string SpeakInBackground(std::string_view text) {
  // The flag is shared state and has to be set before the call to `SpeakText`.
  Narrator().NarratorSpeakFlags = 1;
  return SpeakText(text);
}

void AnnounceNewPitcher() {
  game::GameState& g = game::Game();
  NarratorState& n = Narrator();
  // Waits out an anthem still on its player, then drops the flag so that a later call does not
  // wait again.
  if (n.AnthemStarted && Sound().CrowdPlayerNumber == kAnthemPlayer) {
    platform::CurrentWaiter().WaitWhile(AnthemPlaying, kLongestAnthemSeconds);
    n.AnthemStarted = false;
    n.PitcherAnnouncementText.clear();
  }
  const int side = g.Counts.FieldingSide;
  if (side < 1 || side > 2) return;
  const int slot = g.Counts.Fielders(side, 1);
  if (!ValidSlot(slot)) return;
  const KeptCursors kept;
  store::Cursor().PlayerSlot = slot;
  store::Cursor().CurrentSide = side;
  const store::PlayerRecord& p = SlotPlayer(side, slot);
  // A reference into the narrator state, so the assignments below set the lasting mark.
  bool& announced = n.PitcherAnnounced(side, slot);
  // A pitcher who has already faced a batter in row 3 is marked as announced without a word being
  // spoken.
  if (PlateAppearances(p.Against(3, 1)) + PlateAppearances(p.Against(3, 2)) > 0) announced = true;
  if (announced) return;
  announced = true;
  const std::string city = SideClub(side).City.Str();
  std::string text = "pitching for " + city;
  // A uniform number outside 1 to 99 is left out of the sentence.
  if (p.Uniform >= 1 && p.Uniform <= 99) text += " , number " + Str(p.Uniform) + " ";
  text += " , " + p.FirstName.Str() + " , " + p.LastName.Str();
  if (g.PitchesThrown(side, slot) != 0) {
    text = "now pitching for " + city + " , " + p.FirstName.Str() + ", " + p.LastName.Str();
  }
  n.PitcherAnnouncementText = text;
  SpeakInBackgroundIf(text, 3);
}

void AnnounceBatter() {
  game::GameState& g = game::Game();
  NarratorState& n = Narrator();
  if (g.PlayWithoutScreen) return;
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  if (side < 1 || side > 2) return;
  const int spot = c.BattingSpot[side];
  if (spot < 1 || spot > 9) return;
  const int column = g.Sheet.ScoresheetColumn[side];
  const int position = c.BattingOrderPosition(side, spot);
  // Guards the index into `BatterAnnounced`; a column outside the range also ends the announcement
  // further down.
  const bool inColumn = column >= 0 && column < kAnnouncedColumns;
  // The mark belongs to a scoresheet column, so the same batter can be announced again in a later
  // one.
  const bool marked = inColumn && ValidSlot(c.CurrentBatter) && n.BatterAnnounced[column](side, c.CurrentBatter);
  // A pinch hitter gets past the column mark, but nobody gets past `BatterSpoken` or a pickoff
  // throw.
  if ((marked && !g.PlateAppearance.PinchHitterIn && position != 11) || n.BatterSpoken || c.PickoffThrowCount > 0) return;
  // Once the count has moved off 0-0 the moment for the announcement is over.
  if (c.Balls + c.Strikes > 0) return;
  n.BatterAnnouncementText.clear();
  const store::SetupRecord& prefs = store::Setup();
  if (!(prefs.BatterAnnouncementChoice > 0 || prefs.PinchHitterAnnouncementsOn != 0) || !inColumn) return;
  const int slot = c.BattingOrder(side, spot);
  if (!ValidSlot(slot)) return;
  // Set before the check of the choice below, so a batter skipped there is also done for this
  // column.
  n.BatterAnnounced[column](side, slot) = true;
  const KeptCursors kept;
  store::Cursor().PlayerSlot = slot;
  store::Cursor().CurrentSide = side;
  const store::PlayerRecord& p = SlotPlayer(side, slot);
  const int count = PlateAppearances(p.Batting(3, 1)) + PlateAppearances(p.Batting(3, 2));
  // Choice 1 announces a batter just for his first plate appearance; other choices go on.
  if (count >= 1 && prefs.BatterAnnouncementChoice == 1) return;
  const std::string city = SideClub(side).City.Str();
  std::string text;
  if (!n.BatterSpoken && (g.PlateAppearance.PinchHitterIn || position == 11)) {
    // Since pinch hitters pass the column mark, this flag is what stops a repeat during the same
    // plate appearance.
    n.BatterSpoken = true;
    text = "pinch hitting for " + city + " , ";
  } else {
    if (c.Inning == 1 && spot == 1 && c.Outs == 0 && c.TeamRuns[side] == 0) text = "leading off for " + city + " , ";
    // Positions 1 to 10 have a name to look up; anything else is spoken as a pinch hitter.
    text += position >= 1 && position <= 10 ? ScreenServiceTable().PositionName(position) : " pinch hitter ";
  }
  if (count == 0 && p.Uniform >= 1 && p.Uniform <= 99) text += " , number " + Str(p.Uniform) + " ";
  text += " , " + p.FirstName.Str() + " , " + p.LastName.Str();
  n.BatterAnnouncementText = text;
  SpeakInBackgroundIf(text, 3);
  // On an internet client the flag is set for every batter announced, not just for pinch hitters.
  if (g.IsInternetClient) n.BatterSpoken = true;
}

std::string AnnounceFinalScore() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool exhibition = g.GameType == game::GameKind::Exhibition;
  // Season records are told neither in exhibitions nor in playoff games.
  const bool recordsTold = !exhibition && !g.PlayoffGame;
  const auto R = [](int n) { return store::DisplayRandomInt(n); };
  std::string text = "the final score from ";
  if (g.Rules.DoubleHeaderFlag) text = "the final score in game one from ";
  // "Game two" only once today's first game was played and read back, as
  // the window's caption says it; a lone second entry is a plain game.
  if (game::Run().DoubleHeader.Found) text = "the final score in game two from ";
  text += std::string(store::Parks(store::Ballparks().CurrentPark).ParkName.Raw()) + " , ";
  if (TenthsOrMore(c.Inning)) text += " in " + Str(c.Inning) + " innings , ";
  const int winner = c.TeamRuns[2] < c.TeamRuns[1] ? 1 : 2;
  // The sides are 1 and 2, so 3 minus the winner is the other one.
  const int loser = 3 - winner;
  text += PaddedCity(winner) + " " + Str(c.TeamRuns[winner]) + " , " + PaddedCity(loser) + " " + Str(c.TeamRuns[loser]) + " , ";

  const game::PitchersOfRecord& record = g.Record;
  // The pitcher of record may be absent; side and slot are both checked before they index the
  // tables.
  const bool hasWinner = record.WinningPitcherSide >= 1 && record.WinningPitcherSide <= 2 && ValidSlot(record.WinningPitcherSlot);
  const bool hasLoser = record.LosingPitcherSide >= 1 && record.LosingPitcherSide <= 2 && ValidSlot(record.LosingPitcherSlot);
  if (!exhibition) {
    // Winning streaks are positive and losing ones negative, so -6 is reported below as 6 lost.
    if (hasWinner && SideClub(record.WinningPitcherSide).Streak >= 5) {
      const int streak = SideClub(record.WinningPitcherSide).Streak;
      text += PaddedCity(record.WinningPitcherSide) + StreakPhrase(R(10), streak, true) + " , ";
    }
    if (hasLoser && SideClub(record.LosingPitcherSide).Streak <= -5) {
      const int streak = -SideClub(record.LosingPitcherSide).Streak;
      text += PaddedCity(record.LosingPitcherSide) + StreakPhrase(R(10), streak, false) + " , ";
    }
  }
  if (hasWinner) {
    const store::PitchingStatLine& season = SlotPlayer(record.WinningPitcherSide, record.WinningPitcherSlot).Pitching[2];
    text += PaddedName(record.WinningPitcherSide, record.WinningPitcherSlot) +
            (R(10) <= 3 ? " picks up the win" : " is the winner") + " , ";
    if (recordsTold) {
      // A zero is spoken as the letter o: 3 wins and no losses read " he is now  3 and  o ".
      text += " he is now " + Str(season.W) + " and " + (season.L == 0 ? std::string(" o ") : Str(season.L));
      if (R(2) == 1) text += " on the season ";
      text += " , ";
    }
  }
  if (hasLoser) {
    const store::PitchingStatLine& season = SlotPlayer(record.LosingPitcherSide, record.LosingPitcherSlot).Pitching[2];
    // One draw is kept for both comparisons; drawing twice would shift the odds of the three
    // phrases.
    const int draw = R(10);
    text += PaddedName(record.LosingPitcherSide, record.LosingPitcherSlot) +
            (draw <= 3 ? " picks up the loss" : draw <= 5 ? " gets the loss" : " is the loser") + " , ";
    if (recordsTold) {
      text += " he is now " + (season.W == 0 ? std::string(" o  ") : Str(season.W)) + " and " + Str(season.L);
      if (R(2) == 1) text += " on the season , ";
    }
    text += " , ";
  }
  // The save is looked up on the winning pitcher's side, so it needs a valid winner.
  if (c.SavePitcherSlot > 0 && ValidSlot(c.SavePitcherSlot) && hasWinner) {
    const int side = record.WinningPitcherSide;
    text += PaddedName(side, c.SavePitcherSlot) + " gets the save , ";
    if (recordsTold) text += " number  " + Trim(Str(SlotPlayer(side, c.SavePitcherSlot).Pitching[2].Sv)) + " , ";
  }
  text += HomeRunSentences();
  text += " time of the game , " + Duration(g.Records.GameTimeHours, "hour", "hours") +
          Duration(g.Records.GameTimeMinutes, "minute", "minutes");
  return text;
}

void ClearPlateAppearanceMarks(game::ResultCode result) {
  using game::ResultCode;
  // After these results the batter is still at the plate, so his marks stay; every other result
  // clears them.
  if (platform::OneOf(result, {ResultCode::Ball, ResultCode::Foul, ResultCode::Strike, ResultCode::WildPitch,
                               ResultCode::PassedBall, ResultCode::Balk})) {
    return;
  }
  Narrator().BatterSpoken = false;
  Narrator().PinchRunnerSpoken = false;
}

}  // namespace zephra::gamescreen
