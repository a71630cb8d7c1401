#pragma once
// One of the installer's four windows: a skinned window with its page's pictures, its standard
// controls made from the page's table, and, on the progress window, the bar and the percentage
// drawn over it; on the finish page after an uninstall, the white cover.
#include <windows.h>

#include <functional>
#include <optional>
#include <span>

#include "common/win/control_set.h"
#include "common/win/handles.h"
#include "common/win/label_window.h"
#include "common/win/skinned_window.h"
#include "setup/pages.h"
#include "setup/setup_run.h"

namespace norvella::setup::win {

class SetupWindow final : public norvella::win::SkinnedWindow {
 public:
  struct Handlers {
    std::function<void(ControlIndex)> control_clicked;  // a label or a check box
    std::function<void(SetupTimer)> timer;
  };

  SetupWindow(Setup& setup, Page page);
  bool Create(std::span<const ControlRecord> controls, std::u16string_view background,
              Handlers handlers);

  SetupPage& page() { return page_; }
  norvella::win::ControlSet& controls() { return controls_; }
  void SetButtonPictures(PageButton which, std::u16string_view normal, std::u16string_view hot);
  void ShowProgress(const ProgressState& state);
  void CoverInvitation();
  void StartTimer(SetupTimer timer);
  void StopTimer(SetupTimer timer);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void PaintPage(HDC dc) const override;

 private:
  SetupPage page_;
  norvella::win::ControlSet controls_;
  Handlers handlers_;
  // The progress window's percentage: a child window that holds its text, drawn by this window
  // over the bar.
  std::optional<norvella::win::LabelWindow> percent_label_;
  norvella::win::UniqueFont percent_font_;
  ProgressState progress_;
  bool covered_ = false;
};

}  // namespace norvella::setup::win
