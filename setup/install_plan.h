#pragma once
// The twelve install steps as data: what each step shows (step text, percentage, how much the bar
// grows) and what it lays out, for the chosen options and the places of this machine.
#include <string>
#include <string_view>
#include <vector>

namespace norvella::setup {

struct Options {
  bool desktop_link = true;
  bool start_menu = true;
  bool quick_launch = true;
};

struct Places {
  std::u16string source;        // the installer's folder
  std::u16string install;       // the installation folder
  std::u16string desktop;       // the user's desktop folder
  std::u16string programs;      // the start-menu programs folder (may be empty when unknown)
  std::u16string quick_launch;  // the user's quick-launch folder
  std::u16string temp;          // the temporary folder
};

struct Action {
  enum class Kind {
    Text,      // the step text becomes `text`
    Progress,  // the percentage becomes `text`, the bar grows by `bar` twips
    Copy,      // `from` copied to `path`
    Link,      // the shortcut `path` to `from`, with the icon `icon`
    Pin,       // the temporary shortcut `path` to `from` pinned to the taskbar, then deleted
    Folder,    // the folder `path` made when missing
    Entry,     // the uninstall entry written
    RichText,  // the rich-text control's library loaded
    Finish,    // the finish page shown
  };
  Kind kind;
  std::u16string text = {};
  std::u16string path = {};
  std::u16string from = {};
  std::u16string icon = {};
  int bar = 0;
};
using Step = std::vector<Action>;

inline constexpr int kInstallSteps = 12;
inline constexpr int kStartBar = 50;

// Steps 1 to 12, in order. `win_tag` is what WinVerTag gave.
std::vector<Step> InstallPlan(const Options& options, const Places& places,
                              std::u16string_view win_tag);

}  // namespace norvella::setup
