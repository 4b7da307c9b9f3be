/*
 * Turns the defence's alignment and the batter's hand and type into label offsets by table lookup.
 * AlignmentOffset adds an infield part and an outfield part, since both can move the same corner
 * infielder, while BatterOffset reads a separate table whose result the caller adds on top.
 * Nothing here keeps state, and a combination without an entry yields a zero offset.
 */
#include "gamescreen/field/alignment_offsets.h"

namespace zephra::gamescreen {

namespace {

using game::InfieldAlignment;
using game::OutfieldAlignment;

// By position 3 (first base), 4 and 6 (the middle), 5 (third base).
struct InfieldRow {
  InfieldAlignment Alignment;
  LabelOffset First;
  LabelOffset Middle;
  LabelOffset Third;
};

// Normal has no row because InfieldOffset answers it before the search; an alignment without a row
// moves nobody.
constexpr InfieldRow kInfield[] = {
    {InfieldAlignment::Halfway, {-600, 300}, {0, 200}, {600, 300}},
    {InfieldAlignment::Guard, {800, 200}, {0, 0}, {-800, 200}},
    {InfieldAlignment::In, {-1600, 850}, {0, 600}, {1000, 900}},
    {InfieldAlignment::InThird, {0, 0}, {0, 0}, {1000, 900}},
    {InfieldAlignment::Corners, {-1600, 850}, {0, 0}, {1000, 800}},
};

// By position 3..9; batting types 0..2 for the left hand, then the right.
constexpr LabelOffset kBatter[2][3][7] = {
    {
        {{20, 150}, {200, 50}, {130, 0}, {200, 0}, {120, 0}, {85, 0}, {50, 0}},
        {{50, 150}, {600, 50}, {400, 0}, {600, 0}, {350, 0}, {250, 0}, {100, 0}},
        {{100, 300}, {1200, 100}, {800, 0}, {1200, 0}, {700, 0}, {500, 0}, {200, 0}},
    },
    {
        {{0, 0}, {-100, 100}, {-20, 0}, {-130, 0}, {-20, 0}, {-70, 0}, {-100, 0}},
        {{0, 0}, {-300, 100}, {-50, 0}, {-400, 0}, {-50, 0}, {-200, 0}, {-300, 0}},
        {{0, 0}, {-600, 50}, {-100, 0}, {-600, 0}, {-100, 0}, {-500, 0}, {-700, 0}},
    },
};

LabelOffset Add(LabelOffset a, LabelOffset b) { return {a.Right + b.Right, a.Down + b.Down}; }

LabelOffset InfieldOffset(InfieldAlignment infield, int outs, int position) {
  // With any out count but one, Normal moves all nine positions 50 twips up, not only the
  // infielders.
  if (infield == InfieldAlignment::Normal) return outs == 1 ? LabelOffset{} : LabelOffset{0, -50};
  for (const InfieldRow& row : kInfield) {
    if (row.Alignment != infield) continue;
    if (position == 3) return row.First;
    if (position == 4 || position == 6) return row.Middle;
    if (position == 5) return row.Third;
  }
  return {};
}

LabelOffset OutfieldOffset(OutfieldAlignment outfield, int position) {
  const bool outfielder = position >= 7 && position <= 9;
  if (outfield == OutfieldAlignment::In) return outfielder ? LabelOffset{0, 500} : LabelOffset{};
  if (outfield != OutfieldAlignment::NoDoubles) return {};
  switch (position) {
    case 3: return {300, 0};
    case 5: return {-300, 0};
    case 7: return {-150, -350};
    case 8: return {0, -350};
    case 9: return {150, -350};
    default: return {};
  }
}

}  // namespace

LabelOffset AlignmentOffset(InfieldAlignment infield, OutfieldAlignment outfield, int outs, int position) {
  return Add(InfieldOffset(infield, outs, position), OutfieldOffset(outfield, position));
}

LabelOffset BatterOffset(int batterHand, int battingType, int position) {
  // These checks keep the indexes below inside the table; the pitcher and the catcher drop out
  // here and stay put.
  if (batterHand < 1 || batterHand > 2 || battingType < 0 || battingType > 2 || position < 3 || position > 9) return {};
  // Hand 1, type 2 and position 4 read kBatter[0][2][1], which is 1200 right and 100 down.
  return kBatter[batterHand - 1][battingType][position - 3];
}

}  // namespace zephra::gamescreen
