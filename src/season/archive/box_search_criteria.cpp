/*
 * Turns the texts of the search's criterion boxes into numeric limits and decides whether one
 * lineup entry of a played game satisfies them. ReadLimits converts the texts up front, SideTotals
 * adds up a side of a game, and Qualify weighs the entry's own values and both sides' totals
 * against the limits, in ALL or ONE mode. Tables and value functions are tied by index, so a box
 * table and the function that returns its values have to change together. Each condition reaches a
 * callback as a Check, which lets both modes share one list of conditions.
 */
#include "season/archive/box_search_criteria.h"

#include <algorithm>

#include "postgame/box_file/box_lines.h"
#include "store/basics/numbers.h"

namespace zephra::season {

using C = BoxSearchCriteria;
using postgame::BoxScoreRecord;

// Clearing and the test for an empty search walk this table, so a team box left out of it would be
// neither emptied nor noticed. The last two entries are maxima; the other fifteen are minimums
// that also need a row in `kTeamTests`.
const std::array<TeamBoxField, 17> kTeamBoxes{{
    {"OneTeamRunsText", "R", &C::OneTeamRunsText},   {"OneTeamHitsText", "H", &C::OneTeamHitsText},
    {"OneTeamHRText", "HR", &C::OneTeamHRText},      {"OneTeamErrorText", "E", &C::OneTeamErrorText},
    {"OneTeam2bText", "2B", &C::OneTeam2bText},      {"OneTeam3bText", "3B", &C::OneTeam3bText},
    {"OneTeamSBText", "SB", &C::OneTeamSBText},      {"OneTeamKText", "K", &C::OneTeamKText},
    {"OneTeamBBText", "BB", &C::OneTeamBBText},      {"OneTeamHbpText", "HBP", &C::OneTeamHbpText},
    {"OneTeamCSText", "CS", &C::OneTeamCSText},      {"OneTeamSHText", "SH", &C::OneTeamSHText},
    {"OneTeamGSText", "GS", &C::OneTeamGSText},      {"OneTeamTbText", "TB", &C::OneTeamTbText},
    {"OneTeamDpText", "DP", &C::OneTeamDpText},      {"MaxRunsBothTeamsText", "Max R", &C::MaxRunsBothTeamsText},
    {"MaxHitsBothTeamsText", "Max H", &C::MaxHitsBothTeamsText},
}};

// Batting values are kept in this order.
const std::array<BoxField, 15> kBattingBoxes{{
    {"ABText", "AB", &C::ABText},   {"HText", "H", &C::HText},     {"DText", "2B", &C::DText},
    {"TText", "3B", &C::TText},     {"HRText", "HR", &C::HRText},  {"RText", "R", &C::RText},
    {"RBIText", "RBI", &C::RBIText}, {"BBText", "BB", &C::BBText}, {"KText", "K", &C::KText},
    {"HbpText", "HBP", &C::HbpText}, {"SBText", "SB", &C::SBText}, {"CStext", "CS", &C::CStext},
    {"SHText", "SH", &C::SHText},   {"GStext", "GS", &C::GStext},  {"TBtext", "TB", &C::TBtext},
}};

// Pitching values likewise; the first, IP, is a filter on outs.
const std::array<BoxField, 11> kPitchingBoxes{{
    {"IPText", "IP", &C::IPText},           {"PITCHHText", "H", &C::PITCHHText},
    {"PITCHRtext", "R", &C::PITCHRtext},    {"PITCHERtext", "ER", &C::PITCHERtext},
    {"PITCHKText", "K", &C::PITCHKText},    {"PitchBBText", "BB", &C::PitchBBText},
    {"PitchHbpText", "HBP", &C::PitchHbpText}, {"WpText", "WP", &C::WpText},
    {"BFtext", "BF", &C::BFtext},           {"PitchCountText", "Pitch Count", &C::PitchCountText},
    {"GameScoreText", "Game Score", &C::GameScoreText},
}};

// Entry 0 is a filter on outs. Entries 1 to 4 are paired by hand in EntryChecks with pitching
// values 1, 2, 3 and 5, because strikeouts, value 4, have no maximum.
const std::array<BoxField, 5> kPitchingMaxBoxes{{
    {"MaxIpText", "IP", &C::MaxIpText},
    {"PitchHMax", "H", &C::PitchHMax},
    {"PitchRMax", "R", &C::PitchRMax},
    {"PitchERMax", "ER", &C::PitchERMax},
    {"PitchBBMax", "BB", &C::PitchBBMax},
}};

const std::array<BoxField, 9> kFieldingBoxes{{
    {"EText", "E", &C::EText},   {"AText", "A", &C::AText},     {"PoText", "PO", &C::PoText},
    {"DpText", "DP", &C::DpText}, {"TpText", "TP", &C::TpText},  {"PbText", "PB", &C::PbText},
    {"TcText", "TC", &C::TcText}, {"GreatText", "Great", &C::GreatText}, {"OfAtext", "OFA", &C::OfAtext},
}};

namespace {

// The team minimums in the order the details name them.
struct TeamTest {
  TeamBox C::*Field;
  TeamStat Stat;
  // Carries its own leading space and trailing comma, since TeamDetails glues it straight after
  // the number.
  const char* Label;
};
// A new `TeamStat` needs a row here: the array is sized by `kTeamStats`, and a missing row would
// leave a null member pointer that the loops dereference.
constexpr std::array<TeamTest, kTeamStats> kTeamTests{{
    {&C::OneTeamRunsText, kRuns, " runs, "},   {&C::OneTeamHitsText, kHits, " hits, "},
    {&C::OneTeamErrorText, kErrors, " errors, "}, {&C::OneTeamHRText, kHR, " HR, "},
    {&C::OneTeam2bText, k2B, " 2B, "},         {&C::OneTeam3bText, k3B, " 3B, "},
    {&C::OneTeamHbpText, kHBP, " HBP, "},      {&C::OneTeamBBText, kBB, " BB, "},
    {&C::OneTeamKText, kK, " K, "},            {&C::OneTeamSHText, kSH, " SH, "},
    {&C::OneTeamSBText, kSB, " SB, "},         {&C::OneTeamCSText, kCS, " CS, "},
    {&C::OneTeamGSText, kGS, " Grand Slams, "}, {&C::OneTeamTbText, kTB, " TB, "},
    {&C::OneTeamDpText, kDP, " DP, "},
}};

// The boxes whose text keeps a list in its search order.
constexpr std::array<TeamBox C::*, 12> kOrderKeepers{
    &C::OneTeamRunsText, &C::OneTeamHitsText, &C::OneTeamErrorText, &C::MaxRunsBothTeamsText,
    &C::MaxHitsBothTeamsText, &C::OneTeam2bText, &C::OneTeam3bText, &C::OneTeamSBText,
    &C::OneTeamKText, &C::OneTeamBBText, &C::OneTeamHbpText, &C::OneTeamSHText,
};

double V(const std::string& text) { return store::Val(text); }

// One criterion: whether it takes part, and whether it holds.
struct Check {
  bool TakesPart = false;
  bool Holds = true;
};

// Text and number are kept apart because a typed 0 can be a real maximum but is no minimum.
Limit Read(const std::string& text) { return {!text.empty(), V(text)}; }

Check Minimum(const Limit& box, int value) { return {box.V > 0, value >= box.V}; }

// A maximum that asks for "none" even when its text is not a number.
Check MaximumWithText(const Limit& box, int value) { return {box.Filled, value <= box.V}; }

// Passes `each` every team condition, for `side` alone and for both sides together. `totals` is
// indexed by side number, 1 or 2.
template <class Each>
void TeamChecks(const SearchLimits& c, const std::array<SideValues, 3>& totals, int side, Each each) {
  for (const TeamTest& t : kTeamTests) {
    const auto& box = c.Team[t.Stat];
    each(Minimum(box[0], totals[side][t.Stat]));
    each(Minimum(box[1], totals[1][t.Stat] + totals[2][t.Stat]));
  }
  for (const auto& [box, stat] : {std::pair{&c.MaxRuns, kRuns}, std::pair{&c.MaxHits, kHits}}) {
    each(MaximumWithText((*box)[0], totals[side][stat]));
    // One side's maximum counts as soon as it has text; the joint one takes part only above 0.
    // With 5 typed for both teams, a 3-2 game holds and a 4-2 game fails.
    const double v = (*box)[1].V;
    each({v > 0, totals[1][stat] + totals[2][stat] <= v});
  }
}

// Adds the two stat lines a box keeps for an entry. Each sum is narrowed back to a byte, so a
// field's total has to stay within 255.
postgame::BoxStatLine Sum(const postgame::BoxStatLine& a, const postgame::BoxStatLine& b) {
  postgame::BoxStatLine s;
  const auto add = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + y); };
  s.AB = add(a.AB, b.AB), s.HR = add(a.HR, b.HR), s.Triples = add(a.Triples, b.Triples);
  s.Doubles = add(a.Doubles, b.Doubles), s.H = add(a.H, b.H), s.BB = add(a.BB, b.BB), s.K = add(a.K, b.K);
  s.RBI = add(a.RBI, b.RBI), s.HBP = add(a.HBP, b.HBP), s.SH = add(a.SH, b.SH), s.SF = add(a.SF, b.SF);
  return s;
}

std::array<int, 15> BattingValues(const BoxScoreRecord& box, int k) {
  const postgame::BoxStatLine b = Sum(box.Game.Batting(k, 1), box.Game.Batting(k, 2));
  const postgame::BoxBattingExtra& x = box.Game.BattingExtra[k];
  // H already counts every hit once, so extra-base hits add only their further bases: 3 hits with
  // one double and one home run give 3 + 1 + 3 = 7.
  const int tb = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
  return {b.AB, b.H, b.Doubles, b.Triples, b.HR, x.R, b.RBI, b.BB, b.K, b.HBP, x.SB, x.CS, b.SH, x.GrandSlams, tb};
}

// Outs first, then as `kPitchingBoxes` lists them.
std::array<int, 11> PitchingValues(const BoxScoreRecord& box, int k) {
  const postgame::BoxStatLine a = Sum(box.Game.Against(k, 1), box.Game.Against(k, 2));
  const postgame::BoxExtraLine& x = box.Game.Pitching[k];
  return {x.Outs, a.H, x.R, x.ER, a.K, a.BB, a.HBP, x.WP, x.BF, box.Game.EntryPitches[k], GameScore(box, k)};
}

// E, A, PO, DP, TP, PB, TC, great plays at the position chosen (all when
// 0), and OFA in every case.
std::array<int, 9> FieldingValues(const BoxScoreRecord& box, int k, int position) {
  int po = 0, a = 0, e = 0, dp = 0, tp = 0, great = 0, ofa = 0;
  for (int p = 1; p <= 9; ++p) {
    const postgame::BoxFieldingEntry& f = box.Game.Fielding(k, p);
    if (p >= 7) ofa += f.A;
    if (position != 0 && p != position) continue;
    po += f.PO, a += f.A, e += f.E, dp += f.DP, tp += f.TP, great += f.Great;
  }
  // Passed balls are stored per entry, so the chosen position does not narrow them; the total
  // chances are made of the PO, A and E counted above.
  return {e, a, po, dp, tp, box.Game.EntryPassedBalls[k], po + a + e, great, ofa};
}

// IP and Max IP: an entry failing either is never listed.
bool PassesFilters(const SearchLimits& c, int outs) {
  // Innings are compared as outs: a minimum of 6 needs 18 outs, and 17 fail.
  const double ip = c.Pitching[0].V;
  if (ip > 0 && outs < 3 * ip) return false;
  const double maxIp = c.PitchingMax[0].V;
  // A maximum of 6 lets 1 to 18 outs through. Entries without an out are refused too, or those who
  // never pitched would pass.
  return !(maxIp > 0 && (outs <= 0 || outs > 3 * maxIp));
}

// Passes `each` the entry's own conditions. IP and Max IP are absent because PassesFilters has
// dealt with them before.
template <class Each>
void EntryChecks(const SearchLimits& c, const BoxScoreRecord& box, int k, Each each) {
  const auto batting = BattingValues(box, k);
  for (std::size_t i = 0; i < batting.size(); ++i) each(Minimum(c.Batting[i], batting[i]));
  const auto pitching = PitchingValues(box, k);
  // Starts at 1, since value 0 is in outs while its box holds innings.
  for (std::size_t i = 1; i < pitching.size(); ++i) each(Minimum(c.Pitching[i], pitching[i]));
  const int outs = pitching[0];
  // Max H, Max R, Max ER, Max BB apply to a pitcher who recorded an out.
  const std::array<std::pair<const Limit*, int>, 4> maxima{{{&c.PitchingMax[1], pitching[1]},
                                                            {&c.PitchingMax[2], pitching[2]},
                                                            {&c.PitchingMax[3], pitching[3]},
                                                            {&c.PitchingMax[4], pitching[5]}}};
  for (const auto& [limit, value] : maxima) {
    Check check = MaximumWithText(*limit, value);
    // Without this a batter would meet a maximum of 3 hits with the 0 he allowed.
    check.TakesPart = check.TakesPart && outs > 0;
    each(check);
  }
  const auto fielding = FieldingValues(box, k, c.Position);
  for (std::size_t i = 0; i < fielding.size(); ++i) each(Minimum(c.Fielding[i], fielding[i]));
}

bool BothTeamsAsked(const SearchLimits& c) {
  const auto above = [](const std::array<Limit, 2>& box) { return box[1].V > 0; };
  return std::ranges::any_of(c.Team, above) || above(c.MaxRuns) || above(c.MaxHits);
}

}  // namespace

// Only the criterion texts are emptied; dates, teams, view, position and the ALL or ONE choice
// stay as they are.
void ClearCriterionBoxes(C& c) {
  for (const TeamBoxField& f : kTeamBoxes) (c.*f.Field) = {};
  for (const BoxField& f : kBattingBoxes) (c.*f.Field).clear();
  for (const BoxField& f : kPitchingBoxes) (c.*f.Field).clear();
  for (const BoxField& f : kPitchingMaxBoxes) (c.*f.Field).clear();
  for (const BoxField& f : kFieldingBoxes) (c.*f.Field).clear();
}

bool AnyTeamBox(const C& c) {
  return std::ranges::any_of(kTeamBoxes, [&](const TeamBoxField& f) { return !(c.*f.Field)[0].empty() || !(c.*f.Field)[1].empty(); });
}

bool NoCriterion(const C& c) {
  const auto empty = [&](const BoxField& f) { return (c.*f.Field).empty(); };
  return !AnyTeamBox(c) && std::ranges::all_of(kBattingBoxes, empty) && std::ranges::all_of(kPitchingBoxes, empty) &&
         std::ranges::all_of(kPitchingMaxBoxes, empty) && std::ranges::all_of(kFieldingBoxes, empty);
}

bool TeamConditionAsked(const C& c) {
  const bool minimum = std::ranges::any_of(kTeamTests, [&](const TeamTest& t) {
    return V((c.*t.Field)[0]) > 0 || V((c.*t.Field)[1]) > 0;
  });
  const auto filled = [&](TeamBox C::*field) { return !(c.*field)[0].empty() || !(c.*field)[1].empty(); };
  return minimum || filled(&C::MaxRunsBothTeamsText) || filled(&C::MaxHitsBothTeamsText);
}

bool KeepsSearchOrder(const C& c) {
  return std::ranges::any_of(kOrderKeepers, [&](TeamBox C::*field) { return !(c.*field)[0].empty() || !(c.*field)[1].empty(); });
}

// Runs, hits, errors and double plays come from figures the box stores for the side. The entry
// loop adds only to the other eleven values, so nothing is counted twice.
SideValues SideTotals(const BoxScoreRecord& box, int side) {
  SideValues v{};
  v[kRuns] = box.Header.TeamRuns[side];
  v[kHits] = box.Header.TeamHits[side];
  v[kErrors] = box.Header.TeamErrors[side];
  v[kDP] = box.Game.DoublePlays[side];
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    const int k = postgame::BoxEntry(side, e);
    if (box.Game.PlayerNumbers[k] < 1) continue;
    // The indexes below are places in `kBattingBoxes`, for instance 4 for HR and 14 for TB; a new
    // order there has to be followed here.
    const auto b = BattingValues(box, k);
    v[kHR] += b[4], v[k2B] += b[2], v[k3B] += b[3], v[kBB] += b[7], v[kK] += b[8], v[kSH] += b[12];
    v[kHBP] += b[9], v[kTB] += b[14], v[kSB] += b[10], v[kCS] += b[11], v[kGS] += b[13];
  }
  return v;
}

// A start of 21 outs with 6 K, 5 H, 3 R of which 2 earned, and 2 BB gives 50 + 21 + 6 + 6 - 10 - 8
// - 2 - 2 = 61.
int GameScore(const BoxScoreRecord& box, int k) {
  const postgame::BoxExtraLine& x = box.Game.Pitching[k];
  if (x.GS == 0) return 0;
  const postgame::BoxStatLine a = Sum(box.Game.Against(k, 1), box.Game.Against(k, 2));
  int score = 50 + x.Outs;
  // Two points for each full inning after the fourth: 15 outs add 2, 20 add 4 and 21 add 6.
  if (x.Outs >= 15) score += 2 * (x.Outs / 3 - 4);
  return score + a.K - 2 * a.H - 4 * x.ER - 2 * (x.R - x.ER) - a.BB;
}

SearchLimits ReadLimits(const C& c) {
  SearchLimits l;
  l.MeetOne = c.MeetOne;
  l.Position = c.Position;
  for (const TeamTest& t : kTeamTests) l.Team[t.Stat] = {Read((c.*t.Field)[0]), Read((c.*t.Field)[1])};
  l.MaxRuns = {Read(c.MaxRunsBothTeamsText[0]), Read(c.MaxRunsBothTeamsText[1])};
  l.MaxHits = {Read(c.MaxHitsBothTeamsText[0]), Read(c.MaxHitsBothTeamsText[1])};
  for (std::size_t i = 0; i < kBattingBoxes.size(); ++i) l.Batting[i] = Read(c.*kBattingBoxes[i].Field);
  for (std::size_t i = 0; i < kPitchingBoxes.size(); ++i) l.Pitching[i] = Read(c.*kPitchingBoxes[i].Field);
  for (std::size_t i = 0; i < kPitchingMaxBoxes.size(); ++i) l.PitchingMax[i] = Read(c.*kPitchingMaxBoxes[i].Field);
  for (std::size_t i = 0; i < kFieldingBoxes.size(); ++i) l.Fielding[i] = Read(c.*kFieldingBoxes[i].Field);
  return l;
}

// `totals` has to hold both sides before the first call, since joint conditions read elements 1
// and 2 whichever side is asked about.
Qualified Qualify(const SearchLimits& c, const BoxScoreRecord& box, int side, int k, const std::array<SideValues, 3>& totals) {
  // The innings filters bind in ONE mode as well: meeting another criterion does not save an entry
  // that fails them.
  if (!PassesFilters(c, box.Game.Pitching[k].Outs)) return Qualified::NextEntry;
  if (!c.MeetOne) {
    bool sideFails = false;
    TeamChecks(c, totals, side, [&](const Check& check) { sideFails = sideFails || (check.TakesPart && !check.Holds); });
    // Team conditions come out alike for all entries of a side, so one failure lets the caller
    // leave the whole side.
    if (sideFails) return Qualified::NextSide;
    bool entryFails = false;
    EntryChecks(c, box, k, [&](const Check& check) { entryFails = entryFails || (check.TakesPart && !check.Holds); });
    return entryFails ? Qualified::NextEntry : Qualified::Yes;
  }
  // A game-wide condition lists the game through the visitors only.
  if (side == 2 && BothTeamsAsked(c)) return Qualified::NextSide;
  // A filter that takes part and holds counts as a criterion met.
  bool met = c.Pitching[0].V > 0 || c.PitchingMax[0].V > 0;
  // `TakesPart` has to be tested along with `Holds`: an unused minimum of 0 is reached by a value
  // of 0, and would otherwise qualify the entry.
  const auto note = [&](const Check& check) { met = met || (check.TakesPart && check.Holds); };
  TeamChecks(c, totals, side, note);
  EntryChecks(c, box, k, note);
  // Not NextSide, because a later entry of this side may still meet a criterion of its own.
  return met ? Qualified::Yes : Qualified::NextEntry;
}

// Lists the side's own minimums first, then the joint ones, with the value reached and not the one
// asked. Asking 10 runs of one team and 15 of both, a 12-5 win by ABC gives " ABC 12 runs,  Tot 17
// runs, ". The two maxima add nothing.
std::string TeamDetails(const SearchLimits& c, const std::array<SideValues, 3>& totals, int side,
                        const std::string& abbreviation) {
  std::string text;
  for (const TeamTest& t : kTeamTests) {
    const double v = c.Team[t.Stat][0].V;
    if (v > 0 && totals[side][t.Stat] >= v) text += " " + abbreviation + " " + std::to_string(totals[side][t.Stat]) + t.Label;
  }
  for (const TeamTest& t : kTeamTests) {
    const double v = c.Team[t.Stat][1].V;
    const int sum = totals[1][t.Stat] + totals[2][t.Stat];
    if (v > 0 && sum >= v) text += " Tot " + std::to_string(sum) + t.Label;
  }
  return text;
}

}  // namespace zephra::season
