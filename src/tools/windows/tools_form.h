#pragma once

#include <QDialog>

#include <string_view>

#include "tools/data/kit/tool_progress.h"
#include "tools/windows/tools_form_controls.h"

class QLineEdit;
class QTabWidget;

namespace zephra::tools {

// `BbOrvelsToolForm`, "Orvel's Tools": the developer data tools, one button
// each on twelve tabs. Exit hides it, so its controls keep their values for
// the run. While a tool runs the form shows its progress and takes no clicks.
class BbOrvelsToolForm : public QDialog, public data::ToolProgress {
 public:
  explicit BbOrvelsToolForm(QWidget* parent = nullptr);
  ~BbOrvelsToolForm() override;

  void Busy(bool busy) override;
  void Show(std::string_view control, std::string_view text) override;
  void Yield() override;
  std::string BoxText(std::string_view control) const override;

 private:
  void BuildTabs();
  void Click(const ToolButton& button);
  void ShowScheduler();

  QTabWidget* tabs_ = nullptr;
  QLineEdit* classicYear_ = nullptr;
};

// Shows the form modally, creating it on its first showing.
void OpenBbOrvelsToolForm();

}  // namespace zephra::tools
