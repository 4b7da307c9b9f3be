/*
 * Sets up a draft whose outcome a test can predict and watch. RecordingDraftView and FlatDraws
 * each install themselves in a global place on construction and put null there on destruction, so
 * two of one kind should not overlap. DraftTest holds a view but no FlatDraws, which a test
 * creates when it wants fixed draws. SetUp writes no teams or players; the test adds those.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/ratings_test.h"
#include "support/recording/recording_dialogs.h"
#include "support/draft_league.h"
#include "teams/draft/draft_view.h"

namespace zephra::test {

// Records what the draft shows; installed while it lives.
class RecordingDraftView : public teams::DraftView {
 public:
  RecordingDraftView() { teams::InstallDraftView(this); }
  ~RecordingDraftView() override { teams::InstallDraftView(nullptr); }
  RecordingDraftView(const RecordingDraftView&) = delete;
  RecordingDraftView& operator=(const RecordingDraftView&) = delete;

  void ShowPickLabel(std::string_view text) override { pickLabel = text; }
  void ShowTeamOnClock(int team) override { teamOnClock = team; }
  void EnableDraftPlayer(bool enabled) override { draftPlayerEnabled = enabled; }
  void HidePoolPlayer(int player) override { hidden.push_back(player); }
  // Leaves no trace; changes to the pool are seen through the players in hidden.
  void RefreshPool() override {}
  void Beep() override { ++beeps; }

  std::string pickLabel;
  // No team has been shown yet while this is -1.
  int teamOnClock = -1;
  bool draftPlayerEnabled = true;
  std::vector<int> hidden;
  int beeps = 0;
};

// Every draw answers 1 and every uniform draw 0, so scores carry no noise.
class FlatDraws : public store::DrawSource {
 public:
  FlatDraws() { store::SetDrawSource(this); }
  ~FlatDraws() override { store::SetDrawSource(nullptr); }
  FlatDraws(const FlatDraws&) = delete;
  FlatDraws& operator=(const FlatDraws&) = delete;
  std::optional<int> OfferRandomInt(int) override { return 1; }
  std::optional<float> OfferNextRandom() override { return 0.0f; }
  std::optional<int> OfferPhraseVariant() override { return 1; }
};

// A draft league in the test's folder, its draft log started as a league
// open leaves it.
class DraftTest : public RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    // Reads from the league folder, so the folder is set first.
    store::ReadDraftLog();
    store::StartDraftPreferences();
    SetOpenLeagueDraftLimits();
  }

  static int PicksMade() {
    int made = 0;
    // An entry of 0 is a pick not yet made, so the whole table can be walked whatever the number
    // of rounds.
    for (const std::int16_t pick : store::League().DraftPrefs.DraftPicks) made += pick != 0 ? 1 : 0;
    return made;
  }
  static int Pick(int round, int position) { return store::League().DraftPrefs.DraftPicks(round, position); }

  RecordingDialogs dialogs_;
  RecordingDraftView view_;
};

}  // namespace zephra::test
