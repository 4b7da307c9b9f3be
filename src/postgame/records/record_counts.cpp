/*
 * Gathers batting, pitching and fielding counts from a player's or a club's record into one
 * RecordCounts, then reads a category's value out of it. PlayerCounts and ClubSeasonCounts fill
 * the structure and CountValue picks from it by source, hand, position and counter, so the record
 * checks need not know where a figure came from. Hands are indexed 1 and 2, and a category's hand
 * 0 means both. The += operators add several players' counts into a club's.
 */
#include "postgame/records/record_counts.h"

namespace zephra::postgame {

LineCounts& LineCounts::operator+=(const LineCounts& o) {
  AB += o.AB;
  H += o.H;
  Doubles += o.Doubles;
  Triples += o.Triples;
  HR += o.HR;
  BB += o.BB;
  K += o.K;
  RBI += o.RBI;
  IBB += o.IBB;
  HBP += o.HBP;
  SH += o.SH;
  SF += o.SF;
  return *this;
}

int LineCounts::Counter(RecordCounter c) const {
  switch (c) {
    case RecordCounter::AB: return AB;
    case RecordCounter::H: return H;
    case RecordCounter::Doubles: return Doubles;
    case RecordCounter::Triples: return Triples;
    case RecordCounter::HR: return HR;
    case RecordCounter::BB: return BB;
    case RecordCounter::K: return K;
    case RecordCounter::RBI: return RBI;
    case RecordCounter::IBB: return IBB;
    case RecordCounter::HBP: return HBP;
    case RecordCounter::SH: return SH;
    case RecordCounter::SF: return SF;
    // Counters held outside a batting line, such as SB or BF, read as 0 here; CountValue finds
    // them through their own source.
    default: return 0;
  }
}

// One body serves both stored line types because they use the same field names. The braces fill
// LineCounts by position, so this order must match the order its fields are declared in.
template <class Line>
static LineCounts Counts(const Line& l) {
  return LineCounts{l.AB, l.H, l.Doubles, l.Triples, l.HR, l.BB, l.K, l.RBI, l.IBB, l.HBP, l.SH, l.SF};
}

LineCounts CountsOf(const store::BattingStatLine& line) { return Counts(line); }
LineCounts CountsOf(const store::TeamBattingLine& line) { return Counts(line); }

FieldCounts& FieldCounts::operator+=(const FieldCounts& o) {
  PO += o.PO;
  A += o.A;
  E += o.E;
  DP += o.DP;
  Great += o.Great;
  return *this;
}

RecordCounts& RecordCounts::operator+=(const RecordCounts& o) {
  // The batting arrays run from 1 to 2, so there is no element 0 to add.
  for (int hand = 1; hand <= 2; ++hand) {
    Batting[hand] += o.Batting[hand];
    Against[hand] += o.Against[hand];
  }
  R += o.R;
  SB += o.SB;
  CS += o.CS;
  GrandSlams += o.GrandSlams;
  HitStreak += o.HitStreak;
  BF += o.BF;
  RunsAllowed += o.RunsAllowed;
  WildPitches += o.WildPitches;
  // Slot 0 is added like the rest and not recomputed. It stays the sum of the positions only while
  // both operands already hold it that way.
  for (int p = 0; p <= 9; ++p) Fielding[p] += o.Fielding[p];
  OutfieldAssists += o.OutfieldAssists;
  return *this;
}

LineCounts RecordCounts::BattingBoth() const {
  // Works on a copy, so adding the second hand leaves Batting[1] as it was.
  LineCounts both = Batting[1];
  both += Batting[2];
  return both;
}

RecordCounts PlayerCounts(const store::PlayerRecord& p, int statSet) {
  RecordCounts x;
  for (int hand = 1; hand <= 2; ++hand) {
    x.Batting[hand] = CountsOf(p.Batting(statSet, hand));
    x.Against[hand] = CountsOf(p.Against(statSet, hand));
  }
  const store::BattingExtraLine& e = p.BattingExtra[statSet];
  x.R = e.R;
  x.SB = e.SB;
  x.CS = e.CS;
  x.GrandSlams = e.GrandSlams;
  x.HitStreak = e.HitStreak;
  const store::PitchingStatLine& pitching = p.Pitching[statSet];
  x.BF = pitching.BF;
  x.RunsAllowed = pitching.R;
  x.WildPitches = pitching.WP;
  for (int position = 1; position <= 9; ++position) {
    const store::FieldingStatLine& f = p.Fielding(position, statSet);
    x.Fielding[position] = FieldCounts{f.PO, f.A, f.E, f.DP, f.Great};
    // Slot 0 starts at zero and builds up as the positions are read: 2 PO at position 3 and 1 at
    // position 7 leave a PO of 3 in slot 0.
    x.Fielding[0] += x.Fielding[position];
  }
  return x;
}

RecordCounts ClubSeasonCounts(const store::TeamRecord& t) {
  constexpr int kSeason = 2;
  // HitStreak and the fielding slots 1 to 9 are not filled for a club and keep their zeros, so a
  // category asking for one of them reads 0.
  RecordCounts x;
  for (int hand = 1; hand <= 2; ++hand) {
    x.Batting[hand] = CountsOf(store::TeamBatting(t, hand, kSeason));
    x.Against[hand] = CountsOf(store::TeamOpponentBatting(t, hand, kSeason));
  }
  const store::TeamBattingTotals& e = t.BattingTotals[kSeason];
  x.R = e.R;
  x.SB = e.SB;
  x.CS = e.CS;
  x.GrandSlams = e.GrandSlams;
  const store::TeamPitchingTotals& pitching = t.PitchingTotals[kSeason];
  x.BF = pitching.BF;
  x.RunsAllowed = pitching.R;
  x.WildPitches = pitching.WP;
  const store::TeamFieldingTotals& f = t.FieldingTotals[kSeason];
  // Filled by position as PO, A, E, DP, Great; the literal 0 is the DP count.
  x.Fielding[0] = FieldCounts{f.PO, f.A, f.E, 0, f.GreatPlays};
  x.OutfieldAssists = t.OutfieldAssists[kSeason];
  return x;
}

int CountValue(const RecordCategory& c, const RecordCounts& x) {
  switch (c.Source) {
    case RecordSource::Batting:
      // Hand 0 adds the two lines: an HR count of 3 in Batting[1] and 5 in Batting[2] gives 8. Any
      // other value indexes the array directly, so it has to be 1 or 2.
      return c.Hand == 0 ? x.BattingBoth().Counter(c.Counter) : x.Batting[c.Hand].Counter(c.Counter);
    case RecordSource::Against:
      return c.Hand == 0 ? x.Against[1].Counter(c.Counter) + x.Against[2].Counter(c.Counter)
                         : x.Against[c.Hand].Counter(c.Counter);
    case RecordSource::Extra:
      switch (c.Counter) {
        case RecordCounter::R: return x.R;
        case RecordCounter::SB: return x.SB;
        case RecordCounter::CS: return x.CS;
        case RecordCounter::GrandSlams: return x.GrandSlams;
        case RecordCounter::HitStreak: return x.HitStreak;
        default: return 0;
      }
    case RecordSource::Pitching:
      switch (c.Counter) {
        case RecordCounter::BF: return x.BF;
        case RecordCounter::RunsAllowed: return x.RunsAllowed;
        case RecordCounter::WildPitches: return x.WildPitches;
        default: return 0;
      }
    case RecordSource::Fielding: {
      // Answered before the position is used, since this count belongs to the whole record and not
      // to a fielding slot.
      if (c.Counter == RecordCounter::OutfieldAssists) return x.OutfieldAssists;
      // Position indexes the array as it is: 0 reads the total over all positions, 1 to 9 a single
      // one.
      const FieldCounts& f = x.Fielding[c.Position];
      switch (c.Counter) {
        case RecordCounter::PO: return f.PO;
        case RecordCounter::A: return f.A;
        case RecordCounter::E: return f.E;
        case RecordCounter::DP: return f.DP;
        case RecordCounter::Great: return f.Great;
        default: return 0;
      }
    }
    default:
      return 0;
  }
}

}  // namespace zephra::postgame
