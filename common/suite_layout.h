#pragma once
// How the suite lies on disk and in the registry: the programs' file names, the other files the
// installer copies, the shortcuts, the start-menu group, the start-with-Windows values and the
// uninstall entry. The programs start one another by these names from their own folder, the
// installer lays exactly this out and the uninstaller removes it.
#include <array>
#include <string>
#include <string_view>

namespace norvella::suite {

enum class Program { PracticalNote, PersonalNote, Hub, TextTool, Installer, SiteLauncher };

inline constexpr std::array<Program, 6> kPrograms = {Program::PracticalNote, Program::PersonalNote,
                                                     Program::Hub,           Program::TextTool,
                                                     Program::Installer,     Program::SiteLauncher};

// The program's file in the installer's folder; installed under the same name, but for the
// installer itself, which is installed as kUninstallerFile.
constexpr std::u16string_view FileName(Program program) {
  switch (program) {
    case Program::PracticalNote:
      return u"NorvellaB.exe";
    case Program::PersonalNote:
      return u"NorvellaA.exe";
    case Program::Hub:
      return u"NVGuide.exe";
    case Program::TextTool:
      return u"Scrivlet.exe";
    case Program::Installer:
      return u"NV_Setup.exe";
    case Program::SiteLauncher:
      return u"Bytora.exe";
  }
  return {};
}

// `path` without the backslashes it ends in.
constexpr std::u16string_view WithoutTrailingSlash(std::u16string_view path) {
  while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  return path;
}

// `folder` (without a trailing backslash), a backslash and `file_name`.
inline std::u16string PathIn(std::u16string_view folder, std::u16string_view file_name) {
  std::u16string path(folder);
  path += u'\\';
  path += file_name;
  return path;
}

// The program's file in `folder`: how the programs start one another from their own folder.
inline std::u16string ProgramPath(std::u16string_view folder, Program program) {
  return PathIn(folder, FileName(program));
}

// --- the installation folder -----------------------------------------------------------------

inline constexpr std::u16string_view kDefaultInstallFolder =
    u"C:\\Program Files\\Kelmora\\Norvella";
inline constexpr std::u16string_view kUninstallerFile = u"Uninstall.exe";
// The icon of the suite's shortcuts.
inline constexpr std::u16string_view kIconFile = u"Logo.ico";
// The personal note's user skin; the hub copies the user's picture there.
inline constexpr std::u16string_view kUserSkinFile = u"UserSkin";

// What the installer copies from its own folder into the installation folder, in its order.
struct InstalledFile {
  std::u16string_view source;  // in the installer's folder
  std::u16string_view target;  // in the installation folder
};
inline constexpr std::array<InstalledFile, 8> kInstalledFiles = {{
    {FileName(Program::Installer), kUninstallerFile},
    {FileName(Program::Hub), FileName(Program::Hub)},
    {FileName(Program::PersonalNote), FileName(Program::PersonalNote)},
    {FileName(Program::PracticalNote), FileName(Program::PracticalNote)},
    {FileName(Program::SiteLauncher), FileName(Program::SiteLauncher)},
    {FileName(Program::TextTool), FileName(Program::TextTool)},
    {kIconFile, kIconFile},
    {kUserSkinFile, kUserSkinFile},
}};

// Besides those, the installer's folder holds the rich-text control, which goes to the system
// folder when it is missing there, and the licence text, which the first page opens.
inline constexpr std::u16string_view kRichTextControlFile = u"RICHTX32.OCX";
inline constexpr std::u16string_view kLicenceFile = u"用户使用许可协议.txt";

// --- shortcuts -------------------------------------------------------------------------------

struct Shortcut {
  std::u16string_view file_name;
  std::u16string_view target;  // a file of the installation folder
};

// On the desktop and in the quick-launch folder (or pinned to the taskbar): the hub, with the
// suite's icon kIconFile.
inline constexpr Shortcut kSuiteShortcut = {u"Norvella.lnk", FileName(Program::Hub)};

// The start-menu group, below the programs folder; the uninstaller removes the group and leaves
// the maker's folder.
inline constexpr std::u16string_view kStartMenuMakerFolder = u"Kelmora";
inline constexpr std::u16string_view kStartMenuGroup = u"Kelmora\\Norvella";
// The group's shortcuts, each with its target's own icon, in the order they are made.
inline constexpr std::array<Shortcut, 5> kStartMenuShortcuts = {{
    {u"启动向导.lnk", FileName(Program::Hub)},
    {u"便利贴实用版.lnk", FileName(Program::PracticalNote)},
    {u"便利贴个性版.lnk", FileName(Program::PersonalNote)},
    {u"Bytora.lnk", FileName(Program::SiteLauncher)},
    {u"卸载Norvella.lnk", kUninstallerFile},
}};

// --- the registry ----------------------------------------------------------------------------

// Start with Windows: string values under HKEY_CURRENT_USER\<kRunKey>, each holding the path of
// the program's file, in quotes when it holds a blank, without arguments (common/run_values.h).
// The hub writes its own file for "Norvella".
inline constexpr std::u16string_view kRunKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
struct RunValue {
  std::u16string_view name;
  Program program;
};
inline constexpr std::array<RunValue, 3> kRunValues = {{
    {u"NorvellaA", Program::PersonalNote},
    {u"NorvellaB", Program::PracticalNote},
    {u"Norvella", Program::Hub},
}};

// The uninstall entry, under HKEY_LOCAL_MACHINE, and the version the installer writes there.
inline constexpr std::u16string_view kUninstallKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvella";
inline constexpr std::u16string_view kVersion = u"2.6";

}  // namespace norvella::suite
