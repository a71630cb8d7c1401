/*
 * Decides what a run does from the uninstall entry's version and icon, maps Windows version
 * numbers to a tag, strips quotes and the uninstaller name from stored paths, and builds the
 * values the installer writes into the entry.
 */
#include "setup/mode.h"

#include "common/run_values.h"
#include "common/settings_values.h"
#include "common/suite_layout.h"
#include "common/web_addresses.h"

namespace norvella::setup {

namespace {
// The installed hub's file name, which DisplayIcon ends with.
constexpr std::size_t kIconFileLength = suite::FileName(suite::Program::Hub).size();
}  // namespace

ModeDecision DecideMode(const std::optional<std::u16string>& display_version,
                        const std::optional<std::u16string>& display_icon) {
  ModeDecision decision;
  // A missing or empty version leaves the defaults: Install, with the version text "0".
  if (!display_version || display_version->empty()) return decision;
  decision.installed_version = *display_version;
  // A stored "0" also means Install, but its text is kept in `installed_version`.
  if (*display_version == u"0") return decision;
  const double installed = NumberValue(*display_version);
  const double own = NumberValue(suite::kVersion);
  if (installed > own) {
    decision.mode = Mode::Newer;
  } else if (installed == own) {
    decision.mode = Mode::Uninstall;
  } else {
    decision.mode = Mode::Upgrade;
    // The icon value is taken without its quotes and then, below, without the hub's file name. The
    // folder keeps its trailing backslash, so an icon of `"<folder>\<hub name>"` yields
    // `<folder>\`.
    const std::u16string_view icon = display_icon ? Unquoted(*display_icon) : std::u16string_view();
    // An icon no longer than the hub's name leaves `folder_text` empty, and Start then keeps the
    // wizard's default folder.
    if (icon.size() > kIconFileLength)
      decision.folder_text = std::u16string(icon.substr(0, icon.size() - kIconFileLength));
  }
  return decision;
}

std::u16string_view WinVerTag(unsigned major, unsigned minor) {
  if (major == 5 && (minor == 1 || minor == 2)) return kWinXp;
  if (major == 6 && minor == 1) return u"WIN7";
  if (major == 6 && minor == 2) return u"WIN8";
  // Any other version, such as 6.3 or 10.0, gets an empty tag. The plan and the uninstall then
  // take the non-WINXP path: a pin rather than a quick-launch link.
  return {};
}

std::u16string_view Unquoted(std::u16string_view path) {
  if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
    return path.substr(1, path.size() - 2);
  return path;
}

std::u16string FolderFromUninstallString(const std::optional<std::u16string>& value) {
  if (!value) return {};
  const std::u16string_view path = Unquoted(*value);
  // A path exactly as long as the tail would leave an empty folder, so the check below refuses it
  // with `<=`.
  const std::size_t tail = suite::kUninstallerFile.size() + 1;  // "\Uninstall.exe"
  if (path.size() <= tail) return {};
  return std::u16string(path.substr(0, path.size() - tail));
}

// The install folder given here ends up in DisplayIcon, and DecideMode and Start later read it
// back to find the folder.
std::array<EntryValue, 6> UninstallEntryValues(std::u16string_view folder) {
  return {{
      {u"DisplayIcon", suite::ProgramPath(folder, suite::Program::Hub)},
      {u"DisplayName", u"Norvella"},
      {u"DisplayVersion", std::u16string(suite::kVersion)},
      {u"Publisher", u"Kelmora"},
      {u"UninstallString", RunCommandFor(suite::PathIn(folder, suite::kUninstallerFile))},
      {u"URLInfoAbout", web::MakerPage(web::kTeamPath)},
  }};
}

}  // namespace norvella::setup
