#pragma once

#include <QGroupBox>
#include <functional>

#include "season/autoplay/live_frame.h"

class QEventLoop;
class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::season {

// `NowPlayingFrame`, "Now Playing": the live frame of an unattended game
// on the scheduled-games window's "Live" tab. While installed as the live
// frame view it is fed every play; a pause waits in one nested event loop
// until one of its commands ends it.
class NowPlayingFrame : public QGroupBox, public LiveFrameView {
 public:
  explicit NowPlayingFrame(QWidget* parent = nullptr);
  ~NowPlayingFrame() override;

  // The host says when its "Live" tab shows; by default, while the frame is visible.
  void SetLiveTabShown(std::function<bool()> shown) { liveTabShown_ = std::move(shown); }
  // Runs when Exit abandons the run (the host hides itself).
  void SetOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }
  // Runs as a pause begins (true) and as it ends (false), whichever command
  // ended it: the host holds its run, its own commands and the busy pointer
  // meanwhile.
  void SetOnWait(std::function<void(bool waiting)> onWait) { onWait_ = std::move(onWait); }

  bool ShowsLivePlays() const override;
  void ClearPlayLines() override;
  void AddPlayLine(std::string_view line) override;
  void Paint(const FrameContents& frame) override;
  void WaitWhilePaused() override;

  void ContinueCommand_Click();
  void NextPlayCommand_Click();
  void FinishGameCommand_Click();
  void JoinGameCommand_Click();
  void ExitCommand_Click();
  void BoxCommand_Click();
  void PauseRulesCommand_Click();

 private:
  void LoadNowPlayingLogo(int side, int team);
  void EnablePauseCommands(bool paused);
  void EndWait();

  std::function<bool()> liveTabShown_;
  std::function<void()> onExit_;
  std::function<void(bool)> onWait_;
  QEventLoop* wait_ = nullptr;
  QListWidget* PbpList = nullptr;
  QLabel* TeamLabel[2] = {};
  QLabel* TeamImage[2] = {};
  QLabel* ScoreLabel[2] = {};
  QLabel* ScoreboardBK[2] = {};
  QLabel* QUARTERLABEL = nullptr;
  QLabel* NowPlayingTimerLabel = nullptr;
  QPushButton* ContinueCommand = nullptr;
  QPushButton* NextPlayCommand = nullptr;
  QPushButton* FinishGameCommand = nullptr;
  QPushButton* JoinGameCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  QPushButton* BoxCommand = nullptr;
  QPushButton* PauseRulesCommand = nullptr;
};

}  // namespace zephra::season
