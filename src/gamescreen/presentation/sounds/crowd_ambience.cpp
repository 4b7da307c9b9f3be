/*
 * Runs the crowd's sound from a timer. `StartCrowdAmbience` draws the loop's files, starts the
 * first on player 0 and starts the timer, so it must come before the ticks, whose cross-fade picks
 * from those files. Each `AmbienceTick` checks whether the game may be heard, then `HearTheGame`
 * works out the loudness, gives the occasional sounds their chance and passes the loop between
 * players 0 and 1. The early innings' cap comes last, because it lowers volumes the cross-fade has
 * just set. Which player carries the loop is kept in `Sound()` between ticks.
 */
#include "gamescreen/presentation/sounds/crowd_ambience.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/sounds/pa_announcement.h"
#include "gamescreen/presentation/sounds/sound_files.h"
#include "gamescreen/presentation/sound_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/window_cycle.h"
#include "platform/playback/game_timers.h"
#include "platform/playback/media_players.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;
constexpr int kVendorPlayer = 8;
constexpr char kQuietHotDog[] = "ZVQ Vendor Hot Dog 1.mp3";

// A player's volume runs 0..100: the tied ninth's 145 plays at 100.
int Volume(double value) { return static_cast<int>(std::clamp<std::int64_t>(store::RoundHalfEven(value), 0, 100)); }

bool Playing(int player) { return platform::CurrentMediaPlayers().Status(player).starts_with("Playing"); }

bool PitchersSet(const game::GameCounts& c) { return c.Fielders(kVisitors, 1) != 0 && c.Fielders(kHome, 1) != 0; }

// Counts ticks since the last call and starts a new one only when every condition holds. With a
// tick each 5 seconds, 300 ticks are 25 minutes, and the extra p is drawn afresh each time. An
// inning below q fails, so inning 3 passes three times in eight and inning 8 or later passes each
// time.
void VendorCall(const game::GameState& g) {
  SoundState& s = Sound();
  const game::GameCounts& c = g.Counts;
  ++s.VendorTickCount;
  const int p = R(300);
  const int q = R(8);
  const int v = R(10);
  if (s.VendorTickCount <= 300 + p || c.Inning < q || v != 1 || !g.GameUnderWay) return;
  // No vendor in the first inning while the bases are empty.
  if (c.Inning <= 1 && c.BaseSituation == game::BaseState::Empty) return;
  s.VendorTickCount = 0;
  s.SoundSlot = R(10) - 1;
  const int teamSlot = 8 + R(2);
  const std::string_view name = TeamSound(store::Cursor().CurrentTeam, teamSlot, s.SoundSlot);
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  // Between 0.4 and 0.7 of the setting: 80 gives 32 to 56. The one file named above is cut to 0.6
  // of that, so 56 becomes 34.
  int volume = Volume(store::Setup().Volume2 * (0.4 + Rnd() * 0.3));
  if (name == kQuietHotDog) volume = Volume(volume * 0.6);
  players.SetVolume(kVendorPlayer, volume);
  StartSoundFile(kVendorPlayer, name);
}

// The crowd loop passes from one player to the other: the carrier plays on
// at full loudness until its last 4 seconds, in which the other fades in
// with a fresh file; at its end the other carries the loop.
void CrossFade(double factor) {
  SoundState& s = Sound();
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  // Any carrier other than 0 is set to 1, so the two indexes always name different players.
  if (s.CrowdLoopCurrent == 0) {
    s.CrowdLoopNext = 1;
  } else {
    s.CrowdLoopNext = 0;
    s.CrowdLoopCurrent = 1;
  }
  const double full = factor * store::Setup().Volume2 * game::Game().Turns.CrowdVolumeFactor;
  // A carrier that has stopped counts as having 0 seconds left, which hands the loop over in this
  // same tick.
  const int left = Playing(s.CrowdLoopCurrent) ? CrowdLoopSecondsLeft(s.CrowdLoopCurrent) : 0;
  if (left > 4) {
    players.SetVolume(s.CrowdLoopCurrent, Volume(full));
    players.SetFile(s.CrowdLoopNext, "");
    return;
  }
  // Started once per fade; later ticks find it playing and only change its volume.
  if (!Playing(s.CrowdLoopNext)) {
    const int file = R(4) - 1;
    StartSoundFile(s.CrowdLoopNext, platform::TrimmedText(s.CrowdLoopFiles[static_cast<std::size_t>(file)].Raw()));
  }
  // With full = 60, 4 seconds left gives 48 and 20, 2 seconds gives 24 and 40, and 0 gives 0 and
  // 60.
  players.SetVolume(s.CrowdLoopCurrent, Volume(full * (left / 5.0)));
  players.SetVolume(s.CrowdLoopNext, Volume(full * ((6 - left) / 6.0)));
  if (left == 0) s.CrowdLoopCurrent = s.CrowdLoopNext;
}

// Steps of the tick that hear the game; false where the tick ends without
// the early innings' cap.
bool HearTheGame(game::GameState& g) {
  const store::SetupRecord& prefs = store::Setup();
  const game::GameCounts& c = g.Counts;
  const double factor = CrowdAmbienceFactor(c);
  Screen().AmbienceFactor = factor;
  // At one tick per 5 seconds this comes up about once in 40 hours, and `MakePAAnnouncement` may
  // still stay silent.
  if (R(28800) == 1) MakePAAnnouncement();
  ++g.Turns.AmbienceTicks;
  // The wait is drawn again each tick, so a rally sound can come from 11 ticks on and is certain
  // to be due at 20 while the home side bats.
  if (g.Turns.AmbienceTicks >= 10 + R(10) && c.BattingSide == kHome) PlayRallySound();
  VendorCall(g);
  // Must be renewed before `CrossFade`, which multiplies it into the full loudness.
  g.Turns.CrowdVolumeFactor = NarratorSoundFactor();
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  if (g.GameOver) {
    if (prefs.SoundVideoCompatibilityMode == 1) {
      for (int player = 0; player <= 2; ++player) players.SetFile(player, "");
      StopEffectSounds();
      for (int player = 0; player < platform::kMediaPlayerCount; ++player) players.SetVolume(player, 0);
    }
    // The timer stops in either mode, so no further tick follows the end of the game.
    platform::CurrentGameTimers().Stop(platform::GameTimer::Ambience);
    return false;
  }
  if (prefs.SoundEffectsOn == 0) {
    // The loop is muted and paused but the timer runs on, so a later tick sees the setting again.
    for (int player = 0; player <= 1; ++player) {
      players.SetVolume(player, 0);
      players.Pause(player);
    }
    return false;
  }
  if (prefs.Volume2 == 0 || !g.GameInProgress) return false;
  if (c.Inning == 1 && !PitchersSet(c)) return false;
  CrossFade(factor);
  return true;
}

// Only ever lowers a volume: the limit is 15 in inning 1, 45 in inning 3 and 75 in inning 5.
void CapEarlyInnings(int inning) {
  if (inning > 5) return;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  for (int player = 0; player <= 1; ++player) {
    if (players.Volume(player) > inning * 15) players.SetVolume(player, std::max(inning * 15, 0));
  }
}

}  // namespace

double NarratorSoundFactor() {
  const store::SetupRecord& prefs = store::Setup();
  const bool announcing = prefs.BatterAnnouncementChoice == 1 || prefs.NarratorPitcherAnnouncements != 0 ||
                          prefs.NarratorFullPlayByPlay != 0 || prefs.NarratorInningRecap != 0 ||
                          prefs.NarratorPlaySynopsis != 0;
  // Both are needed: a narrator switched on with none of the spoken parts chosen leaves the crowd
  // at full loudness.
  return prefs.NarratorOn == 1 && announcing ? 0.2 : 1;
}

// Multiplies independent adjustments onto the inning's base factor. A tied ninth of nine with the
// home side batting gets 1 * 1.48 * 1.4, about 2.07 times the base.
double CrowdAmbienceFactor(const game::GameCounts& c) {
  const int inning = c.Inning;
  const int last = c.ScheduledInnings;
  const int visitors = c.TeamRuns[kVisitors];
  const int home = c.TeamRuns[kHome];
  const int apart = std::abs(visitors - home);
  const bool tied = visitors == home;
  double factor = AmbienceFactorFor(inning);
  // Visitors 4 ahead give 1 - 0.28 = 0.72, or 0.58 from the next-to-last inning on. A home lead of
  // 2 raises the factor to 1.14, and a lead of 3 or more skips this step. The floor of 0.1 keeps a
  // rout from silencing the crowd or turning the factor negative.
  if (home < visitors + 3) {
    const double step = inning >= last - 1 ? 0.07 * 1.5 : 0.07;
    factor *= std::max(1 - (visitors - home) * step, 0.1);
  }
  // A two-run game gives 1.12, and one run apart in the next-to-last inning 1.24 + 0.12 = 1.36. A
  // tie in the last adds 0.12 more, for 1.48.
  if (inning > 5 && apart < 3) {
    double close = apart == 2 ? 1.12 : 1.24;
    if (inning >= last - 1 && apart < 2) close += 0.12;
    factor *= inning >= last && tied ? close + 0.12 : close;
  }
  // Comes on top of the lead's own cut: visitors 7 ahead in the eighth of nine have 0.265 already,
  // times 0.7.
  if (inning > 5 && apart > 6) factor *= visitors > home ? (inning < 7 ? 0.8 : 0.7) : 0.9;
  if (apart <= 1) {
    // The steps add up: 1.1, 1.2 and 1.3 over the last three scheduled innings, and 0.1 more for a
    // tie with the home side batting in the last two.
    double tight = inning >= last - 2 ? 1.1 : 1;
    if (inning >= last - 1) tight += 0.1;
    if (inning >= last) tight += 0.1;
    factor *= inning >= last - 1 && c.BattingSide == kHome && tied ? tight + 0.1 : tight;
  }
  return factor;
}

int CrowdLoopSecondsLeft(int k) {
  if (k < 0 || k > 2) return 0;
  const platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  const double duration = players.Duration(k);
  // `CrossFade` takes this 0 as an ended file and lets the other player take over.
  if (duration <= 0) return 0;
  return static_cast<int>(store::RoundHalfEven(duration - players.Position(k)));
}

void AmbienceTick(bool windowShown, bool playShowing) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Before the first batter, while a pitcher is still missing, the players are left as they are;
  // the next check empties them instead.
  if (c.Inning < 2 && c.BattingSide == kVisitors && c.BattingSpot[kVisitors] == 1 && !PitchersSet(c)) return;
  if (!g.GameInProgress || !windowShown) {
    for (int player = 0; player <= 2; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
    return;
  }
  if (g.GameUnderWay && !playShowing && !g.Turns.BaseCoachOpen && !g.PlayWithoutScreen) {
    try {
      // False leaves the whole tick, so the cap below is skipped as well.
      if (!HearTheGame(g)) return;
    } catch (const std::exception&) {
      // A failing player leaves the crowd as it was; the cap still holds.
    }
  }
  CapEarlyInnings(c.Inning);
}

void StartCrowdAmbience() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  SoundState& s = Sound();
  s.SoundSlot = 0;
  // Four separate draws, so one file may fill several places.
  for (store::FixedText<40>& file : s.CrowdLoopFiles) file.Set(CustomSound(0, R(10) - 1));
  g.Turns.CrowdVolumeFactor = 1;
  s.CrowdLoopCurrent = 0;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  const std::string_view file = platform::TrimmedText(s.CrowdLoopFiles[static_cast<std::size_t>(R(4) - 1)].Raw());
  if (StartSoundFile(0, file)) {
    int volume = Volume(prefs.Volume2 * g.Turns.CrowdVolumeFactor);
    // The opening is quietest: a setting of 80 starts at 8 with fewer than two outs in the first.
    // The limit of 10 per inning then applies through the fifth, so inning 3 starts at 30 at most.
    if (g.Counts.Inning < 2 && g.Counts.Outs < 2) volume = Volume(prefs.Volume2 * 0.1);
    if (g.Counts.Inning <= 5) volume = std::min(volume, std::max(10 * g.Counts.Inning, 0));
    players.SetVolume(0, volume);
  }
  // Started even when no file could be, since a tick's cross-fade can start one later.
  if (!g.PlayWithoutScreen) platform::CurrentGameTimers().Start(platform::GameTimer::Ambience);
}

}  // namespace zephra::gamescreen
