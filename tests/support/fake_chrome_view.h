#pragma once
// A skinned window's part of a view, for the tests of pages: it records drags, minimising,
// repaints and where it was shown. `Base` is the page's view interface (ChromeView itself, or one
// that extends it).
#include "common/skinned_chrome.h"

namespace norvella::testing {

template <typename Base = ChromeView>
class FakeChrome : public Base {
 public:
  void StartWindowDrag() override { ++drags; }
  void Minimise() override { ++minimised; }
  void PicturesChanged() override { ++changes; }
  TwipPoint Position() const override { return position; }
  void ShowAt(TwipPoint top_left) override {
    position = top_left;
    visible = true;
  }
  void Hide() override { visible = false; }

  int drags = 0;
  int minimised = 0;
  int changes = 0;
  TwipPoint position;
  bool visible = false;
};

}  // namespace norvella::testing
