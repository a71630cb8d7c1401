#pragma once
// What a run of the installer does, decided once at start from the uninstall entry, and the
// Windows version tag the later steps go by.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace norvella::setup {

enum class Mode {
  Install,    // nothing installed: the page as designed
  Upgrade,    // an older version: install over it, into its folder
  Newer,      // a newer version: say so, open the maker's page and end
  Uninstall,  // this version: the uninstall confirmation
};

struct ModeDecision {
  Mode mode = Mode::Install;
  std::u16string installed_version = u"0";  // the version text found, "0" when none
  std::u16string folder_text;               // for Upgrade: the old folder with its trailing "\"
};

// `display_version` and `display_icon` are the entry's values, nothing when they cannot be read.
// Versions compare by their leading number, so "2.10" counts as 2.1, an older one.
ModeDecision DecideMode(const std::optional<std::u16string>& display_version,
                        const std::optional<std::u16string>& display_icon);

// "WINXP" for 5.1 and 5.2 (XP, XP x64 and Server 2003, which have the quick-launch folder and no
// taskbar pin), "WIN7" for 6.1, "WIN8" for 6.2, empty otherwise.
std::u16string_view WinVerTag(unsigned major, unsigned minor);
inline constexpr std::u16string_view kWinXp = u"WINXP";

// A path as a registry value or a command line may hold it: the double quotes around it removed.
std::u16string_view Unquoted(std::u16string_view path);

// The installation folder from the entry's UninstallString: quotes stripped, then the trailing
// "\Uninstall.exe" dropped. Empty when the value is missing or too short to hold a folder.
std::u16string FolderFromUninstallString(const std::optional<std::u16string>& value);

// The values of the uninstall entry for a suite installed in `folder`, in the order they are
// written: paths with a space in double quotes where Windows runs them.
struct EntryValue {
  std::u16string_view name;
  std::u16string data;
};
std::array<EntryValue, 6> UninstallEntryValues(std::u16string_view folder);

}  // namespace norvella::setup
