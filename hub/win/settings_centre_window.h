#pragma once
// The settings centre window ("设置中心"): its page's pictures, the labels, colour swatches, the
// user picture's thumbnail and the live sample painted over them, and the system's open-file,
// colour and font dialogs in their wide forms.
#include <optional>

#include "common/win/picture.h"
#include "common/win/skinned_window.h"
#include "hub/settings_centre.h"

namespace norvella::hub::win {

class SettingsCentreWindow final : public norvella::win::SkinnedWindow, public SettingsCentreView {
 public:
  explicit SettingsCentreWindow(SettingsCentreServices services)
      : page_(*this, std::move(services)) {}
  // The window goes while its page still answers its last messages.
  ~SettingsCentreWindow() override;

  // Creates the window hidden, with its pictures, and loads the page from the store.
  bool Create();
  SettingsCentre& page() { return page_; }

  // ChromeView, through the skinned window.
  void StartWindowDrag() override { SkinnedWindow::StartWindowDrag(); }
  void Minimise() override { SkinnedWindow::Minimise(); }
  void PicturesChanged() override { SkinnedWindow::PicturesChanged(); }
  TwipPoint Position() const override { return SkinnedWindow::Position(); }
  void ShowAt(TwipPoint top_left) override { SkinnedWindow::ShowAt(top_left); }
  void Hide() override { SkinnedWindow::Hide(); }

  // SettingsCentreView
  std::optional<std::u16string> PickPicture(std::u16string_view folder) override;
  bool LoadUserPicture(std::u16string_view path) override;
  std::optional<Colour> PickColour() override;
  std::optional<FontChoice> PickFont(const SampleLook& sample) override;

 protected:
  void PaintPage(HDC dc) const override;

 private:
  std::optional<norvella::win::Picture> user_picture_;
  std::optional<norvella::win::Picture> tick_;
  SettingsCentre page_;
};

}  // namespace norvella::hub::win
