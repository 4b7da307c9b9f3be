#include <string>
#include <string_view>

#include "engine/ports/internet_sends.h"
#include "engine/turns/play_box_contents.h"
#include "engine/turns/play_box_moments.h"
#include "game/game_view.h"
#include "game/helpers/turn_lights.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/media_players.h"
#include "platform/upper_case.h"
#include "platform/playback/waits.h"
#include "postgame/saves/save_names.h"
#include "store/basics/display_random.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 2;
constexpr int kStretchPlayer = 7;
constexpr double kSpeechPauseSeconds = 0.5;

bool InternetGame() { return game::Game().IsInternetHost || game::Game().IsInternetClient; }

// Inning 7, the home side at bat, no out, no count and no run yet.
bool StretchMoment() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 7 && c.BattingSide == kHome && c.Outs == 0 && c.Balls == 0 && c.Strikes == 0 &&
         c.InningRuns(kHome, game::LineScoreColumn(7)) == 0;
}

// The visitors' first batter of the game, before his first pitch.
bool VeryFirstPitch() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 1 && c.BattingSide == 1 && c.Outs == 0 && c.Balls == 0 && c.Strikes == 0 &&
         c.InningRuns(1, game::LineScoreColumn(1)) == 0 && c.BaseSituation == game::BaseState::Empty;
}

void FillBox() {
  if (game::Game().Step.Calling == game::CallingSide::Offense) {
    gamescreen::FillOffenceBox();
  } else {
    gamescreen::FillDefenceBox();
  }
}

// The turn lights and the infield caption, as the run set them.
void ShowTurn() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (InternetGame()) gamescreen::GameScreen().SetEnabled("CpuCommand", false);
  g.Turns.SideToCall = g.Step.Calling == game::CallingSide::Defense ? c.FieldingSide : c.BattingSide;
  if (g.LocalInternetSide != 0) game::SetTurnLights(g.LocalInternetSide == g.Turns.SideToCall);
  const std::string alignment(game::Text(g.Play.Calls.Infield));
  gamescreen::GameScreen().SetCaption("InfieldLabel", (store::Setup().DiamondSize == 1 ? "IF: " : "Infield: ") + alignment);
}

// While the narrator starts, the play box takes no call for a moment;
// window events run meanwhile.
void PauseForSpeech() {
  gamescreen::ScreenTable& t = gamescreen::GameScreen();
  game::GameView& view = game::CurrentGameView();
  t.SetEnabled("PlayCallPicture", false);
  view.RefreshControls();
  platform::CurrentWaiter().Sleep(kSpeechPauseSeconds);
  t.SetEnabled("PlayCallPicture", true);
  view.RefreshControls();
}

// The narrator tells the last play, then a short rest.
void SpeakSynopsis() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const std::string text(game::TrimmedText(g.Scoring.PlayDescription.View()));
  const bool speak = prefs.NarratorOn == 1 && prefs.NarratorPlaySynopsis != 0 && text.size() > 5 &&
                     g.GameWindowVisible && text != "GAME-NOT-STARTED";
  if (!speak) return;
  // In the background, but waited for before the stretch song starts.
  gamescreen::Narrator().NarratorSpeakFlags = StretchMoment() && !Moments().SeventhInningStretchDone ? 2 : 1;
  gamescreen::SpeakText(text);
  g.Scoring.PlayDescription = std::string_view();
  PauseForSpeech();
}

// The narrator sums up the half inning once it is over.
void SpeakRecap() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  auto& recap = g.Step.PendingSpeechText;
  const bool speak = prefs.NarratorOn == 1 && prefs.NarratorInningRecap != 0 && recap.View().size() > 5 &&
                     g.GameWindowVisible;
  if (!speak) return;
  const bool stretchSong = StretchMoment() && !Moments().SeventhInningStretchDone && prefs.SoundEffectsOn == 1 &&
                           prefs.SeventhInningStretch != 0;
  gamescreen::Narrator().NarratorSpeakFlags = stretchSong ? 2 : 1;
  gamescreen::SpeakText(recap.View());
  recap = std::string_view();
  PauseForSpeech();
}

// The home team's stretch song: one of the thirty slots of its three
// stretch-song kinds. The name is a file of the sound folder, as the victory
// song's is; one naming another folder plays nothing.
void SeventhInningStretch() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (InternetGame()) Moments().SeventhInningStretchDone = true;
  if (!StretchMoment() || Moments().SeventhInningStretchDone || prefs.SoundEffectsOn != 1 ||
      prefs.SeventhInningStretch == 0) {
    return;
  }
  Moments().SeventhInningStretchDone = true;
  g.Records.StretchSongStarted = true;
  const int kind = store::DisplayRandomInt(3) - 1;
  const int slot = store::DisplayRandomInt(10) - 1;
  const int team = store::Sides().SideTeam[kHome];
  if (team < 1 || team > store::kMaxTeamNumber) return;
  const std::string_view name = game::TrimmedText(store::TeamSounds(team).Sounds(kind, slot).Raw());
  if (!store::IsPlainFileName(name) || name.find("..") != std::string_view::npos || name.size() < 4) return;
  if (platform::UpperCase(name.substr(name.size() - 4)) != ".MP3") return;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  players.SetVolume(kStretchPlayer, static_cast<int>(store::RoundHalfEven(prefs.Volume1 * 0.7)));
  players.SetFile(kStretchPlayer, (store::Folders().SoundFolder / std::string(name)).string());
}

// At the game's first pitch the autosave takes its name and the narrator
// introduces the game.
void PreGame() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const bool frameShown = gamescreen::GameScreen().Get("PregameFrame").Visible;
  // Over the internet each machine fills its box for both sides' calls of
  // the first pitch: a welcome its person has put away stays away.
  const bool putAway = InternetGame() && gamescreen::Narrator().PreGameIntroductionShown && !frameShown;
  if (putAway || !(frameShown || (!Moments().PreGameSpoken && prefs.NarratorPreGame != 0)) || !VeryFirstPitch()) return;
  g.Saves.InningSaveSuffix.clear();
  g.Saves.AutosaveFileName = postgame::AutosaveNameNow();
  gamescreen::AnnouncePreGame();
  if (!Moments().PreGameSpoken && prefs.NarratorOn == 1 && prefs.NarratorPreGame != 0) {
    Moments().PreGameSpoken = true;
    if (!(prefs.NarratorFullPlayByPlay != 0 && prefs.StartOfGameComments != 0)) gamescreen::SpeakPreGameText();
  }
}

void Announcements() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (prefs.NarratorOn != 1) return;
  if (prefs.NarratorPitcherAnnouncements != 0) gamescreen::AnnounceNewPitcher();
  const game::GameCounts& c = g.Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  const bool pinch = spot >= 1 && spot <= 9 && c.BattingOrderPosition(c.BattingSide, spot) == 11;
  if (prefs.BatterAnnouncementChoice > 0 ||
      (prefs.PinchHitterAnnouncementsOn != 0 && pinch && !g.PlateAppearance.PinchHitterIn)) {
    gamescreen::AnnounceBatter();
  }
}

}  // namespace

PlayBoxMoments& Moments() {
  static PlayBoxMoments moments;
  return moments;
}

void FillPlayBox() {
  game::GameState& g = game::Game();
  if (g.PlayWithoutScreen) return;
  FillBox();
  ShowTurn();
  // Each machine's box lets its person call only for the side it manages.
  if (g.LocalInternetSide != 0 && g.Turns.SideToCall != g.LocalInternetSide) gamescreen::HoldCallsForPeer();
  game::GameView& view = game::CurrentGameView();
  view.ShowPlayBox();
  if (g.IsInternetHost) InternetSendTable().SendPlayBox();
  SpeakSynopsis();
  SpeakRecap();
  SeventhInningStretch();
  if (g.PlayoffGame && g.Step.Calling == game::CallingSide::Defense && VeryFirstPitch() &&
      g.Counts.BattingSpot[1] == 1) {
    gamescreen::AnnouncePreGame();
  }
  PreGame();
  Announcements();
  if (store::Setup().PlateMusicChoice > 0) gamescreen::PlayWalkUpMusic();
  if (!gamescreen::PlayList().Items.empty()) game::FocusPlayList();
}

}  // namespace zephra::engine
