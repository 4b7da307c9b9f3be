/*
 * Rebuilds the side's single-game lines from the box and runs the record checks over them, once
 * per record book. ImportRecordsCheck sets the date and the cursor, then CheckBook loads the book,
 * walks the entries and saves it. The checks take no arguments: slot and stat set are passed
 * through the shared cursor, and the lines through the loaded side. The side's players must
 * therefore still be in memory, with this game already added to their totals.
 */
#include "exchange/files/posting/import_records_check.h"

#include "exchange/files/posting/box_entry_cells.h"
#include "game/state.h"
#include "postgame/record_book_checks.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

store::BattingStatLine FromBox(const postgame::BoxStatLine& c) {
  // Filled by position, so the order must stay that of BattingStatLine's members; a swap could
  // compile and put, say, walks under strikeouts.
  return {c.AB, c.HR, c.Triples, c.Doubles, c.H, c.BB, c.K, c.RBI, c.IBB, c.HBP, c.SH, c.SF};
}

// The entry's cells as the player's single-game lines.
void SetGameLines(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  constexpr int kGame = 3;
  for (int hand = 1; hand <= 2; ++hand) {
    p.Batting(kGame, hand) = FromBox(lines.Batting(k, hand));
    p.Against(kGame, hand) = FromBox(lines.Against(k, hand));
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::BattingExtraLine& extra = p.BattingExtra[kGame];
  extra.G = run.G;
  extra.R = run.R;
  extra.SB = run.SB;
  extra.CS = run.CS;
  extra.GIDP = run.GIDP;
  extra.GrandSlams = run.GrandSlams;
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::PitchingStatLine& pitching = p.Pitching[kGame];
  pitching.G = c.G;
  pitching.GS = c.GS;
  pitching.GF = c.LastPitcher;
  pitching.CG = c.CG;
  pitching.ER = c.ER;
  pitching.R = c.R;
  pitching.ShO = c.ShO;
  pitching.WP = c.WP;
  pitching.BK = c.BK;
  pitching.BF = c.BF;
  pitching.Outs = c.Outs;
  pitching.SvOpp = c.SvOpp;
  pitching.Hold = c.Hold;
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    store::FieldingStatLine& line = p.Fielding(position, kGame);
    line.G = f.G;
    line.A = f.A;
    line.PO = f.PO;
    line.DP = f.DP;
    line.E = f.E;
    line.Great = f.Great;
    // The box keeps a pitcher's double plays induced where other positions keep triple plays.
    line.TP = position == 9 ? 0 : f.TP;
  }
  // Taken from the box itself, since the loop above stores 0 triple plays for position 9; copying
  // a 2 there would turn two double plays induced into two triple plays.
  pitching.GIDPInduced = lines.Fielding(k, 9).TP;
  p.PassedBalls[kGame] = lines.EntryPassedBalls[k];
}

void CheckBook(int side, const postgame::BoxScoreRecord& box) {
  store::LoadRecordBook();
  store::Cursors& cursor = store::Cursor();
  const int team = cursor.CurrentTeam;
  for (int entry = 1; entry <= postgame::kBoxEntriesPerSide; ++entry) {
    const int k = postgame::BoxEntry(side, entry);
    const int slot = RosterSlotOf(side, team, box.Game.PlayerNumbers[k], false);
    if (slot == 0) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team != store::Sides().SideTeam[side]) continue;
    // Assigned, not added, so the second pass for the all-time book writes the same lines again
    // without doubling them.
    SetGameLines(p, box.Game, k);
    // Set 2 holds the replay totals and set 3 this game; a set with neither a batting nor a
    // pitching game is not checked.
    for (int set = 2; set <= 3; ++set) {
      if (p.BattingExtra[set].G == 0 && p.Pitching[set].G == 0) continue;
      cursor.PlayerSlot = slot;
      cursor.StatSet = set;
      postgame::CheckPlayerGameRecords();
    }
  }
  postgame::CheckTeamGameRecords();
  store::SaveRecordBook();
}

}  // namespace

void ImportRecordsCheck(int side, const postgame::BoxScoreRecord& box, bool playoff) {
  if (playoff || (side != 1 && side != 2)) return;
  game::GameState& g = game::Game();
  g.Records.CurrentYear = box.Header.Year;
  g.CurrentMonth = box.Header.Month;
  g.CurrentDay = box.Header.Day;
  const store::TeamSideScope scope(box.Header.SideTeam[side], side);
  store::RecordBookTables& books = store::RecordBooks();
  // An empty DataRootWeb stands for the league's book, so a value left from before must go first.
  books.DataRootWeb.clear();
  CheckBook(side, box);
  if (store::League().LeagueRules.ApplyAllTimeRecords == 1) {
    books.DataRootWeb = store::Folders().DataRoot;
    CheckBook(side, box);
    // The league's book is the one in use again, as after a local game.
    books.DataRootWeb.clear();
    store::LoadRecordBook();
  }
}

}  // namespace zephra::exchange::files
