#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "postgame/box_file/box_tables.h"
#include "store/records/fixed_text.h"

namespace zephra::postgame {

// A text of the length it has: a 16-bit length and that many bytes. Every
// field after one in a record moves with its length.
struct LengthText {
  std::string Text;
  bool operator==(const LengthText&) const = default;
};

// Record 2's slot leaves room for 40 bytes of its two texts; a stored length
// outside 0..40 is damage and is read as the most the slot can hold, so a
// text never runs past its record.
inline constexpr std::int16_t kLengthTextRoom = 40;

template <class Io>
void Fields(Io& io, LengthText& t) {
  std::int16_t length = static_cast<std::int16_t>(std::min<std::size_t>(t.Text.size(), kLengthTextRoom));
  io(length);
  t.Text.resize(static_cast<std::size_t>(std::clamp<std::int16_t>(length, 0, kLengthTextRoom)));
  io.Bytes(reinterpret_cast<std::uint8_t*>(t.Text.data()), t.Text.size());
}

// Record 2 of a box-score file: the text box score, the notes, the weather,
// the decisions and the game notes. Its two manager types are texts of
// their own length ("H" or "C" as written).
struct BoxScoreText {
  std::uint8_t LineCount = 0;
  store::Array1<store::FixedText<150>, 1, 150> Lines;
  store::FixedText<80> GameInjuryNotes;
  store::FixedText<80> InjuryEjectionNotes;
  store::FixedText<80> ThirdNote;  // written blank, never read
  std::uint8_t HitByPitchNoteCount = 0;
  store::Array1<store::FixedText<40>, 1, 10> HitByPitchNotes;
  std::int16_t FilmPageCount = 0;
  PerBoxSide<LengthText> ManagerTypes;
  PerBoxSide<std::uint8_t> HomeRunNoteCounts;
  // (side, note 1..10).
  store::Array2<store::FixedText<70>, 1, 2, 1, 10> HomeRunNoteLines;
  store::FixedText<20> WinningPitcherText;
  store::FixedText<20> LosingPitcherText;
  std::uint8_t OutsAfterPlay = 0;
  // Per pitcher's roster slot: OutsAfterPlay and Outs when he was relieved.
  store::Array1<std::uint8_t, 1, 100> ReliefOutsAfterPlay;
  store::Array1<std::uint8_t, 1, 100> ReliefOuts;
  store::Array1<std::uint8_t, 1, 10> RunnerFromBase;
  store::FixedText<20> SkyCondition;
  std::uint8_t GameStartTemperature = 0;
  std::uint8_t GameStartWindSpeed = 0;
  store::FixedText<20> GameStartSky;
  store::FixedText<15> GameStartWindDirection;
  store::FixedText<15> GameStartPrecipitation;
  std::uint8_t VersionMarker = 0;
  store::FixedText<15> HostTeamText;  // "N/A" outside a game hosted here
  store::FixedText<40> VersionText;
  store::FixedText<12> SavedDate;
  PerBoxSide<std::uint8_t> IntentionalWalkNoteCounts;
  store::Array2<store::FixedText<70>, 1, 2, 1, 10> IntentionalWalkNoteLines;
  PerBoxEntry<std::uint8_t> InheritedRunners;
  PerBoxEntry<std::uint8_t> InheritedRunnersScored;
  std::uint8_t PositionSlotsMarker = 0;
  PerBoxSideSpot<std::uint8_t> PositionSlots;  // who started at each position
  std::uint8_t GameInjuryCount = 0;
  store::Array1<store::FixedText<60>, 1, 7> GameInjuryTexts;
  std::uint8_t RunnerPitcherMarker = 0;
  store::Array1<std::uint8_t, 1, 3> RunnerChargedPitcher;
  store::Array1<std::uint8_t, 1, 3> RunnerResponsiblePitcher;
  std::uint8_t InningTablesMarker = 0;  // 55
  PerBoxEntryPosition<std::uint8_t> PoorPlays;
  PerBoxEntry<std::uint8_t> PitcherOuts;
  PerBoxEntry<std::uint8_t> RunSupport;
  PerBoxInning<std::uint8_t, 30> InningHits;
  PerBoxInning<std::uint8_t, 30> InningBatters;
  PerBoxInning<std::uint8_t, 30> InningWalks;
  // The decision pitchers' records when written.
  std::uint8_t SaverSaves = 0;
  std::uint8_t WinnerWins = 0;
  std::uint8_t WinnerLosses = 0;
  std::uint8_t LoserWins = 0;
  std::uint8_t LoserLosses = 0;
  std::uint8_t GameNoteCount = 0;
  store::Array1<std::uint8_t, 1, 35> GameNoteInnings;
  store::Array1<std::uint8_t, 1, 35> GameNoteSlots;
  store::Array1<std::uint8_t, 1, 35> GameNoteSides;
  store::Array1<store::FixedText<30>, 1, 35> GameNoteTexts;
  store::Array1<std::uint8_t, 1, 35> GameNoteKinds;
  store::Array2<std::uint8_t, 1, 35, 1, 2> GameNoteSideValues;  // (note, side)
  // Ten stolen-base (kind 1) and caught-stealing (kind 2) notes.
  store::Array1<std::uint8_t, 1, 10> RunningNoteSides;
  store::Array1<std::uint8_t, 1, 10> RunningNoteKinds;
  store::Array1<store::FixedText<50>, 1, 10> RunningNoteTexts;
  std::uint8_t PickoffMarker = 0;  // 1
  PerBoxSlot<std::uint8_t> PitcherPickoffs;
  PerBoxSlot<std::uint8_t> CatcherPickoffs;
  store::SpareBytes<150> Reserved29812;
  bool operator==(const BoxScoreText&) const = default;
};

template <class Io>
void Fields(Io& io, BoxScoreText& r) {
  io(r.LineCount, r.Lines, r.GameInjuryNotes, r.InjuryEjectionNotes, r.ThirdNote, r.HitByPitchNoteCount,
     r.HitByPitchNotes, r.FilmPageCount, r.ManagerTypes, r.HomeRunNoteCounts, r.HomeRunNoteLines,
     r.WinningPitcherText, r.LosingPitcherText, r.OutsAfterPlay, r.ReliefOutsAfterPlay, r.ReliefOuts,
     r.RunnerFromBase, r.SkyCondition, r.GameStartTemperature, r.GameStartWindSpeed, r.GameStartSky,
     r.GameStartWindDirection, r.GameStartPrecipitation);
  io(r.VersionMarker, r.HostTeamText, r.VersionText, r.SavedDate, r.IntentionalWalkNoteCounts,
     r.IntentionalWalkNoteLines, r.InheritedRunners, r.InheritedRunnersScored, r.PositionSlotsMarker,
     r.PositionSlots, r.GameInjuryCount, r.GameInjuryTexts, r.RunnerPitcherMarker, r.RunnerChargedPitcher,
     r.RunnerResponsiblePitcher, r.InningTablesMarker, r.PoorPlays, r.PitcherOuts, r.RunSupport, r.InningHits,
     r.InningBatters, r.InningWalks);
  io(r.SaverSaves, r.WinnerWins, r.WinnerLosses, r.LoserWins, r.LoserLosses, r.GameNoteCount, r.GameNoteInnings,
     r.GameNoteSlots, r.GameNoteSides, r.GameNoteTexts, r.GameNoteKinds, r.GameNoteSideValues, r.RunningNoteSides,
     r.RunningNoteKinds, r.RunningNoteTexts, r.PickoffMarker, r.PitcherPickoffs, r.CatcherPickoffs,
     r.Reserved29812);
}

}  // namespace zephra::postgame
