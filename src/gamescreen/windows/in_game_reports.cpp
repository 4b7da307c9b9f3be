/*
 * Shows statistics and reports on the box panel while a game is being played. The menu routines
 * first turn away a player whose internet opponent is on move, then prepare the panel, write lines
 * into the shared report state and show them. Because that state is shared, its kind, lines and
 * flags are set before each report and some are put back after it. Hovering over the score shows a
 * compact box score, whose text is kept until the game changes.
 */
#include "gamescreen/windows/in_game_reports.h"

#include <array>
#include <optional>
#include <string>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/mouse_overs.h"
#include "gamescreen/reports/box_panel.h"
#include "gamescreen/reports/leader_orders.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_table.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/remote_box_note.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "postgame/state.h"
#include "postgame/text_box/text_box_state.h"
#include "postgame/text_box_score.h"
#include "reports/report_router.h"
#include "reports/standings_report.h"
#include "reports/state.h"
#include "season/archive/played_game_box.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr double kReportPanelShare = 0.85;
constexpr double kScoreSheetPanelShare = 0.9;
// The peer's turn of an internet game.
bool PeersTurn() {
  // False in a local game, where neither internet flag is set. In an internet game a green light
  // means this side may act.
  const game::GameState& g = game::Game();
  return (g.IsInternetHost || g.IsInternetClient) && !g.TurnLightGreen;
}

LeaderInputs Inputs() {
  LeaderInputs in;
  const int choice = store::Setup().MainOpeningLeagueChoice;
  in.SelectedLeagues = {false, choice != 2, choice != 1};
  // Place 0 is unused, as leagues count from 1. Choice 1 gives only league 1, choice 2 only league
  // 2, and any other value both.
  in.StatSet = shell::NewsView().DisplayStatSet;
  in.ReadPlayer = [](int n) { return store::ReadPlayer(n); };
  return in;
}

void ShowLeaders(const std::vector<std::string>& lines) {
  reports::Report().ReportKind = "BOX";
  PrepareBoxPanel(kReportPanelShare);
  WriteReportText(lines);
  ShowReportOnBoxPanel(false);
  game::Game().GameInProgress = true;
}

// What changes with every pitch, play or substitution of a game.
using GameKey = std::array<int, 10>;

// Two equal keys mean the compact box need not be built again. Player counts are summed over both
// lineups, so a substitute added to a spot changes the key without a pitch. July 4 becomes 704.
// Teams and date are included because the kept text outlives a single game.
GameKey CurrentGameKey() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int substitutions = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= game::kLineupSpots; ++spot) substitutions += g.Lineup.SpotPlayerCount(side, spot);
  }
  return {g.Play.PitchLogCount, c.Inning, c.Outs, c.BattingSide, c.TeamRuns[1], c.TeamRuns[2],
          substitutions, store::Sides().SideTeam[1], store::Sides().SideTeam[2], 100 * g.CurrentMonth + g.CurrentDay};
}

struct CompactBox {
  // Empty until the first build, so the first comparison differs and the text gets built.
  std::optional<GameKey> Key;
  std::string Text;
};

// Returns a reference to the kept text; a later call with a changed key overwrites it.
const std::string& CompactBoxText() {
  static CompactBox box;
  const GameKey key = CurrentGameKey();
  if (box.Key != key) {
    postgame::TextBoxScoreState& text = postgame::TextBox();
    // Up only during the build, so that other users of the text box score get the full form.
    text.CompactBoxScore = true;
    postgame::BuildTextBoxScore();
    text.CompactBoxScore = false;
    box.Text = CompactBoxPanelText(text.Lines);
    box.Key = key;
  }
  return box.Text;
}

}  // namespace

void MouseOverScorePicture(double depth, bool playShowing) {
  ScreenTable& t = GameScreen();
  // While "MouseOverLabelX" shows, the card stays; otherwise moving onto the score clears it.
  if (!t.Get("MouseOverLabelX").Visible) {
    t.SetVisible("CardPicture(0)", false);
    Cards().MouseOverSlot = 0;
  }
  const game::GameState& g = game::Game();
  if (playShowing || BeforeFirstPlay() || g.IsInternetHost || g.IsInternetClient) return;
  if (store::Setup().GameDisplayOptionMouseOverBoxscore == 0) return;
  t.SetVisible("BatterDayPicture", false);
  // A depth of 99 hides the box and 100 opens it.
  if (depth < 100) {
    HideBoxPanel();
    return;
  }
  // An open panel is left alone, which spares the work on each further pointer move.
  if (t.Get("BoxPicture").Visible) return;
  ShowScoreboardBoxPanel(CompactBoxText());
}

void BattingLeadersGame() {
  if (PeersTurn()) return;
  ShowLeaders(BattingLeaderLines(NewsBattingOrders(), Inputs()));
}

void PitchingLeadersGame() {
  if (PeersTurn()) return;
  ShowLeaders(PitchingLeaderLines(NewsPitchingOrders(), Inputs()));
}

void StandingsGame() {
  if (PeersTurn()) return;
  reports::Report().ReportKind = "STANDINGS";
  PrepareBoxPanel(kReportPanelShare);
  // Clears the lines of an earlier report before the standings are written.
  reports::Report().ReportLines.assign(1, "");
  reports::Report().ReportLineCount = 0;
  WriteReportText({});
  reports::DisplayStandings();
  ShowReportOnBoxPanel(false);
  game::Game().GameInProgress = true;
}

void ScoreSheetGame() {
  if (PeersTurn()) return;
  reports::Report().ReportKind = "BOX";
  PrepareBoxPanel(kScoreSheetPanelShare);
  // The panel is hidden while the at-bat log is written, then shown again with the finished sheet.
  HideBoxPanel();
  postgame::WriteAtBatLog();
  GameScreen().SetVisible("BoxPicture", true);
  ShowReportOnBoxPanel(true);
  ArrangeGameScreen();
  RefreshGameScreen();
}

void GameScreenBoxView() {
  if (PeersTurn()) return;
  HideBoxPanel();
  if (BeforeFirstPlay()) {
    game::CurrentGameView().Beep();
    return;
  }
  postgame::BoxScoreState& box = postgame::Box();
  // Stays up through saving, loading and the report, and is lowered at the end; an early return in
  // between would leave it set.
  box.GameDoneViewFlag = true;
  box.BoxFileName = "BoxTemp.Box";
  postgame::SaveBoxScore();
  postgame::LoadBoxScore();
  // The view keeps every line of the logs, however long the game.
  season::PlayedGameLogs& logs = season::PlayedLogs();
  logs = {};
  // Both logs are written to the same report text, so the first is copied out before the second
  // replaces it.
  postgame::WriteAtBatLog();
  logs.GameTextLines = ReportText();
  postgame::WriteInningLog();
  logs.GameTextLines2 = ReportText();
  // The logs are in their own copies by now, so the shared lines can be emptied for the box
  // report.
  reports::Report().ReportLines.assign(1, "");
  reports::Report().ReportLineCount = 0;
  season::WriteBoxReportFile(logs);
  if (game::Game().IsInternetClient) postgame::CopyLatestGameNote(game::Game().Notes, box.CurrentBoxScoreText);
  reports::Report().ReportKind = "BOX";
  // The box of a game still being played shows no photos.
  reports::Report().BoxPhotosOff = true;
  reports::StatReportXXX();
  reports::Report().BoxPhotosOff = false;
  box.GameDoneViewFlag = false;
  // Raised last, to lie above whatever the report has put on the screen.
  GameScreen().Raise("BoxPicture");
}

void PlayByPlayGame() {
  // Unlike the other reports, this one beeps when it is the peer's turn instead of returning
  // silently.
  if (PeersTurn()) {
    game::CurrentGameView().Beep();
    return;
  }
  postgame::WriteInningLog();
  reports::Report().ReportKind = "PLAY-BY-PLAY";
  postgame::BoxScoreState& box = postgame::Box();
  // The flag is up only for the report call, after the inning log is written.
  box.GameDoneViewFlag = true;
  reports::StatReportXXX();
  box.GameDoneViewFlag = false;
}

}  // namespace zephra::gamescreen
