#include "gamescreen/presentation/sounds/walk_up_music.h"

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/sounds/sound_files.h"
#include "gamescreen/presentation/sound_state.h"
#include "platform/playback/game_timers.h"
#include "platform/playback/media_players.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;
constexpr int kWalkUpPlayer = 10;
constexpr char kRoadBoo[] = "ZXR Boo 1.mp3";

// The mark of the batter at `slot` in his side's present column; nullptr
// outside the table.
std::uint8_t* WalkUpMark(game::GameState& g, int side, int slot) {
  const int column = g.Sheet.ScoresheetColumn[side];
  if (column < 0 || column > kWalkUpColumns || slot < 1 || slot > store::kRosterSlots) return nullptr;
  return &Sound().WalkUpPlayed(side, column)[slot];
}

// Starts the music once per batter and column: the mark is set, the
// seconds counted from 0, the plate timer switched on.
void StartWalkUp(game::GameState& g, int side, int slot, std::string_view file) {
  std::uint8_t* mark = WalkUpMark(g, side, slot);
  if (mark == nullptr || *mark != 0) return;
  *mark = 1;
  Sound().PlateMusicElapsed = 0;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  players.SetFile(kWalkUpPlayer, store::ResolveFileName(store::Folders().SoundFolder, file).string());
  players.SetVolume(kWalkUpPlayer, store::Setup().Volume4);
  platform::CurrentGameTimers().Start(platform::GameTimer::Plate);
}

}  // namespace

std::string PlateMusicFileName(const store::PlayerRecord& player) {
  std::string name = "Plate_";
  name += platform::TrimmedText(player.LastName.Raw());
  name += '_';
  name += platform::TrimmedText(player.FirstName.Raw());
  name += ".mp3";
  return store::CleanFileName(name);
}

// Only at a plate appearance's first pitch, and only once per batter in a
// scoresheet column, for the road boo as for the home music.
void PlayWalkUpMusic() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const game::GameCounts& c = g.Counts;
  const bool human = g.SideManagerType[kVisitors] == game::ManagerType::Human ||
                     g.SideManagerType[kHome] == game::ManagerType::Human;
  if (!human || prefs.SoundEffectsOn != 1 || prefs.PlateMusicChoice <= 0) return;
  if (c.Balls != 0 || c.Strikes != 0) return;
  if (c.BattingSide == kVisitors) {
    const int batter = c.CurrentBatter;
    if (batter < 1 || batter > store::kRosterSlots) return;
    if (store::Sides().SidePlayers2(kVisitors, batter).BooOnTheRoad != 1) return;
    StartWalkUp(g, kVisitors, batter, kRoadBoo);
    return;
  }
  if (c.BattingSide != kHome || g.Sheet.ScoresheetColumn[kHome] >= 20) return;
  const int spot = c.BattingSpot[kHome];
  if (spot < 1 || spot > game::kLineupSpots) return;
  const int batter = c.BattingOrder(kHome, spot);
  if (batter < 1 || batter > store::kRosterSlots) return;
  StartWalkUp(g, kHome, batter, PlateMusicFileName(store::Sides().SidePlayers(kHome, batter)));
}

void PlateTick(bool windowShown) {
  const int seconds = store::Setup().PlateMusicChoice;
  if (seconds <= 0 || game::Game().Turns.BaseCoachOpen || !windowShown) return;
  SoundState& s = Sound();
  if (++s.PlateMusicElapsed < seconds) return;
  s.PlateMusicElapsed = 0;
  platform::CurrentMediaPlayers().SetFile(kWalkUpPlayer, "");
}

}  // namespace zephra::gamescreen
