#pragma once
// The Win32 side of an ImageButtonSet: the pictures of each button, painted where the model says,
// the tool tips of the hot pictures that show, and the cursor over them. The model stays the one
// place that decides what shows; the layer only reads it.
#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/image_button.h"
#include "common/win/handles.h"
#include "common/win/picture.h"

namespace norvella::win {

class ImageButtonLayer {
 public:
  explicit ImageButtonLayer(const ImageButtonSet& buttons) : buttons_(buttons) {}
  ImageButtonLayer(const ImageButtonLayer&) = delete;
  ImageButtonLayer& operator=(const ImageButtonLayer&) = delete;

  // Takes the window that paints the buttons and loads the hand cursor ("CUR_HAND") when the
  // program carries one. The tool tip control comes with the first tool tip that shows: the
  // common controls it needs cost a program that is only started and left alone ~3 MB and a few
  // milliseconds under Wine.
  bool Create(HWND window);

  // The pictures of a button, by the names the asset build gave them ("Image1", "Image2").
  // A single picture has only a normal one; a button drawn by its page has none. Each is decoded
  // when it first shows: hot twins and hidden buttons may never show.
  void SetPictures(ImageButtonSet::Id id, std::u16string_view normal, std::u16string_view hot = {});
  // The picture of an area; an area without one is drawn by its window, or is part of the
  // background. Decoded when it first shows, as the buttons' pictures are: a page's large
  // pictures (a help text, a logo) may never show.
  void SetAreaPicture(int area, std::u16string_view picture);

  // Draws the pictures that show: the normal picture at its place, the hot one where its press
  // style puts it (stretched when shrunk), then the areas' pictures above them.
  void Paint(HDC dc) const;

  // One tool per reacting picture that shows now, where it shows. Call after the model changed.
  // The tool tip control is made only once the pointer has come over the window: a window that
  // shows a picture with a tool tip at start does not load the common controls for it before
  // anyone can point at it.
  void UpdateToolTips();
  // Hands a mouse message of the window to the tool tips.
  void Relay(UINT message, WPARAM wparam, LPARAM lparam);

  // The cursor for a point of the window: the hand over a reacting picture that asks for it,
  // otherwise nothing (the window's own cursor applies).
  HCURSOR CursorAt(TwipPoint point) const;
  HCURSOR hand() const { return hand_.get(); }

 private:
  // A picture by name, decoded when first drawn.
  struct LatePicture {
    std::u16string name;
    mutable std::optional<Picture> picture;
    mutable bool loaded = false;
    const Picture* Get() const;
  };
  struct Pictures {
    LatePicture normal;
    LatePicture hot;
  };

  const ImageButtonSet& buttons_;
  std::vector<Pictures> pictures_;
  std::vector<LatePicture> area_pictures_;
  HWND window_ = nullptr;
  HWND tool_tips_ = nullptr;   // owned by the window, destroyed with it; made when first wanted
  int tools_ = 0;              // tools added last time
  bool pointer_seen_ = false;  // the pointer has moved over the window
  UniqueCursor hand_;
};

}  // namespace norvella::win
