#include "store/stats/teams/combo_player_scan.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/text_helpers.h"
#include "store/stats/teams/combo_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::store {

namespace {

constexpr int kMaxCombinedGames = 180;
constexpr int kMaxCombinedRuns = 250;
constexpr int kMaxPositionGames = 165;

using platform::Trimmed;

// Records grouped by a key, each group's members in ascending order, so
// every "other record of the same person" look-up reads only that person's
// records instead of the whole table.
class Groups {
 public:
  void Add(int player, const std::string& key) {
    const auto [it, added] = ids_.try_emplace(key, static_cast<int>(members_.size()));
    if (added) members_.emplace_back();
    members_[static_cast<std::size_t>(it->second)].push_back(player);
    if (groupOf_.size() <= static_cast<std::size_t>(player)) groupOf_.resize(static_cast<std::size_t>(player) + 1);
    groupOf_[static_cast<std::size_t>(player)] = it->second;
  }
  // Adds a record appended behind the others to the group of `like`.
  void AddLike(int player, int like) {
    const int group = groupOf_[static_cast<std::size_t>(like)];
    members_[static_cast<std::size_t>(group)].push_back(player);
    if (groupOf_.size() <= static_cast<std::size_t>(player)) groupOf_.resize(static_cast<std::size_t>(player) + 1);
    groupOf_[static_cast<std::size_t>(player)] = group;
  }
  const std::vector<int>& Of(int player) const {
    return members_[static_cast<std::size_t>(groupOf_[static_cast<std::size_t>(player)])];
  }

 private:
  std::unordered_map<std::string, int> ids_;
  std::vector<std::vector<int>> members_;
  std::vector<int> groupOf_;
};

// Same person: trimmed names, age and season.
std::string PersonKey(const PlayerRecord& p) {
  return p.LastName.Str() + '\x1f' + p.FirstName.Str() + '\x1f' + std::to_string(p.Age) + '\x1f' +
         std::to_string(p.Season);
}

// Same stored names (blanks included), age and hands; used for duplicates.
std::string HandsKey(const PlayerRecord& p) {
  std::string key(p.LastName.Raw());
  key += p.FirstName.Raw();
  key += p.Bats.Raw();
  key += p.Throws.Raw();
  key += std::to_string(p.Age);
  return key;
}

bool IsPlusHundredForm(int team) { return (team >= 101 && team <= 180) || (team >= 301 && team <= 380); }

std::string Abbreviation(int team) {
  const int club = ClubOfTeamNumber(team);
  return IsTeamNumber(club) ? Teams(club).Abbreviation.Str() : std::string();
}

int TeamGames(int team) { return IsTeamNumber(team) ? Teams(team).Wins + Teams(team).Losses : 999; }

int ComboCode(int team) {
  if (team == kNoTeam || team == kFreeAgentTeam) return 0;
  return TeamLeagueByNumber(team) == 1 ? kComboLeagueOneTeam : kComboLeagueTwoTeam;
}

bool SameFiveCounts(const BattingStatLine& a, const BattingStatLine& b) {
  return a.AB == b.AB && a.H == b.H && a.Doubles == b.Doubles && a.BB == b.BB && a.K == b.K;
}

// The same five counters of a replay line, both hands together.
std::array<int, 5> ReplayFiveCounts(const decltype(PlayerRecord::Batting)& lines) {
  const BattingStatLine& l = lines(2, 1);
  const BattingStatLine& r = lines(2, 2);
  return {l.AB + r.AB, l.H + r.H, l.Doubles + r.Doubles, l.BB + r.BB, l.K + r.K};
}

// A copy of a record holds its replay season too, as batter and as pitcher.
bool SameReplayLines(const PlayerRecord& a, const PlayerRecord& b) {
  return ReplayFiveCounts(a.Batting) == ReplayFiveCounts(b.Batting) &&
         ReplayFiveCounts(a.Against) == ReplayFiveCounts(b.Against);
}

std::uint8_t AddBytes(int a, int b) { return ClampToByte(a + b); }
std::int16_t AddWords(int a, int b) { return ClampToInt16(a + b); }

void AddBattingCounts(BattingStatLine& n, const BattingStatLine& j) {
  n.AB = AddWords(n.AB, j.AB);
  n.H = AddWords(n.H, j.H);
  n.Doubles = AddBytes(n.Doubles, j.Doubles);
  n.Triples = AddBytes(n.Triples, j.Triples);
  n.HR = AddBytes(n.HR, j.HR);
  n.RBI = AddWords(n.RBI, j.RBI);
  n.BB = AddWords(n.BB, j.BB);
  n.K = AddWords(n.K, j.K);
  n.SH = AddBytes(n.SH, j.SH);
  n.SF = AddBytes(n.SF, j.SF);
  n.HBP = AddBytes(n.HBP, j.HBP);
}

// Adds j's replay season to n, a copy of the first record. Sums saturate at
// the field's bound rather than wrap.
void AddReplaySeason(PlayerRecord& n, PlayerRecord& j) {
  BattingExtraLine& ne = n.BattingExtra[2];
  const BattingExtraLine& je = j.BattingExtra[2];
  ne.G = AddWords(ne.G, je.G);
  ne.R = AddBytes(ne.R, je.R);
  ne.SB = AddBytes(ne.SB, je.SB);
  ne.CS = AddBytes(ne.CS, je.CS);
  ne.GrandSlams = AddBytes(ne.GrandSlams, je.GrandSlams);
  ne.GIDP = AddBytes(ne.GIDP, je.GIDP);

  PitchingStatLine& np = n.Pitching[2];
  const PitchingStatLine& jp = j.Pitching[2];
  for (auto field : {&PitchingStatLine::G, &PitchingStatLine::GS, &PitchingStatLine::GF, &PitchingStatLine::CG,
                     &PitchingStatLine::Sv, &PitchingStatLine::SvOpp, &PitchingStatLine::Hold,
                     &PitchingStatLine::Field7, &PitchingStatLine::W, &PitchingStatLine::L,
                     &PitchingStatLine::ShO}) {
    np.*field = AddBytes(np.*field, jp.*field);
  }
  for (auto field : {&PitchingStatLine::ER, &PitchingStatLine::R, &PitchingStatLine::BF, &PitchingStatLine::Outs}) {
    np.*field = AddWords(np.*field, jp.*field);
  }

  for (int hand = 1; hand <= 2; ++hand) {
    AddBattingCounts(n.Batting(2, hand), j.Batting(2, hand));
    AddBattingCounts(n.Against(2, hand), j.Against(2, hand));
  }

  for (int position = 1; position <= 9; ++position) {
    FieldingStatLine& nf = n.Fielding(position, 2);
    FieldingStatLine& jf = j.Fielding(position, 2);
    if (nf.G + jf.G <= kMaxPositionGames) nf.G = AddBytes(nf.G, jf.G);
    nf.PO = AddWords(nf.PO, jf.PO);
    nf.A = AddWords(nf.A, jf.A);
    nf.E = AddBytes(nf.E, jf.E);
    if (nf.DP + jf.DP > 255) jf.DP = 0;
    nf.DP = AddBytes(nf.DP, jf.DP);
    nf.TP = AddBytes(nf.TP, jf.TP);
    nf.Great = AddBytes(nf.Great, jf.Great);
  }
}

class ComboScan {
 public:
  ComboScan(LeaguePlayerTables& tables, ComboTables& combo, int count)
      : tables_(tables), combo_(combo), count_(count), pairMarks_(static_cast<std::size_t>(count) + 1, 0) {
    combo_.FilePlayerCount = count;
    tables_.LeaguePlayerCount = count;
    combo_.ComboPartMarks.assign(static_cast<std::size_t>(count) + 1, 0);
    combo_.ComboTeamTexts.assign(static_cast<std::size_t>(count) + 1, std::string());
    for (int n = 1; n <= count; ++n) {
      persons_.Add(n, PersonKey(P(n)));
      hands_.Add(n, HandsKey(P(n)));
    }
  }

  void Run() {
    for (int i = count_; i >= 1; --i) {
      if (TakesPart(i)) PairRecord(i);
    }
    AssignTeamCodes();
    combo_.TeamSelectFlags[kComboBothLeaguesTeam] = 1;
    MoveTextsToCombinedLines();
    DropLeagueTwoDuplicates();
    DropDuplicateCombinedLines();
    for (std::string& text : combo_.ComboTeamTexts) {
      if (!text.empty()) text = CleanComboTeamText(text);
    }
  }

 private:
  PlayerRecord& P(int n) { return tables_.Players[static_cast<std::size_t>(n) - 1]; }
  std::string& Text(int n) { return combo_.ComboTeamTexts[static_cast<std::size_t>(n)]; }
  std::int32_t& PartMark(int n) { return combo_.ComboPartMarks[static_cast<std::size_t>(n)]; }
  int Count() const { return tables_.LeaguePlayerCount; }

  bool Played(int n) { return P(n).BattingExtra[2].G > 0 || P(n).Pitching[2].G != 0; }
  int Games(int n) { return P(n).BattingExtra[2].G + P(n).Pitching[2].G; }
  bool OnRoster(int n) const {
    const auto& marks = combo_.OnTeamRosterMarks;
    return static_cast<std::size_t>(n) < marks.size() && marks[static_cast<std::size_t>(n)] == 1;
  }
  bool TakesPart(int n) {
    return OnRoster(n) && pairMarks_[static_cast<std::size_t>(n)] == 0 && P(n).Team != kFreeAgentTeam && Played(n);
  }

  void PairRecord(int i) {
    const std::vector<int>& person = persons_.Of(i);
    if (P(i).TotalsRecord == 1) {
      // The file already holds this person's totals: only its team text is built.
      for (int j : person) {
        if (j == i || j > count_ || !IsTeamNumber(ClubOfTeamNumber(P(j).Team))) continue;
        if (Text(i).empty()) Text(i) = Abbreviation(P(i).Team);
        Text(i) += "-" + Abbreviation(P(j).Team);
      }
      return;
    }
    for (int j : person) {
      if (j != i && j <= Count() && P(j).TotalsRecord == 1 && P(i).Team > 0 && P(j).Team > 0) return;
    }
    // Partners from the last file record down; copy the list, pairing appends to it.
    const std::vector<int> partners = person;
    for (auto it = partners.rbegin(); it != partners.rend(); ++it) {
      const int j = *it;
      if (j > count_) continue;
      if (j <= i) break;
      if (!TakesPart(j) || PartMark(j) != 0 || P(i).Team < 1 || P(j).Team < 1 ||
          TeamLeagueByNumber(P(i).Team) != TeamLeagueByNumber(P(j).Team)) {
        continue;
      }
      Pair(i, j);
    }
  }

  void Pair(int i, int j) {
    pairMarks_[static_cast<std::size_t>(j)] = 1;
    PartMark(i) = 1;
    PartMark(j) = 1;
    for (int n : {i, j}) {
      if (P(n).SituationMarker != 99) P(n).TotalsRecord = 0;
    }
    const int ti = P(i).Team;
    const int tj = P(j).Team;
    if (P(i).TotalsRecord == 1 || ti == tj || ti == tj + 100 || tj == ti + 100) return;
    if ((IsPlusHundredForm(ti) || IsPlusHundredForm(tj)) && LooksLikeSameRecord(i, j)) return;

    const int n = AppendCopyOf(i);
    if (Text(i).empty()) Text(i) = Abbreviation(ti);
    const std::string remembered = Text(i);
    const std::string partner = Abbreviation(tj);
    Text(i) += "-" + partner;
    if (partner == remembered) Text(n) = kDuplicateComboText;

    const BattingExtraLine& ei = P(i).BattingExtra[2];
    const BattingExtraLine& ej = P(j).BattingExtra[2];
    if (ei.G + ej.G > kMaxCombinedGames || ei.R + ej.R > kMaxCombinedRuns) {
      // Beyond what the byte counters hold: no combined line. The slot is
      // free again, so it must not keep a marker for the next pair.
      Text(n).clear();
      --tables_.LeaguePlayerCount;
      return;
    }
    AddReplaySeason(P(n), P(j));
    P(n).Team = ti;
    persons_.AddLike(n, i);
    hands_.AddLike(n, i);
  }

  // With a former-team number involved, a record may be a copy of the other
  // or hold more games than its team played: such a pair is not combined.
  // A traded player's two records always share his real season, so only
  // equal replay lines too make a copy; as many games for each club do not.
  bool LooksLikeSameRecord(int i, int j) {
    const PlayerRecord& a = P(i);
    const PlayerRecord& b = P(j);
    const int gi = a.BattingExtra[2].G;
    const int gj = b.BattingExtra[2].G;
    if (gi > TeamGames(a.Team) || gj > TeamGames(b.Team)) return true;
    if (!SameReplayLines(a, b)) return false;
    if (gi > 0 && gi == gj && SameFiveCounts(a.SeasonBatting, b.SeasonBatting)) return true;
    return a.Pitching[2].G != 0 && a.Pitching[2].G == b.Pitching[2].G &&
           SameFiveCounts(a.SeasonAgainst, b.SeasonAgainst);
  }

  // The copy's extended record is the empty one: the file holds none for it.
  int AppendCopyOf(int i) {
    const int n = tables_.AppendPlayer();
    P(n) = P(i);
    if (combo_.ComboTeamTexts.size() <= static_cast<std::size_t>(n)) {
      combo_.ComboTeamTexts.resize(static_cast<std::size_t>(n) + 1);
      combo_.ComboPartMarks.resize(static_cast<std::size_t>(n) + 1, 0);
    }
    return n;
  }

  void AssignTeamCodes() {
    for (int s = 1; s <= Count(); ++s) {
      if (Text(s).empty()) continue;
      std::int16_t team = kNoTeam;
      for (int k : persons_.Of(s)) {
        if (k == s || k > Count()) continue;
        const int code = ComboCode(P(k).Team);
        if (team == kNoTeam) {
          if (code != 0) team = static_cast<std::int16_t>(code);
        } else if (code >= kComboLeagueOneTeam && code != team) {
          team = kComboBothLeaguesTeam;
        }
      }
      P(s).Team = team == kNoTeam ? kComboBothLeaguesTeam : team;
    }
  }

  // The pseudo team number and the text end on the record with the most
  // games, which is the combined record.
  void MoveTextsToCombinedLines() {
    for (int i = 1; i <= Count(); ++i) {
      if (!Played(i) || Trimmed(Text(i)).size() <= 4) continue;
      for (int j : persons_.Of(i)) {
        if (j == i || j > Count()) continue;
        if (P(i).Team != kFreeAgentTeam && P(j).Team != kFreeAgentTeam && Games(i) < Games(j)) {
          std::swap(P(i).Team, P(j).Team);
          std::swap(Text(i), Text(j));
        }
      }
    }
  }

  void DropLeagueTwoDuplicates() {
    for (int i = 1; i <= Count(); ++i) {
      if (P(i).Team != kComboLeagueTwoTeam) continue;
      const int weight = P(i).Pitching[2].Outs + P(i).BattingExtra[2].G;
      for (int j : hands_.Of(i)) {
        if (j <= i || j > Count() || P(j).Team != kComboLeagueTwoTeam) continue;
        if (P(j).Pitching[2].Outs + P(j).BattingExtra[2].G > weight) {
          P(i).Team = kNoTeam;
          break;
        }
      }
    }
  }

  void DropDuplicateCombinedLines() {
    for (int i = 1; i <= Count(); ++i) {
      if (Text(i).empty()) continue;
      for (int j : hands_.Of(i)) {
        if (j <= i || j > Count() || Text(j).empty()) continue;
        P(j).Team = kNoTeam;
        Text(j).clear();
      }
    }
  }

  LeaguePlayerTables& tables_;
  ComboTables& combo_;
  const int count_;
  std::vector<char> pairMarks_;
  Groups persons_;
  Groups hands_;
};

}  // namespace

std::string CleanComboTeamText(std::string_view text) {
  std::string cleaned(Trimmed(text));
  // The duplicate marker is kept whole: the leader boards skip lines by it.
  if (cleaned == kDuplicateComboText) return cleaned;
  if (cleaned.size() > 7) cleaned.resize(7);
  for (int i = 0; i < 2 && !cleaned.empty() && cleaned.back() == '-'; ++i) cleaned.pop_back();
  if (cleaned.size() > 2 && cleaned[cleaned.size() - 2] == '-') cleaned.resize(cleaned.size() - 2);
  return cleaned;
}

void ScanComboPlayers() {
  LeaguePlayerTables& tables = PlayerTables();
  const int count = std::min(CountLeaguePlayers(), static_cast<int>(tables.Players.size()));
  ComboScan(tables, Combos(), count).Run();
}

}  // namespace zephra::store
