/*
 * Builds the text line of a probable starter by two separate routes that both end in PitcherLine.
 * One loads the team onto a side and lets the computer manager set a lineup there, which leaves
 * that side and several game and run flags changed. The other leaves the sides alone and looks the
 * starter up in the team's daily lineup marks for the date.
 */
#include "season/probable_starters.h"

#include <algorithm>
#include <optional>

#include "loading/team_fatigue.h"
#include "loading/team_load.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/basics/display_random.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

constexpr int kDisplayDrawSteps = 32767;

// While it lives, the game's draws come from the display generator: the
// game generator is left where the next game expects it.
class DisplayDraws : public store::DrawSource {
 public:
  // The source in force before is kept and put back by the destructor. Copying is deleted because
  // a second destructor would restore it a second time.
  DisplayDraws() : kept_(store::random_detail::source) { store::SetDrawSource(this); }
  ~DisplayDraws() override { store::SetDrawSource(kept_); }
  DisplayDraws(const DisplayDraws&) = delete;
  DisplayDraws& operator=(const DisplayDraws&) = delete;

  std::optional<int> OfferRandomInt(int n) override { return store::DisplayRandomInt(n); }
  std::optional<float> OfferNextRandom() override {
    // A draw of 1 gives 0 and a draw of 32767 gives 32766/32767, so the result stays below 1.
    return static_cast<float>(store::DisplayRandomInt(kDisplayDrawSteps) - 1) / kDisplayDrawSteps;
  }
  std::optional<int> OfferPhraseVariant() override { return store::DisplayRandomInt(10); }

 private:
  store::DrawSource* kept_;
};

std::string PitcherLine(const std::string& name, const store::PitchingStatLine& line, const std::string& separator) {
  // Without an out the average stays 0, which avoids dividing by zero. 20 earned runs in 180 outs
  // are 20 * 9 / 60 = 3.00; 40 in one out would be 1080 and is cut to 999.
  double era = 0;
  if (line.Outs > 0) era = std::min(999.0, line.ER * 9.0 / (line.Outs / 3.0));
  return name + " " + std::to_string(line.W) + "-" + std::to_string(line.L) + separator +
         store::FormatNumber(era, "0.00");
}

}  // namespace

std::string ManagerStarterLine(int side, int team, const std::string& separator) {
  // Declared first so that the load, the fatigue update and the lineup choice all draw from it;
  // each return ends it.
  const DisplayDraws draws;
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  loading::LoadTeam(team, side);
  g.GameUnderWay = false;
  g.GameType = game::GameKind::League;
  game::Run().AutoPlayActive = true;
  loading::UpdateTeamFatigue(side);
  // Raised just for the lineup call and lowered straight after it.
  game::Run().NewsRefreshed = true;
  manager::SetStartingLineup(team, side);
  game::Run().NewsRefreshed = false;
  const int slot = g.Counts.Fielders(side, 1);
  if (slot < 1 || slot > store::kRosterSlots) return {};
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return PitcherLine(p.ShortName.Str(), p.Pitching[2], separator);
}

std::string DailyLineupStarterLine(int team, const store::ScheduleRecord& game, const std::string& separator) {
  store::ReadTeamRecord(team);
  store::LoadManagerRecords(team);
  // A game number other than 2 is looked up as game 1.
  const int gameOfDay = game.GameOfDay == 2 ? 2 : 1;
  int slot = 0;
  // The loop does not stop at a match, so the last of the ten entries marked 1 decides the slot.
  for (int entry = 1; entry <= 10; ++entry) {
    if (store::DailyLineupMark(store::Managers(team), store::TeamLineups(team), game.Month, game.Day, entry,
                               gameOfDay) == 1) {
      slot = store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), game.Month, game.Day, entry,
                                    gameOfDay);
    }
  }
  if (slot < 1 || slot > store::kRosterSlots) return {};
  // The roster slot leads to a league player number, which is checked against the table size
  // before the player is read.
  const int player = store::Teams(team).Roster[slot];
  store::LeaguePlayerTables& players = store::PlayerTables();
  if (player <= 0 || player > static_cast<int>(players.Players.size())) return {};
  const store::PlayerRecord& p = players.LeaguePlayers(player);
  return PitcherLine(p.LastName.Str(), p.Pitching[2], separator);
}

}  // namespace zephra::season
