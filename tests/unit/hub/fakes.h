#pragma once
// Test doubles of the hub's windows and services: they keep what a real window or service would
// hold and record what the models asked of them.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/folder_chooser.h"
#include "common/run_values.h"
#include "common/skinned_chrome.h"
#include "common/utf.h"
#include "hub/desktop_folder.h"
#include "hub/global_settings.h"
#include "hub/hub_host.h"
#include "hub/picture_files.h"
#include "hub/settings_centre.h"
#include "tests/support/fake_chrome_view.h"
#include "tests/support/fake_run_values.h"
#include "tests/support/memory_settings_store.h"

namespace norvella::hub::testing {

using norvella::testing::FakeChrome;

class FakeHost final : public HubHost {
 public:
  std::vector<std::string> calls;
  void OpenSettingsCentre() override { calls.push_back("centre"); }
  void OpenGlobalSettings() override { calls.push_back("global"); }
  void BackToLauncher() override { calls.push_back("back"); }
  void EndHub() override { calls.push_back("end"); }
};

class FakeCentreView final : public FakeChrome<SettingsCentreView> {
 public:
  std::optional<std::u16string> picked;  // what the open-file dialog hands back
  std::u16string picked_from;            // the folder it started in
  std::set<std::u16string> pictures;     // the files that show as a picture
  std::u16string thumbnail;              // what the user picture's thumbnail shows
  std::optional<Colour> colour;
  std::optional<FontChoice> font;

  std::optional<std::u16string> PickPicture(std::u16string_view folder) override {
    picked_from = folder;
    return picked;
  }
  bool LoadUserPicture(std::u16string_view path) override {
    if (!pictures.count(std::u16string(path))) return false;
    thumbnail = path;
    return true;
  }
  std::optional<Colour> PickColour() override { return colour; }
  std::optional<FontChoice> PickFont(const SampleLook&) override { return font; }
};

class FakeGlobalView final : public FakeChrome<GlobalSettingsView> {
 public:
  std::map<Box, bool> boxes;
  std::u16string folder_text;
  bool folder_enabled = false;
  int focused = 0;
  bool answer_ok = true;
  int questions = 0;

  void SetBox(Box box, bool ticked) override { boxes[box] = ticked; }
  void SetQuickSaveFolder(std::u16string_view text, bool enabled) override {
    folder_text = text;
    folder_enabled = enabled;
  }
  void FocusQuickSaveFolder() override { ++focused; }
  bool ConfirmClear() override {
    ++questions;
    return answer_ok;
  }
  std::uintptr_t owner() const override { return 0x1234; }
};

// Files by path: which exist, which can be copied, which folders can be written.
class FakePictureFiles final : public PictureFiles {
 public:
  std::set<std::u16string> existing;
  std::set<std::u16string> read_only_folders;
  std::vector<std::pair<std::u16string, std::u16string>> copies;
  std::set<std::u16string> made_folders;

  bool Exists(std::u16string_view path) const override {
    return existing.count(std::u16string(path)) != 0;
  }
  bool Copy(std::u16string_view from, std::u16string_view to) override {
    const std::u16string target(to);
    const std::u16string folder = target.substr(0, target.rfind(u'\\'));
    if (!existing.count(std::u16string(from)) || !CanWriteIn(folder)) return false;
    copies.emplace_back(from, to);
    existing.insert(target);
    return true;
  }
  bool CanWriteIn(std::u16string_view folder) const override {
    return read_only_folders.count(std::u16string(folder)) == 0;
  }
  bool MakeFolders(std::u16string_view folder) override {
    if (!CanWriteIn(folder)) return false;
    made_folders.insert(std::u16string(folder));
    return true;
  }
};

class FakeFolderDialog final : public FolderDialog {
 public:
  std::optional<std::u16string> answer;
  std::u16string title;
  std::uintptr_t owner = 0;
  std::uint32_t flags = 99;
  std::optional<std::u16string> Browse(std::uintptr_t o, std::u16string_view t,
                                       std::uint32_t f) override {
    owner = o;
    title = t;
    flags = f;
    return answer;
  }
};

class FakeDesktop final : public DesktopFolder {
 public:
  std::u16string path = u"C:\\Users\\林\\Desktop";
  std::u16string Path() const override { return path; }
};

// A store whose writes to some keys ("section/key") fail, or whose removal of everything fails;
// the rest goes to a memory store.
class FailingStore final : public SettingsStore {
 public:
  norvella::testing::MemorySettingsStore inner;
  std::set<std::u16string> failing;
  bool fail_remove_all = false;

  std::u16string ReadSetting(std::u16string_view section, std::u16string_view key,
                             std::u16string_view fallback) const override {
    return inner.ReadSetting(section, key, fallback);
  }
  bool WriteSetting(std::u16string_view section, std::u16string_view key,
                    std::u16string_view value) override {
    if (failing.count(std::u16string(section) + u"/" + std::u16string(key))) return false;
    return inner.WriteSetting(section, key, value);
  }
  bool RemoveSetting(std::u16string_view section, std::u16string_view key) override {
    return inner.RemoveSetting(section, key);
  }
  bool RemoveAllSettings() override { return !fail_remove_all && inner.RemoveAllSettings(); }
};

// The middle of a place: where the pointer goes to reach it.
inline TwipPoint Middle(const TwipRect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

}  // namespace norvella::hub::testing
