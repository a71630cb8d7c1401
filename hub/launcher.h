#pragma once
// The launcher window's model: the hub's home. A left column of five page buttons (ten pictures
// in pairs, normal and selected), eight large tiles on the home page, the help text and its link
// on the help page, the logo, version and two small buttons on the version page, and the partner
// link over the background's logo. The current page is three flags, of which a release on a page
// button turns exactly one on; opening a settings window leaves them as they are.
#include <array>
#include <string>

#include "common/process_starter.h"
#include "common/shell.h"
#include "common/skinned_chrome.h"
#include "hub/hub_host.h"

namespace norvella::hub {

struct LauncherServices {
  ProcessStarter& starter;
  Shell& shell;
  HubHost& host;
  std::u16string folder;  // the hub's own folder, without a trailing backslash
};

enum class LauncherPage { Home, Help, Version };

// The left column's pairs by their pictures: pair k/2 holds picture k (even: normal, white label on
// the blue column) as its normal picture and k + 1 (odd: selected, blue label on white) as its hot
// twin.
inline constexpr int kLeftPictures = 10;

enum class Tile { NVA, ADV, ABOUT, HLP, NVB, SETT, scrvlt, BYT };
inline constexpr int kTiles = 8;

class Launcher final : public SkinnedChrome {
 public:
  Launcher(ChromeView& view, LauncherServices services);

  // The page whose flag is on (exactly one is, after load and every page release).
  LauncherPage page() const;
  bool home() const { return home_; }
  bool help() const { return help_; }
  bool version() const { return version_; }

  // The left column by picture number 0 to 9: whether it shows, and its pair.
  bool LeftShows(int k) const;
  Id left_pair(int k) const { return left_[static_cast<size_t>(k / 2)]; }
  Id tile(Tile t) const { return tiles_[static_cast<size_t>(t)]; }
  Id check_update() const { return check_update_; }  // `Image6` / `Image5`
  Id maker_site() const { return maker_site_; }      // `Image7` / `Image8`
  Id help_link() const { return help_link_; }        // `HelpLink`
  Id partner_link() const { return partner_link_; }  // `Link`
  int all() const { return all_; }                   // areas
  int help_text() const { return help_text_; }
  int logo() const { return logo_; }
  int ver() const { return ver_; }

  // The left column's handlers of picture k, as the pointer and the tiles reach them: the pointer
  // over it, and the release that ends a press on it.
  void HoverLeft(int k);
  void ReleaseLeft(int k);

 protected:
  void RestorePage() override;
  void OnAction(Id id, MouseButton button) override;
  void OnClose() override;

 private:
  void ShowLeft(int k);
  void HideLeft(int k);
  void SetTilesShown(bool shown);
  void StartProgram(std::u16string_view file_name);

  LauncherServices services_;
  bool home_ = true;
  bool help_ = false;
  bool version_ = false;
  std::array<Id, kLeftPictures / 2> left_{};
  std::array<Id, kTiles> tiles_{};
  Id check_update_ = kNoButton;
  Id maker_site_ = kNoButton;
  Id help_link_ = kNoButton;
  Id partner_link_ = kNoButton;
  int all_ = 0, help_text_ = 0, logo_ = 0, ver_ = 0;
};

}  // namespace norvella::hub
