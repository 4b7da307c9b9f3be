#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "store/league/league_tables.h"
#include "store/league/teams/team_files.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/league/teams/team_numbers.h"
#include "support/test_league.h"

// A small league for the draft: teams 1..teams of `perTeam` players each
// (team t holds players (t - 1) * perTeam + 1 onwards) and a pool of free
// agents after them whose playing time, age and positions vary by number.
namespace zephra::test {

inline store::PlayerRecord DraftPoolPlayer(int number) {
  store::PlayerRecord p;
  p.FirstName = "Free";
  p.LastName = "Agent" + std::to_string(number);
  p.Bats = number % 2 == 0 ? "L" : "R";
  p.Throws = "R";
  p.Age = static_cast<std::uint8_t>(20 + number % 16);
  p.Season = 1985;
  p.League = 1;
  p.HomePark = 3;
  p.Team = store::kFreeAgentTeam;
  p.OldTeamNumber = store::kFreeAgentTeam;
  p.TeamMigrated = 251;
  p.PlayerId = static_cast<std::int16_t>(number);
  const bool pitcher = number % 3 == 0;
  const int games = 30 + (number * 7) % 120;
  p.BattingExtra[1].G = static_cast<std::int16_t>(pitcher ? 5 : games);
  const int atBats = pitcher ? 10 + number % 40 : 60 + (number * 37) % 540;
  const int hits = atBats * (20 + number % 13) / 100;
  for (int split = 1; split <= 2; ++split) {
    store::BattingStatLine& line = p.Batting(1, split);
    line.AB = static_cast<std::int16_t>(split == 1 ? atBats / 3 : atBats - atBats / 3);
    line.H = static_cast<std::int16_t>(split == 1 ? hits / 3 : hits - hits / 3);
    line.HR = static_cast<std::uint8_t>((number % 11) * line.AB / 300);
    line.Doubles = static_cast<std::uint8_t>(line.H / 5);
    line.BB = static_cast<std::int16_t>(line.AB / 10);
    line.K = static_cast<std::int16_t>(line.AB / 6);
  }
  p.SeasonBatting = p.Batting(1, 1);
  p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  p.SeasonBatting.H = static_cast<std::int16_t>(hits);
  p.SeasonBatting.HR = static_cast<std::uint8_t>(p.Batting(1, 1).HR + p.Batting(1, 2).HR);
  p.SeasonBatting.BB = static_cast<std::int16_t>(p.Batting(1, 1).BB + p.Batting(1, 2).BB);
  if (pitcher) {
    store::PitchingStatLine& s = p.Pitching[1];
    s.G = static_cast<std::uint8_t>(15 + number % 50);
    s.GS = static_cast<std::uint8_t>(number % 2 == 0 ? s.G / 2 : 0);
    s.Outs = static_cast<std::int16_t>(90 + (number * 53) % 600);
    s.ER = static_cast<std::int16_t>(s.Outs * (3 + number % 4) / 27);
    s.BF = static_cast<std::int16_t>(s.Outs * 4 / 3 + 20);
    s.Sv = static_cast<std::uint8_t>(s.GS == 0 ? number % 25 : 0);
    for (int split = 1; split <= 2; ++split) {
      store::BattingStatLine& against = p.Against(1, split);
      against.AB = static_cast<std::int16_t>(s.Outs / 2 + 10);
      against.H = static_cast<std::int16_t>(against.AB / 4 + number % 9);
      against.BB = static_cast<std::int16_t>(against.AB / 10);
      against.K = static_cast<std::int16_t>(against.AB / 5);
    }
    p.Fielding(1, 1).G = s.G;
    p.Range[1] = static_cast<std::uint8_t>(3 + number % 7);
  } else {
    const int position = 2 + number % 8;
    p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    p.Range[position] = static_cast<std::uint8_t>(3 + number % 7);
  }
  p.BaseRun = static_cast<std::uint8_t>(number % 11);
  return p;
}

inline void WritePoolPlayer(const std::filesystem::path& folder, int number, const store::PlayerRecord& p) {
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Write(number, p);
  store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length).Write(number, store::PlayerRecord2{});
}

// The draft eligibility limits a league open sets: no limit but an age of 99.
inline void SetOpenLeagueDraftLimits() {
  const std::int16_t limits[] = {0, 9999, 0, 9999, 0, 99, 0, 9999};
  for (int i = 1; i <= 8; ++i) store::League().LeagueRules.DraftEligibilityLimits[i] = limits[i - 1];
}

// Writes the league into `folder` and reads its team records into memory.
// Returns the number of the first free agent.
inline int WriteDraftLeague(const std::filesystem::path& folder, int teams, int perTeam, int freeAgents) {
  for (int team = 1; team <= teams; ++team) {
    WriteTestTeam(folder, team, (team - 1) * perTeam + 1, perTeam);
    store::ReadTeamRecord(team, folder);
  }
  const int first = teams * perTeam + 1;
  for (int number = first; number < first + freeAgents; ++number) WritePoolPlayer(folder, number, DraftPoolPlayer(number));
  return first;
}

// A round-by-round draft in memory: in every round 1..rounds team i picks
// at position i, each team's general manager of `kind` (0 human, 1 computer).
inline void SetRoundByRoundDraft(int teams, int rounds, int pauseMode, int kind = 1) {
  store::DraftLogRecord& log = store::League().DraftLog;
  log.DraftMode = 2;
  log.Rounds = static_cast<std::uint8_t>(rounds);
  log.PauseMode = static_cast<std::uint8_t>(pauseMode);
  for (int team = 1; team <= teams; ++team) {
    log.GMKind[team] = static_cast<std::uint8_t>(kind);
    for (int round = 1; round <= rounds; ++round) log.DraftOrder(round, team) = static_cast<std::uint8_t>(team);
  }
}

}  // namespace zephra::test
