#pragma once
// The pictures of the installer's four windows and what a click on them does: the big button of
// each page, the second button of the uninstall confirmation, the folder button of the first page
// and the link over the maker's logo, besides the close and minimise pair.
#include "common/skinned_chrome.h"
#include "setup/setup_view.h"

namespace norvella::setup {

class Setup;

// The pictures of each page, by the names the window gives them.
enum class PageButton { Main, Second, Browse, Link };

class SetupPage final : public SkinnedChrome {
 public:
  SetupPage(ChromeView& view, Setup& setup, Page page);
  Page page() const { return page_; }
  // The button's id, kNoButton when the page has none.
  Id button(PageButton which) const;

 protected:
  void OnAction(Id id, MouseButton button) override;
  void OnClose() override;

 private:
  Setup& setup_;
  Page page_;
  Id main_ = kNoButton;
  Id second_ = kNoButton;
  Id browse_ = kNoButton;
  Id link_ = kNoButton;
};

}  // namespace norvella::setup
