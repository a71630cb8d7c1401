#pragma once
// `SkinnedWindow`: a borderless window of its model's design (size, colour key, its own close and
// minimise buttons, taskbar button), painted by its background picture and cut out where that
// picture has exactly the key colour. It paints what its model (a SkinnedChrome) shows and hands
// the model its pointer events; a page derives from it to paint its own texts and to handle
// messages of its own.
#include <windows.h>

#include <optional>
#include <string_view>

#include "common/colour.h"
#include "common/skinned_chrome.h"
#include "common/win/image_button_layer.h"
#include "common/win/mouse.h"
#include "common/win/picture.h"
#include "common/win/window_base.h"

namespace norvella::win {

class SkinnedWindow : public WindowBase, public virtual ChromeView {
 public:
  SkinnedWindow() = default;

  // Creates the window hidden, centred on the screen, at the size of the model's design and with
  // its colour key applied; the pictures of the design's own buttons are set. `chrome` is its
  // model and must outlive it; `caption` shows on the taskbar button and in the task switcher;
  // `background` names the background picture (none: the key colour shows through everywhere
  // the page paints nothing).
  bool Create(SkinnedChrome& chrome, std::u16string_view caption, std::u16string_view background);
  // The page's pictures: `layer().SetPictures(id, u"OK", u"OK2")` after Create.
  ImageButtonLayer& layer() { return *layer_; }
  // Shows the window where it is and brings it to the front.
  void Show();

  // ChromeView
  void StartWindowDrag() override;
  void Minimise() override;
  void PicturesChanged() override;
  TwipPoint Position() const override;
  void ShowAt(TwipPoint top_left) override;
  void Hide() override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Draws the background under the buttons; by default the background picture, stretched to the
  // client area. A window that shows another picture there draws it here.
  virtual void PaintBackground(HDC dc, const RECT& client) const;
  // Draws over the background and the buttons: the page's labels and texts.
  virtual void PaintPage(HDC) const {}

 private:
  void Paint(HDC dc) const override;
  void SetCursorAtPointer() const;
  void OnPointerMessage(const PointerMessage& m, UINT message, WPARAM wparam, LPARAM lparam);

  SkinnedChrome* chrome_ = nullptr;
  std::optional<ImageButtonLayer> layer_;
  std::optional<Picture> background_;
  PressCapture capture_;
  bool tracking_leave_ = false;
};

}  // namespace norvella::win
