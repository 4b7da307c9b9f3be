/*
 * Hands the draft steps the one installed view through a shared pointer, or a view that does
 * nothing while that pointer is null, so callers need no test for a window.
 */
#include "teams/draft/draft_view.h"

namespace zephra::teams {

namespace {

class SilentDraftView : public DraftView {
 public:
  void ShowPickLabel(std::string_view) override {}
  void ShowTeamOnClock(int) override {}
  void EnableDraftPlayer(bool) override {}
  void HidePoolPlayer(int) override {}
  void RefreshPool() override {}
  void Beep() override {}
};

DraftView*& Installed() {
  static DraftView* view = nullptr;
  return view;
}

}  // namespace

DraftView& CurrentDraftView() {
  static SilentDraftView silent;
  DraftView* view = Installed();
  return view != nullptr ? *view : silent;
}

// The caller keeps ownership and must install nullptr before its view is destroyed.
void InstallDraftView(DraftView* view) { Installed() = view; }

}  // namespace zephra::teams
