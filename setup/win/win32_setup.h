#pragma once
// The installer's view of Windows: files, folders, shortcuts, the taskbar, the uninstall entry
// under HKEY_LOCAL_MACHINE, the machine's folders and version, and opening things as the
// signed-in user.
#include <string>

#include "common/win/win32_file_system.h"
#include "setup/setup_system.h"
#include "setup/setup_view.h"

namespace norvella::setup::win {

class Win32SetupSystem final : public SetupSystem {
 public:
  bool Exists(std::u16string_view path) const override;
  bool IsEmptyFolder(std::u16string_view path) const override;
  bool MakeFolder(std::u16string_view path) override;
  bool RemoveFolder(std::u16string_view path) override;
  bool Copy(std::u16string_view from, std::u16string_view to) override;
  bool Delete(std::u16string_view path) override;
  std::optional<FileStamp> Stamp(std::u16string_view path) const override;
  std::optional<std::string> ReadFile(std::u16string_view path) const override;
  bool WriteFile(std::u16string_view path, std::string_view bytes) override;
  bool MakeShortcut(std::u16string_view link, std::u16string_view target,
                    std::u16string_view icon) override;
  void TaskbarVerb(std::u16string_view link, bool pin) override;
  bool WriteEntry(std::span<const EntryValue> values) override;
  bool DeleteEntry() override;
  unsigned LoadRichText() override;

 private:
  norvella::win::Win32FileSystem files_;
};

class Win32SetupPlatform final : public SetupPlatform {
 public:
  Win32SetupPlatform();
  std::optional<std::u16string> ReadEntry(std::u16string_view name) const override;
  std::u16string Resolve(std::u16string_view path) const override;
  ProtectedFolders Protected() const override;
  Places PlacesFor(std::u16string_view install) const override;
  std::u16string_view WinVer() const override { return win_ver_; }
  void OpenAsUser(std::u16string_view target, std::u16string_view folder) override;

 private:
  std::u16string_view win_ver_;
};

// The Windows version as it really is (RtlGetVersion: 6.3 and 10.0 too), as WinVerTag tags it.
std::u16string_view RealWinVer();
// The uninstall entry's UninstallString, nothing when there is none.
std::optional<std::u16string> ReadEntryValue(std::u16string_view name);

}  // namespace norvella::setup::win
