#pragma once

#include <QDialog>
#include <string_view>

#include "tools/data/kit/tool_progress.h"
#include "tools/windows/tools_form_controls.h"

namespace zephra::tools {

// `BbNegroLeagueDataForm`, "Import Negro League Data": the research
// database's Negro league sets turned into a season folder, its repairs and
// its schedule tools. Exit hides it. While it is shown the range ratings
// know they rate Negro league players.
class BbNegroLeagueDataForm : public QDialog, public data::ToolProgress {
 public:
  explicit BbNegroLeagueDataForm(QWidget* parent = nullptr);
  ~BbNegroLeagueDataForm() override;

  void Busy(bool busy) override;
  void Show(std::string_view control, std::string_view text) override;
  void Yield() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Run(ToolRun tool);
};

// Shows the form modally over `opener`, creating it on its first showing.
void OpenBbNegroLeagueDataForm(QWidget* opener);

}  // namespace zephra::tools
