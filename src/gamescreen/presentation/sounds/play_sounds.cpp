/*
 * Turns the sound codes stored on a play line into sounds on the media players. PlaySoundForPlay
 * draws one variant into the shared SoundState, then runs the effect, the umpire's call and the
 * crowd's reaction in that order. Each step finds its code in a table of slots, asks CustomSound
 * for the file name of that slot and variant, sets a volume, starts the file and logs it for the
 * replay. The steps also note their player number in SoundState, which BeginPlaySounds sets back
 * to 0, so it belongs before the first line of a play.
 */
#include "gamescreen/presentation/sounds/play_sounds.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "game/parts/lines/play_cues.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/presentation/sounds/sound_files.h"
#include "gamescreen/presentation/sound_state.h"
#include "platform/playback/media_players.h"
#include "platform/playback/waits.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kEffectPlayer = 8;
constexpr int kUmpirePlayer = 9;
constexpr int kCrowdPlayer = 7;  // the long crowd sounds and the anthems
// A player still starting a sound is waited for at most this long, so a
// stuck player never holds the game.
constexpr double kStartWaitSeconds = 5;

struct CodeSlot {
  int Code;
  int Slot;
};

// Code on the left, slot of the custom sound table on the right: effect code 4 plays slot 33. A
// code without a row here is silent.
constexpr std::array<CodeSlot, 7> kEffectSlots = {{{1, 31}, {2, 32}, {3, 34}, {4, 33}, {37, 37}, {129, 36}, {199, 35}}};
constexpr int kCatchEffect = 3;

constexpr std::array<CodeSlot, 14> kUmpireSlots = {{{1, 52},
                                                    {10, 57},
                                                    {20, 51},
                                                    {30, 55},
                                                    {40, 58},
                                                    {50, 59},
                                                    {60, 53},
                                                    {61, 54},
                                                    {70, 64},
                                                    {80, 60},
                                                    {90, 65},
                                                    {100, 63},
                                                    {110, 62},
                                                    {200, 50}}};
constexpr int kBallFour = 10;
constexpr int kTakeYourBaseSlot = 61;
constexpr int kStrikeThree = 30;
constexpr int kYoureOutSlot = 56;

// How a crowd sound picks its player.
enum class Pick {
  Idle,        // player 3 if idle, else 6 if idle, else 3
  NotPlaying,  // player 3 if not playing, else 6 if not playing, else 3
  SixFirst,    // player 6 if not playing, else 3
  Seven,       // player 7
};

struct CrowdSound {
  int Code;
  int Slot;
  Pick How;
};

constexpr std::array<CrowdSound, 10> kCrowdSounds = {{{60, 2, Pick::Idle},
                                                      {63, 2, Pick::Idle},
                                                      {61, 1, Pick::NotPlaying},
                                                      {67, 20, Pick::SixFirst},
                                                      {70, 4, Pick::Seven},
                                                      {80, 5, Pick::Seven},
                                                      {90, 6, Pick::Seven},
                                                      {199, 3, Pick::Seven},
                                                      {120, 18, Pick::Seven},
                                                      {130, 19, Pick::Seven}}};
constexpr int kGroanCode = 70;
constexpr int kAnthemVolume = 60;
constexpr double kAnthemShare = 0.6;

// Gives -1 for a code that is not in the table. CustomSound answers that with an empty name, which
// is no sound file name, so an unknown code plays nothing and needs no check of its own.
template <std::size_t N>
int SlotOf(const std::array<CodeSlot, N>& table, int code) {
  for (const CodeSlot& entry : table) {
    if (entry.Code == code) return entry.Slot;
  }
  return -1;
}

const CrowdSound* CrowdSoundOf(int code) {
  for (const CrowdSound& entry : kCrowdSounds) {
    if (entry.Code == code) return &entry;
  }
  return nullptr;
}

bool Playing(int player) { return platform::CurrentMediaPlayers().Status(player).starts_with("Playing"); }

// A player that is still loading does not count as Playing, so callers that must not disturb it
// have to ask for this as well, as Idle does.
bool Starting(int player) {
  const std::string status = platform::CurrentMediaPlayers().Status(player);
  return status.starts_with("Connecting") || status.starts_with("Opening");
}

bool Idle(int player) { return !Playing(player) && !Starting(player); }

// The anthems and the other codes of 120..149 play whatever the crowd's volume.
bool Ceremony(int code) { return code >= 120 && code <= 149; }

int Nearest(double value) { return static_cast<int>(store::RoundHalfEven(value)); }

double NarratorFactor() { return game::Game().Turns.CrowdVolumeFactor; }

// The player number is noted before the early returns, so it reads 8 even when the effect is
// skipped or has no file. The replay gets the volume read back from the player, hence the log
// comes after SetVolume.
void PlayEffect(int line) {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int code = g.Play.PlayEffectSounds[line];
  SoundState& s = Sound();
  s.EffectPlayerNumber = kEffectPlayer;
  if (code == kCatchEffect && prefs.DisplayVideoChalkboard == 0) return;
  if (code == game::marker::kOffTheWall && prefs.SoundVideoCompatibilityMode == 1) return;
  const std::string_view name = CustomSound(SlotOf(kEffectSlots, code), s.SoundVariant);
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  if (!StartSoundFile(kEffectPlayer, name)) return;
  players.SetVolume(kEffectPlayer, Nearest(prefs.Volume0 * NarratorFactor()));
  RecordReplaySound(ReplaySoundKind::Effect, name, players.Volume(kEffectPlayer));
  // Ends at the first of three events: the player has left its starting state, EffectPlayerNumber
  // has been changed from 8, or the time limit is reached.
  platform::CurrentWaiter().WaitWhile(
      [&s] { return s.EffectPlayerNumber == kEffectPlayer && Starting(kEffectPlayer); }, kStartWaitSeconds);
}

void PlayUmpireCall(int line) {
  game::GameState& g = game::Game();
  const int code = g.Play.PlayExtraSounds[line];
  SoundState& s = Sound();
  s.UmpirePlayerNumber = kUmpirePlayer;
  int slot = SlotOf(kUmpireSlots, code);
  // The draw is made only for this code, because && stops at the first false test.
  if (code == kBallFour && R(5) == 1) slot = kTakeYourBaseSlot;
  // R(3) is drawn before the swinging strike is looked at, so a swinging strike uses up a draw
  // too. Swapping the tests would shift the random numbers that follow.
  if (code == kStrikeThree && R(3) == 1 && g.Play.SwingingStrikeFlag != 1) slot = kYoureOutSlot;
  const std::string_view name = CustomSound(slot, s.SoundVariant);
  // Checked ahead of SetVolume so that a slot without a sound leaves the player's volume as it
  // was.
  if (!IsSoundFileName(name)) return;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  players.SetVolume(kUmpirePlayer, store::Setup().Volume3);
  if (!StartSoundFile(kUmpirePlayer, name)) return;
  RecordReplaySound(ReplaySoundKind::Umpire, name, players.Volume(kUmpirePlayer));
  platform::CurrentWaiter().WaitWhile([] { return Starting(kUmpirePlayer); }, kStartWaitSeconds);
}

// When both 3 and 6 are taken the answer is still 3, so the new sound replaces the one there. The
// first two cases differ while player 3 is loading: Idle moves on to 6, NotPlaying takes 3.
int CrowdPlayerFor(Pick how) {
  switch (how) {
    case Pick::Idle:
      return Idle(3) ? 3 : Idle(6) ? 6 : 3;
    case Pick::NotPlaying:
      return !Playing(3) ? 3 : !Playing(6) ? 6 : 3;
    case Pick::SixFirst:
      return !Playing(6) ? 6 : 3;
    case Pick::Seven:
      break;
  }
  return kCrowdPlayer;
}

// The line's share of the crowd's volume with a small wobble; a share of
// 0 or less, or of 1 or more, plays nearly at full strength.
double CrowdShare(double share) {
  // A share of 0.15 or less, if above 0, is left exactly as given. With draws of 0.5 and 0.25, 0.6
  // becomes 0.6 + 0.06 - 0.03 = 0.63. A share of 0.98 with the same draws reaches 1.01 and is then
  // replaced by the line for shares of 1 or more.
  if (share > 0.15 && share < 1) {
    // Kept as a statement of its own so that this draw surely comes before the next; within one
    // expression C++ leaves the order of the two calls open.
    const double up = Rnd() * 0.12;
    share += up - Rnd() * 0.12;
  }
  if (share <= 0 || share >= 1) share = 1 - Rnd() * 0.1;
  return share;
}

// Picks the player, lowers the others around it, then starts the sound. The lowering and the draws
// in CrowdShare happen before the file name is checked, so they take effect even when the slot
// holds no sound. Unlike the effect and the umpire's call, nothing waits for the player to start.
void PlayCrowdReaction(int line) {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int code = g.Play.PlayCrowdSounds[line];
  SoundState& s = Sound();
  s.CrowdPlayerNumber = 3;
  const CrowdSound* sound = CrowdSoundOf(code);
  if (sound == nullptr) return;
  // While player 7 is busy this code is dropped instead of cutting off the long sound, except in
  // compatibility mode.
  if (code == kGroanCode && Playing(kCrowdPlayer) && prefs.SoundVideoCompatibilityMode != 1) return;
  // Slots 18 and 19 belong to codes 120 and 130. The new share stays on the play line, but their
  // loudness comes from kAnthemVolume below.
  if (sound->Slot == 18 || sound->Slot == 19) g.Play.PlayCrowdVolumes[line] = kAnthemShare;
  const int player = CrowdPlayerFor(sound->How);
  s.CrowdPlayerNumber = player;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  const double narrator = NarratorFactor();
  // A long sound on player 7 pushes the shorter ones into the background. With a narrator factor
  // of 1, a player at 80 drops to 24; for a ceremony code all four go to the fixed 60 instead.
  // Player 6 is lowered too, but does not trigger this by itself.
  if (player == kCrowdPlayer && (Playing(3) || Playing(4) || Playing(5))) {
    for (const int other : {6, 5, 4, 3}) {
      players.SetVolume(other, Ceremony(code) ? kAnthemVolume : Nearest(players.Volume(other) * 0.3 * narrator));
    }
  }
  // The reverse case: a short reaction on 3 or 6 lowers the long sound still running on 7.
  if (player != kCrowdPlayer && Playing(kCrowdPlayer)) {
    players.SetVolume(kCrowdPlayer, Nearest(players.Volume(kCrowdPlayer) * 0.3 * narrator));
  }
  const double share = CrowdShare(g.Play.PlayCrowdVolumes[line]);
  const std::string_view name = CustomSound(sound->Slot, s.SoundVariant);
  if (!IsSoundFileName(name)) return;
  const bool anthem = code >= 120 && code <= 130;
  // With Volume1 at 100, a share of 0.6 and a factor of 1 this gives 48. The anthems ignore both
  // the preference and the factor, which is why they are heard even with Volume1 at 0.
  players.SetVolume(player, anthem ? kAnthemVolume : Nearest(prefs.Volume1 * 0.8 * share * narrator));
  if (!StartSoundFile(player, name)) return;
  RecordReplaySound(ReplaySoundKind::Crowd, name, players.Volume(player));
}

}  // namespace

void BeginPlaySounds() {
  SoundState& s = Sound();
  s.EffectPlayerNumber = s.UmpirePlayerNumber = s.CrowdPlayerNumber = 0;
  if (store::Setup().SoundEffectsOn == 1 && !game::Game().PlayWithoutScreen) StopEffectSoundsSafely();
}

void PlaySoundForPlay(int line) {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.SoundEffectsOn == 0 || g.PlayWithoutScreen) return;
  if (line < 1 || line > game::kPlayLineCapacity) return;
  Sound().SoundVariant = R(10) - 1;
  const int markerLine = Animation().AnimPlayLine + 1;
  if (markerLine >= 1 && markerLine <= game::kPlayLineCapacity &&
      g.Play.Cues.PlayMarkerCode[markerLine] == game::marker::kOffTheWall) {
    // Replaces whatever effect code the line had and stays in the play's data, so it must come
    // before PlayEffect reads the code and before the zoom test returns.
    g.Play.PlayEffectSounds[line] = game::marker::kOffTheWall;
  }
  if (g.ZoomTarget.View() != "N") return;
  if (prefs.Volume0 > 0 && g.Play.PlayEffectSounds[line] > 0) PlayEffect(line);
  if (prefs.Volume3 > 0 && g.Play.PlayExtraSounds[line] > 0) PlayUmpireCall(line);
  const int crowd = g.Play.PlayCrowdSounds[line];
  if (crowd > 0 && (prefs.Volume1 > 0 || Ceremony(crowd))) PlayCrowdReaction(line);
}

// Covers player 10 as well, so walk-up music stops too, while players 0 to 2 play on.
void StopEffectSounds() {
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  for (int player = 3; player <= 10; ++player) players.SetFile(player, "");
}

// Takes a complete path and hands it over as it is, without the sound folder or the file name
// checks of StartSoundFile. The volume is a fixed 50, whatever the preferences say.
void PlayVictorySong(const std::filesystem::path& file) {
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  players.SetVolume(kCrowdPlayer, 50);
  players.SetFile(kCrowdPlayer, file.native());
}

void StopEffectSoundsSafely() {
  try {
    StopEffectSounds();
  } catch (...) {
    // The players may be going away with the window; silence is all we wanted.
  }
}

}  // namespace zephra::gamescreen
