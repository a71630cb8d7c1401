#pragma once
// The global settings window ("相关信息"): its page's pictures, the check boxes and the
// quick-save folder box as standard controls, and the headings and message painted over the
// background.
#include "common/win/control_set.h"
#include "common/win/skinned_window.h"
#include "hub/global_settings.h"

namespace norvella::hub::win {

// Control ids: the check boxes from kFirstBoxId in the order of `Box`, then the folder box. The
// end-to-end tests find the controls by them.
inline constexpr int kFirstBoxId = 100;
inline constexpr int kQuickSaveBoxId = kFirstBoxId + kQuickSaveBox;

class GlobalSettingsWindow final : public norvella::win::SkinnedWindow, public GlobalSettingsView {
 public:
  explicit GlobalSettingsWindow(GlobalSettingsServices services)
      : page_(*this, std::move(services)) {}
  ~GlobalSettingsWindow() override;

  // Creates the window hidden, with its pictures and controls, and loads the page.
  bool Create();
  GlobalSettings& page() { return page_; }

  void StartWindowDrag() override { SkinnedWindow::StartWindowDrag(); }
  void Minimise() override { SkinnedWindow::Minimise(); }
  void PicturesChanged() override { SkinnedWindow::PicturesChanged(); }
  TwipPoint Position() const override { return SkinnedWindow::Position(); }
  void ShowAt(TwipPoint top_left) override { SkinnedWindow::ShowAt(top_left); }
  void Hide() override { SkinnedWindow::Hide(); }

  // GlobalSettingsView
  void SetBox(Box box, bool ticked) override;
  void SetQuickSaveFolder(std::u16string_view text, bool enabled) override;
  void FocusQuickSaveFolder() override;
  bool ConfirmClear() override;
  std::uintptr_t owner() const override { return reinterpret_cast<std::uintptr_t>(hwnd()); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void PaintPage(HDC dc) const override;

 private:
  norvella::win::ControlSet controls_;
  GlobalSettings page_;
};

}  // namespace norvella::hub::win
