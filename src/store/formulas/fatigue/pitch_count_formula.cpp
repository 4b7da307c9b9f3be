/*
 * Estimates how many pitches a pitcher can throw today from his real season, his replay use and
 * four recent pitch counts. Prepare derives the ratios; EstimatePitchCount then builds the count
 * of a rested arm, keeps it as full, and goes on to decide whether he is available. The steps
 * overwrite the same base and today, so their order is part of the rules: a later floor can bring
 * back a pitcher whom an earlier step set to 0. TiredPitcherCount is a shorter estimate of its own
 * that shares only the rounding to five.
 */
#include "store/formulas/fatigue/pitch_count_formula.h"

#include <algorithm>
#include <cmath>

#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

// The most pitches a season's arms were trusted with, before and after the
// day's adjustments.
double BaseCeiling(int season) {
  if (season > 2000) return 120;
  if (season >= 1991) return 125;
  if (season >= 1981) return 130;
  if (season >= 1971) return 135;
  if (season >= 1961) return 140;
  return 145;
}

// Five above BaseCeiling up to 2000 and equal to it after, which leaves the day's later
// adjustments some room in the older seasons.
double TodayCeiling(int season) {
  if (season > 2000) return 120;
  if (season >= 1991) return 130;
  if (season >= 1981) return 135;
  if (season >= 1971) return 140;
  if (season >= 1961) return 145;
  return 150;
}

// The share of extra rotation turns a starter of his era could take.
double RotationAllowanceBySeason(int season) {
  // The result is added to a share of games: in 1905 a pitcher used in 0.25 of them is treated as
  // if it were 0.30.
  if (season <= 1900) return 0.06;
  if (season <= 1910) return 0.05;
  if (season <= 1920) return 0.04;
  if (season <= 1940) return 0.03;
  if (season <= 1960) return 0.02;
  if (season <= 1980) return 0.01;
  return 0;
}

// Everything the steps share about one pitcher.
struct Work {
  // Held as doubles, so the ratios below do not divide as whole numbers.
  double g, gs, cg, sv, bf, outs, g2, gs2, outs2;
  double pc1, pc2, pc3, pc4;
  // Season length, innings per game, complete games per start, starts per game, the share of games
  // he appeared in for the real season (u1) and the replay (u2), and the team's games so far.
  double sg, ipg, cgr, sf, u1, u2, wl;
  // Appearances scaled to 162 games, recent pitches weighted by position, and the number of recent
  // entries with work.
  double pace, wk, days;
  bool dh, opener;
};

Work Prepare(const PitcherWorkload& p, const FatigueDay& day) {
  Work w{};
  w.g = p.G;
  w.gs = p.GS;
  w.cg = p.CG;
  w.sv = p.Sv;
  w.bf = p.BF;
  w.outs = p.Outs;
  w.g2 = p.G2;
  w.gs2 = p.GS2;
  w.outs2 = p.Outs2;
  w.pc1 = p.RecentPitches[1];
  w.pc2 = p.RecentPitches[2];
  w.pc3 = p.RecentPitches[3];
  w.pc4 = p.RecentPitches[4];
  w.sg = p.SeasonGames < 10 ? 162 : p.SeasonGames;
  w.wl = day.TeamGamesPlayed;
  // The 0.1 avoids a division by 0 and lowers the ratio slightly: 10 complete games in 20 starts
  // give 0.4975.
  w.ipg = w.outs / 3 / (w.g + 0.1);
  w.cgr = w.cg / (w.gs + 0.1);
  w.sf = w.g > 0 ? w.gs / w.g : 0;
  w.u1 = w.g / w.sg;
  w.u2 = w.g2 / (w.wl + 0.1);
  w.pace = (w.g / w.sg + 0.1) * 162;
  // Keeps a pitcher who goes six innings without ever finishing out of the steps that test for a
  // ratio of 0, such as the cap of 100 and the opener test.
  if (w.ipg >= 6 && w.cgr == 0) w.cgr = 0.1;
  w.dh = day.DoubleheaderSecondGame;
  // The first entry weighs most. Entries of 20, 0, 10 and 0 give 24 + 9 = 33, and 38 + 11 = 49 in
  // a doubleheader's second game.
  w.wk = w.dh ? 1.9 * w.pc1 + 1.2 * w.pc2 + 1.1 * w.pc3 + 0.9 * w.pc4
              : 1.2 * w.pc1 + 1.1 * w.pc2 + 0.9 * w.pc3 + 0.8 * w.pc4;
  // In a second game the first entry counts twice, so this can reach 5.
  w.days = (w.pc1 > 0) + (w.pc2 > 0) + (w.pc3 > 0) + (w.pc4 > 0) + (w.dh && w.pc1 > 0 ? 1 : 0);
  // A workhorse who also relieves shrugs off one short outing.
  if (w.g > 29 && w.gs > 19 && w.cg > 9 && w.g - w.gs > 4 && w.days == 1 && w.pc1 < 25 && w.pc2 < 30 &&
      w.pc3 < 40) {
    // Only the weighted load is cleared; days stays 1 for the rules that count dates.
    w.wk = 0;
  }
  w.opener = w.cgr == 0 && w.gs > 0 && p.Season > 2017 && w.ipg <= 2;
  return w;
}

// The complete-game starter's floor.
double CompleteGameFloor(const PitcherWorkload& p, const Work& w) {
  // Starts from the complete-game ratio, and each later step can only raise it: a ratio of 0.4
  // gives 130, and 0.6 stops at 140.
  double t = std::min(100 + 75 * w.cgr, 140.0);
  if (w.cgr >= 0.03 || w.ipg > 6) t = std::max(t, 110.0);
  if (w.cgr >= 0.07 || w.ipg > 6.5) t = std::max(t, 115.0);
  if (w.cgr >= 0.1 || w.ipg > 7) t = std::max(t, 120.0);
  if (p.Season < 1986 && w.cg > 0) {
    const double startShare = w.gs / (w.g + 0.1);
    if (startShare > 0.2) {
      t = std::max(t, 120.0);
    } else if (startShare > 0.1) {
      t = std::max(t, 115.0);
    }
  }
  if (w.gs > 0) {
    // Takes 1.5 innings off for each relief game to find the innings per start. With 600 outs, 40
    // games and 30 starts that is (200 - 15) / 30.1 = 6.15, and the last step below makes it a
    // floor of about 100.7.
    const double ips = w.gs < w.g ? (w.outs / 3 - 1.5 * (w.g - w.gs)) / (w.gs + 0.1) : w.outs / 3 / (w.g + 0.1);
    if (w.cg >= 5) {
      t = std::max(t, 110.0);
    } else if (w.cg >= 3) {
      t = std::max(t, 105.0);
    } else if (w.cg >= 1) {
      t = std::max(t, 100.0);
    }
    if (ips >= 5) t = std::max(t, 95 + 5 * (ips - 5));
  }
  return t;
}

// Replay innings per game against the real season's.
double ReplayWorkloadAdjusted(double base, const Work& w) {
  double r = w.outs2 / 3 / (w.g2 + 0.01);
  if (w.gs > 0 && w.g > 0 && w.gs2 > 0 && w.g2 > 0) {
    // A larger share of starts than in the real season lengthens the average outing by itself, so
    // some of it is taken off before the comparison.
    const double s = (w.gs2 / w.g2) / (w.gs / w.g);
    if (s >= 1.2) {
      r -= 0.5;
    } else if (s >= 1.1) {
      r -= 0.25;
    }
  }
  if (w.ipg > 0 && r > 0) {
    // Longer outings than the real ones lower the count, shorter ones raise it. At 6.6 innings
    // against 6 the ratio is 1.1: 100 becomes 90, then 90 / 1.05 = 85.7. Between 0.99 and 1.01
    // only the final division applies.
    const double p = r / w.ipg;
    if (p >= 1.05) {
      base = 0.93 * base - 3;
    } else if (p >= 1.03) {
      base = 0.95 * base - 2;
    } else if (p >= 1.01) {
      base = 0.97 * base - 1;
    } else if (p <= 0.93) {
      base = 1.07 * base + 3;
    } else if (p <= 0.96) {
      base = 1.05 * base + 2;
    } else if (p <= 0.99) {
      base = 1.03 * base + 1;
    }
    base /= std::clamp(std::pow(p, 4), 0.95, 1.05);
  }
  return base;
}

// How many more turns than his real share a starter may take.
double RotationAllowance(const PitcherWorkload& p, const Work& w) {
  // Also protects the division below.
  if (w.u1 == 0) return 0;
  const double ratio = w.u2 / w.u1;
  // For 1935, 30 team games and a ratio of 1, this is 0.03, and the early-season step makes it
  // 0.05.
  double n = (ratio <= 1.05 || w.wl < 20) ? RotationAllowanceBySeason(p.Season) : 0;
  if (ratio > 1.1 && w.wl > 49) n -= 0.02;
  if (ratio > 1.2 && w.wl > 49) n -= 0.02;
  if (ratio < 1.1 && w.wl <= 40) n += 0.02;
  if (ratio < 1 && w.wl > 49) n += 0.02;
  if (w.ipg > 7 && w.gs > 19 && w.outs > 749) n += 0.03;
  return n;
}

// A starter's turn in the rotation: full when rested for his share of games.
double StarterRest(const PitcherWorkload& p, const Work& w, double q, double base, double full) {
  // The share sets the rest needed: above 0.41 one empty entry, above 0.31 two, above 0.21 three,
  // otherwise all four. In the middle bands a light outing in an older entry leaves base as it
  // came in.
  if (q > 0.41) {
    base = w.pc1 > 0 ? 0 : full;
    if (p.Season < 1901 && w.pc1 < 150 && w.u1 > 0.5) base = full;
  } else if (q > 0.31) {
    if (w.pc1 > 0) base = 0;
    if (w.pc2 > 0.2 * full) base = 0;
    if (w.pc1 == 0 && w.pc2 == 0) base = full;
    // Runs after the tests above and looks one entry further back, so it can restore the full
    // count to a man with pitches in the first entry; the caller takes those off later.
    if (w.dh) {
      if (w.pc2 > 0) base = 0;
      if (w.pc3 > 0.2 * full) base = 0;
      if (w.pc2 == 0 && w.pc3 == 0) base = full;
    }
  } else if (q > 0.21) {
    if (w.pc1 > 0) base = 0;
    if (w.pc2 > 0.2 * full) base = 0;
    if (w.pc3 > 0.4 * full) base = 0;
    if (w.pc1 == 0 && w.pc2 == 0 && w.pc3 == 0) base = full;
    if (w.dh) {
      if (w.pc2 > 0) base = 0;
      if (w.pc3 > 0.2 * full) base = 0;
      if (w.pc4 > 0.4 * full) base = 0;
      if (w.pc2 == 0 && w.pc3 == 0 && w.pc4 == 0) base = full;
    }
  } else if (w.pc1 > 0 || w.pc2 > 0 || w.pc3 > 0 || w.pc4 > 0) {
    base = 0;
  }
  return base;
}

// Uses the bands of StarterRest but wants the entries fully empty. In a second game one more entry
// must be empty, and the band above 0.41 has no case.
bool RestedRegular(const Work& w, double q) {
  if (!w.dh) {
    return (q > 0.41 && w.pc1 == 0) || (q > 0.31 && q <= 0.41 && w.pc1 == 0 && w.pc2 == 0) ||
           (q > 0.21 && q <= 0.31 && w.pc1 == 0 && w.pc2 == 0 && w.pc3 == 0);
  }
  return (q > 0.31 && q <= 0.41 && w.pc1 == 0 && w.pc2 == 0 && w.pc3 == 0) ||
         (q > 0.21 && q <= 0.31 && w.pc1 == 0 && w.pc2 == 0 && w.pc3 == 0 && w.pc4 == 0);
}

// Replay games against his real pace over the last days.
double ReplayPaceFactor(const Work& w, const FatigueDay& day) {
  // A result of 1 leaves the pace alone. The test on u1 also comes before the division by it.
  if (day.PlayoffGame || day.BullpenYesterday > 6 || w.days < 2 || w.g2 <= 0.25 * w.g || w.u1 <= 0 || w.g <= 19) {
    return 1;
  }
  const double r = w.u2 / w.u1;
  // Multiplied into his pace: overuse makes him look like a man who pitches less often and so
  // meets stricter rest rules, while underuse does the reverse.
  if (r >= 1.3) return 0.6;
  if (r >= 1.2) return 0.75;
  if (r >= 1.15) return 0.85;
  if (r >= 1.02) return 0.95;
  if (r < 0.85) return 1.3;
  if (r < 0.9) return 1.25;
  if (r < 0.95) return 1.2;
  if (r < 0.99) return 1.15;
  return 1;
}

// Rest rules by the pitcher's real pace of appearances.
bool RestByPace(const Work& w, double full) {
  // True means he sits. With 12 pitches in the first entry, no other work and a full count of 100,
  // a pace of 30 rests him (12 > 10) and a pace of 70 does not. From 95 up nobody is rested here.
  const double pace = w.pace;
  const double days = w.days;
  if (pace < 35) return days >= 2 || w.pc1 > 0.1 * full;
  if (pace < 45) return days >= 3 || (w.pc1 > 0 && w.pc2 > 0 && days >= 2);
  if (pace < 55) {
    return days >= 3 || (days >= 2 && (w.wk > 2 * full || w.pc1 > 0) && (w.pc2 > 0.6 * full || w.pc3 > 0.6 * full));
  }
  if (pace < 65) {
    return (days >= 3 && w.pc1 > 10) ||
           (days >= 2 && (w.wk > 2.25 * full || w.pc1 > 0) && (w.pc2 > 0.7 * full || w.pc3 > 0.8 * full));
  }
  if (pace < 75) {
    return (days >= 3 && w.pc1 > 10) ||
           (days >= 2 && (w.wk > 2.5 * full || w.pc1 > 0) && (w.pc2 > 0.8 * full || w.pc3 > 0.8 * full));
  }
  if (pace < 85) return days >= 3 && (w.pc1 > 0.5 * full || w.pc2 > 0.8 * full);
  if (pace < 95) return days >= 3 && (w.pc1 > 0.6 * full || w.pc2 > 0.9 * full);
  return false;
}

}  // namespace

// 90 gives 18.99 and stays 90; 91 gives 19.19 and becomes 95.
int RoundUpToFive(double pitches) { return static_cast<int>(Int(0.99 + pitches / 5) * 5); }

PitchCountEstimate EstimatePitchCount(const PitcherWorkload& p, const FatigueDay& day) {
  PitchCountEstimate out;
  Work w = Prepare(p, day);
  if (day.LeagueGame && !day.PlayoffGame && p.TargetInnings > 0 && p.TargetGames != 0) {
    // Allows one percent over the target, so 200 innings are passed after 606 outs. The flag is
    // only reported; the count does not depend on it.
    out.OverUsed = w.outs2 > 1.01 * 3 * p.TargetInnings || w.g2 > 1.01 * p.TargetGames;
  }
  double bonus = 0;
  const double ppg = w.bf / w.g * p.PitchesPerBatter;

  // The full count of a rested pitcher.
  double base = ppg * 1.06;
  if (day.AlternateReality) base *= 1.1;
  base = std::min(base, 130.0);
  // A second measure, about five days' share of his season's batters, used near the end to judge
  // recent work. 900 batters in 162 games give 37.5 before the pitches per batter. It never starts
  // below the base reached so far.
  double v = w.bf * 5 / w.sg * 1.35;
  if (day.AlternateReality) v *= 1.1;
  v *= p.PitchesPerBatter;
  if (w.g > 99) v *= 1.2;
  v = std::max(v, base);
  if (w.ipg >= 5 && w.g2 > 0 && w.gs > 4) base *= 1.05;
  // Relief outings pull down his average per game, so a part-time starter gets some of it back: 10
  // starts in 40 games add about 30.
  if (!w.opener && w.gs > 0 && w.gs < w.g) base += 40 - 40 * w.gs / (w.g + 0.01);
  if (w.days <= 3 && !w.opener && w.pc1 == 0) {
    if (w.gs > 0) base = std::max(base, 80.0);
    if (w.gs > 2) base = std::max(base, 85.0);
    if (w.gs > 6) base = std::max(base, 90.0);
    if (w.gs > 6 && w.cgr > 0) base = std::max(base, 95.0);
    if (w.cgr >= 0.03) base = std::max(base, 100.0);
    if (w.pc2 > 0 && w.pace < 50) base *= 0.7;
  }
  base = std::max(base, w.ipg * 15);
  if (w.cgr == 0) base = std::min(base, 100.0);
  if (w.pc1 == 0 && (w.cg > 0 || w.ipg > 6)) base = std::max(base, CompleteGameFloor(p, w));
  // For 1939 and a base of 100 this adds 4.5 + 3 = 7.5; it stops at 10.
  if (p.Season <= 1969) base += std::min(10.0, (1969 - p.Season) * 0.15 + 0.03 * base);
  // Asks for some games and outs on both sides, so that the comparison does not rest on an inning
  // or two.
  if (!day.PlayoffGame && base >= 20 && w.g2 > 2 && w.g2 >= 0.05 * (w.g + 0.01) && w.outs > 20 && w.outs2 > 20) {
    base = ReplayWorkloadAdjusted(base, w);
  }
  if (base >= 10 && p.Season > 1972 && (p.League == 1 || (p.League == 2 && p.Season == 1973))) base += 4;
  if (w.g > 99) base *= 1.2;
  if (base > 1 && base < 20) base = 20;
  if (w.sv / (w.g + 0.1) > 0.3) base = std::max(base, 25.0);
  if (w.sv > 19 && w.ipg > 1.3) base = std::max(base, 50.0);
  if (w.cg > 4) {
    // Many walks and strikeouts mean more pitches per inning. 100 walks and 200 strikeouts make
    // 262; over 200 innings that beats 240 and 260 but not 280, for a bonus of 10. The most is 25.
    const double x = 1.12 * p.WalksAllowed + 0.75 * p.StrikeoutsPitched;
    if (x > 100) {
      for (double m : {1.2, 1.3, 1.4, 1.5, 1.6}) {
        if (m * w.outs / 3 < x) bonus += 5;
      }
    }
  }
  // Applied before the bonus, which may therefore carry the count above it.
  base = std::min(base, BaseCeiling(p.Season));
  if (w.gs / (w.g + 0.1) < 0.3 && w.cgr < 0.2) base = std::min(base, 120.0);
  if (w.gs / (w.g + 0.1) < 0.7) {
    if (w.cg > 1 && w.cgr > 0.1) base = std::max(base, 120.0);
    if (w.cg > 2 && w.cgr > 0.1) base = std::max(base, 125.0);
  }
  base += bonus;
  if (!day.PlayoffGame && base >= 60 && (!day.GameInProgress || day.LeagueGame)) {
    if (w.g2 == 0) {
      base *= 0.92;
    } else if (w.g2 == 1) {
      base *= 0.95;
    } else if (w.g2 == 2) {
      base *= 0.98;
    } else if (w.g2 > static_cast<double>(RoundHalfEven(0.6 * w.g))) {
      base *= 1.02;
    } else if (w.g2 > static_cast<double>(RoundHalfEven(0.2 * w.g))) {
      base *= 1.01;
    }
  }
  if (w.days >= 3) {
    // In a second game the first entry counts as two dates.
    const int d3 = (w.pc1 > 0 ? (w.dh ? 2 : 1) : 0) + (w.pc2 > 0) + (w.pc3 > 0);
    if (d3 >= 3 && w.pc1 + w.pc2 + w.pc3 >= 75) base = 0;
  }
  if (w.pace < 100) {
    if (w.pc1 > 100) base = std::min(base, 30.0);
    if (w.pc1 > 75) base = std::min(base, 40.0);
  }
  // Fixed from here on: base and today still change, while full remains the measure for the rest
  // rules and the value they restore.
  const double full = std::min<double>(static_cast<double>(RoundHalfEven(base)), bonus + 160);
  if (w.days == 0) base = std::max(base, w.sf * 100);

  // Whether he is available today, and for how much.
  if (!day.PlayoffGame && (w.days >= 2 || (w.days >= 1 && full > 89)) && w.u1 > 0 && w.u2 > 0) {
    // Team games on a 162-game scale, so 40 of 80 count as 81. The overuse allowed shrinks as the
    // season goes on: 1.2 from 20 games, 1.1 from 50 and 1.05 from 80.
    const double tg = w.wl / w.sg * 162;
    const double ratio = w.u2 / w.u1;
    if ((tg >= 80 && ratio > 1.05) || (tg >= 50 && tg < 80 && ratio > 1.1) || (tg >= 20 && tg < 50 && ratio > 1.2)) {
      base = 0;
    }
  }
  // Stays 0 for a man who mostly relieves; the rotation tests further down read it too.
  double n = 0;
  if (w.gs / (w.g + 1) > 0.5) {
    n = RotationAllowance(p, w);
    base = StarterRest(p, w, w.u1 + n, base, full);
  }
  // How many recent dates he may have worked: a share of 0.5 gives 0.5 * 5 * 1.17 = 2.9, so a
  // third date sits him down.
  double ra = w.u1 * (w.dh ? 4 : 5) * 1.17;
  if (w.g2 / (w.g + 1) > 0.15) {
    const double ratio = w.u2 / w.u1;
    if (ratio >= 1.2) {
      ra -= 1;
    } else if (ratio >= 1.1) {
      ra -= 0.75;
    } else if (ratio >= 1.01) {
      ra -= 0.5;
    }
  }
  ra = std::max(ra, 1.0);
  if (w.g > 100) ra = 4;

  double today = base;
  if (RestedRegular(w, w.u1 + n)) today = std::max(today, full);
  if (w.days > ra) today = 0;
  if (w.g > 59 && (w.pc1 == 0 || w.pc1 < 25 || w.pc2 < 25)) {
    // After the rest test above, so a closer can come back from 0.
    if (w.sv > 14 && w.pc1 == 0) today = std::max(today, 25.0);
    if (w.sv >= 15 && !(w.pc1 > 0 && w.pc2 > 0)) today = std::max(today, 20.0);
    if (w.sv >= 30 && !(w.pc1 > 0 && w.pc2 > 0 && w.pc3 > 0)) today = std::max(today, 25.0);
  }
  if (w.pc1 < 30 && w.sf < 0.2 && w.g > 9) {
    if (day.BullpenYesterday >= 5) {
      today += 10;
    } else if (day.BullpenYesterday == 4) {
      today += 5;
    }
  }
  // No work in any entry overrules what the steps above decided.
  if (w.days == 0) {
    base = full;
    if (w.gs == 1) base = std::max(base, 90.0);
    if (w.gs >= 2 && w.gs <= 4) base = std::max(base, 95.0);
    if (w.gs > 4) base = std::max(base, 100.0);
    today = base;
  }
  if (w.u1 <= 0.22 - n && w.days >= 1 && w.sf >= 0.5 && w.wk >= 20) today = 0;
  if (today == 0 && w.u1 * 162 >= 54 && w.days <= 2 && w.pc1 == 0 && w.wk <= 50) today = base;
  if (w.u1 >= 0.4 && w.pc1 == 0 && w.pc2 < 10 && w.pc3 < 30 && w.pc4 < 60) today = std::max(today, full);
  // Until here today mostly answers yes or no: the 20 or 25 of the saves floors becomes the full
  // count as well.
  if (today > 0) today = full;
  if (w.cg == 0) today = std::min(today, 115.0);
  if (today >= 50) {
    // Indexed from 1 to 7 with 4 as neutral; a setting outside that range changes nothing.
    static constexpr int kAdjustment[8] = {0, -15, -10, -5, 0, 5, 10, 15};
    if (p.EpcAdjustment >= 1 && p.EpcAdjustment <= 7) today += kAdjustment[p.EpcAdjustment];
  }
  if (w.dh) today = std::max(0.0, today - w.pc1);

  // Rest rules by his pace of appearances, scaled to a 162-game season.
  if (day.EraSeasonGames > 20 && day.EraSeasonGames < 200) w.pace = w.pace * 162 / day.EraSeasonGames;
  const double t = ReplayPaceFactor(w, day);
  if (p.GS > p.G) {
    out.StartsRepaired = true;
    w.gs = w.g;
  }
  // A man with many starts and many relief games is treated as busier: a pace of 40 becomes 75,
  // which softens the rest rules.
  if (w.pc1 < 30 && w.gs > 9 && w.g - w.gs > 9) w.pace = 15 + 1.5 * w.pace;
  w.pace *= t;
  const double saveShare = w.sv / (w.g + 1);
  if ((w.days == 4 && w.pace < 100) || (w.pc1 > 0 && w.pc2 > 0 && w.pc3 > 0 && w.pace < 80) ||
      (w.pc1 > 0 && w.pc2 > 0 && saveShare < 0.3 && w.pace < 60) ||
      (w.pc4 == 0 && w.days >= 3 && saveShare < 0.3 && w.pace < 80) ||
      (w.pc1 > 0 && w.days >= 2 && w.pace < 80 && w.wk > 2 * full)) {
    today = 0;
  }
  if (w.days == 0) v = base;
  // With v at 140 he sits once the weighted load passes 168, the first entry reaches 70, the first
  // two 112 or the first three 140.
  if (w.wk > 1.2 * v || w.pc1 >= 0.5 * v || w.pc1 + w.pc2 >= 0.8 * v || w.pc1 + w.pc2 + w.pc3 >= v) today = 0;
  if (RestByPace(w, full)) today = 0;
  // Only the fourth entry can hold work here, so this lifts him again after the rest rules.
  if (w.days <= 1 && w.sf < 0.75 && w.wk < 0.7 * full && w.pc1 == 0 && w.pc2 == 0 && w.pc3 == 0) {
    today = std::max(today, 0.5 * full);
  }
  if (w.wk < 2 * full || w.pc1 == 0 || w.pc2 == 0) {
    const bool lateDays = w.days == 3 || w.days == 4;
    if (w.sv > 20) {
      // Base may itself be 0 from the steps above, and then it lifts nothing.
      today = std::max(today, lateDays ? 25.0 : base);
      if (w.pc1 == 0) today = std::max(today, base);
    } else if (w.sv > 10) {
      today = std::max(today, lateDays ? 20.0 : base);
    }
  }
  // Being named as starter outranks the rest rules above when the latest entries are light enough.
  if (p.ScheduledStarter && !w.opener && w.pc1 == 0 && w.pc2 < 11 && w.pc3 < 31) today = full;
  if ((day.GameInProgress && !day.LeagueGame) || (w.g2 == 0 && p.PlayoffGames == 0)) today = full;
  today = std::max(today, 0.0);
  // Partial values do not last: with a full count of 100, a 25 becomes 90.
  if (today >= 5) today = std::max(today, 0.9 * full);
  if (today > 0 && today < 20) today = 20;
  today = std::min(today, bonus + 150);
  // Undoes the adjustments and the cap just above, but the ceiling on the next line still holds.
  if (p.Season < 1906 && w.pace >= 120) today = full;
  today = std::min(today, TodayCeiling(p.Season));

  out.EstimatedPitchCount = RoundUpToFive(today);
  // Replaces the whole estimate and rounds to the nearest five instead of up: 92 becomes 90 and 93
  // becomes 95.
  if (p.PermanentEPC > 0) out.EstimatedPitchCount = static_cast<int>(5 * Int(p.PermanentEPC / 5.0 + 0.5));
  return out;
}

int TiredPitcherCount(const PitcherWorkload& p) {
  const double g = p.G;
  double d = p.BF / g;
  if (p.GS > 0) {
    // Assumes seven batters for each relief game: 800 batters in 40 games with 25 starts leave
    // 695, or 27.8 a start. A result below 1 falls back to the average per game.
    d = (p.BF - 7.0 * (p.G - p.GS)) / p.GS;
    if (d < 1) d = p.BF / g;
  }
  double l = RoundUpToFive(d * p.PitchesPerBatter * 1.15 * 0.75);
  // Each date of work in the last two halves the outing.
  if (p.RecentPitches[1] > 0) l = static_cast<double>(RoundHalfEven(l / 2));
  if (p.RecentPitches[2] > 0) l = static_cast<double>(RoundHalfEven(l / 2));
  // The final clamp lifts this to 20: a count of 90 with work in the first entry is halved to 45,
  // cut to 15 and returned as 20. With work in the third entry alone, 90 becomes 60.
  if (p.RecentPitches[1] > 0) l = std::min(l, 15.0);
  if (p.RecentPitches[1] > 0 || p.RecentPitches[2] > 0 || p.RecentPitches[3] > 0) l = std::min(l, 60.0);
  return RoundUpToFive(std::clamp(l, 20.0, 90.0));
}

}  // namespace zephra::store
