#include "hub/global_settings.h"

#include "common/note_settings.h"
#include "common/suite_layout.h"
#include "hub/save_report.h"
#include "hub/texts.h"

namespace norvella::hub {
namespace {

ImageButton SmallButton(TwipRect place) {
  ImageButton b;
  b.place = place;
  b.press = PressStyle::Offset;
  b.hand_cursor = true;
  return b;
}

// Which Run value each start-up box stands for.
struct RunBox {
  Box box;
  std::u16string_view value;
};
constexpr std::array<RunBox, 3> kRunBoxes = {{
    {Box::Check1, suite::kRunValues[0].name},
    {Box::Check2, suite::kRunValues[1].name},
    {Box::Check4, suite::kRunValues[2].name},
}};

constexpr int kBoxHeight = 375;
constexpr ControlFont kBoxFont{};  // "微软雅黑" 9 points
constexpr Colour kBlack = Colour::FromRgb(0, 0, 0);
constexpr Colour kWhite = Colour::FromRgb(255, 255, 255);

// A record of the page: black on white in the suite's font, directly on the window.
constexpr ControlRecord Record(ControlIndex id, ControlKind kind, TwipRect rect,
                               std::u16string_view caption, ControlStyle style) {
  ControlRecord r;
  r.id = id;
  r.kind = kind;
  r.rect = rect;
  r.caption = caption;
  r.font = kBoxFont;
  r.colour = kBlack;
  r.background = kWhite;
  r.style = style;
  return r;
}

constexpr ControlRecord Check(Box box, std::u16string_view caption, int left, int top, int width,
                              bool ticked) {
  return Record(box, ControlKind::CheckBox, {left, top, width, kBoxHeight}, caption,
                ticked ? ControlStyle::Checked : ControlStyle::None);
}

// As designed: the remember, on-top and edge boxes ticked, the rest clear; `Text1` disabled.
constexpr std::array<ControlRecord, kBoxes + 1> kControls = {{
    Check(Box::Check1, u"个性版Norvella随系统启动", 3120, 1200, 3600, false),
    Check(Box::Check2, u"普通版Norvella随系统启动", 3120, 1560, 3600, false),
    Check(Box::Check4, u"Norvella启动向导随系统启动", 3120, 1920, 3600, false),
    Check(Box::Check9, u"记忆便利贴中的文字", 3120, 3000, 2040, true),
    Check(Box::Check10, u"保持窗体最前", 5280, 3000, 2040, true),
    Check(Box::Check5, u"自定义快速保存路径：", 3120, 3480, 3600, false),
    Check(Box::Check6, u"记忆便利贴大小", 3120, 4800, 2040, true),
    Check(Box::Check11, u"记忆便利贴透明度", 5280, 4800, 2040, true),
    Check(Box::Check7, u"记忆便利贴位置", 3120, 5160, 2040, true),
    Check(Box::Check12, u"自动吸附桌面边缘", 5280, 5160, 2040, true),
    Check(Box::Check8, u"记忆便利贴中的文字", 3120, 5520, 2040, true),
    Record(ControlIndex::At(kQuickSaveBox), ControlKind::TextBox, {3120, 3960, 4095, 270}, u"",
           ControlStyle::Borderless | ControlStyle::Disabled),
}};
static_assert(IsWellFormed(kControls));

}  // namespace

std::span<const ControlRecord> GlobalSettingsControls() { return kControls; }

std::u16string_view BoxCaption(Box box) { return kControls[static_cast<size_t>(box)].caption; }

GlobalSettings::GlobalSettings(GlobalSettingsView& view, GlobalSettingsServices services)
    : SkinnedChrome(view), services_(std::move(services)) {
  auto add = [this](Button b, ImageButton button) {
    ids_[static_cast<size_t>(b)] = buttons().Add(std::move(button));
  };
  ImageButton back;
  back.place = {0, 120, 2250, 720};
  add(Button::BK, back);
  add(Button::Cleaner, SmallButton({8280, 3120, 1695, 720}));
  add(Button::OK, SmallButton({8280, 4080, 1695, 720}));
  add(Button::CANCEL, SmallButton({8280, 5040, 1695, 720}));
  add(Button::CBack, SmallButton({8280, 5040, 1695, 720}));
  ImageButton browse;
  browse.place = {7215, 3920, 360, 360};
  browse.single = true;
  browse.hand_cursor = true;
  browse.tool_tip = std::u16string(text::kTipBrowse);
  add(Button::browse, browse);
  buttons().Hide(button(Button::CBack));
  buttons().SetEnabled(button(Button::browse), false);
}

std::u16string GlobalSettings::RunTarget(std::u16string_view value_name) const {
  for (const suite::RunValue& run : suite::kRunValues) {
    if (run.name != value_name) continue;
    if (run.program != suite::Program::Hub)
      return suite::ProgramPath(services_.folder, run.program);
    // The hub's own file, whatever it was renamed to, as a program.
    std::u16string_view name = services_.file_name;
    if (const std::size_t dot = name.rfind(u'.'); dot != std::u16string_view::npos)
      name = name.substr(0, dot);
    return suite::PathIn(services_.folder, std::u16string(name) + u".exe");
  }
  return {};
}

void GlobalSettings::Load() {
  quick_save_ = services_.desktop.Path();
  for (const RunBox& run : kRunBoxes) {
    const std::optional<std::u16string> data = services_.startup.Read(run.value);
    boxes_[static_cast<size_t>(run.box)] = data && RunCommandStarts(*data, RunTarget(run.value));
  }
  const PersonalNoteSettings personal = ReadPersonalNoteSettings(services_.store);
  const PracticalNoteSettings practical = ReadPracticalNoteSettings(services_.store, {});
  auto set = [this](Box box, bool on) { boxes_[static_cast<size_t>(box)] = on; };
  set(Box::Check5, !personal.fast_save_path.empty());
  if (ticked(Box::Check5)) quick_save_ = personal.fast_save_path;
  set(Box::Check6, OnOnlyIfYes(practical.remember_size));
  set(Box::Check8, OnOnlyIfYes(practical.remember_text));
  set(Box::Check9, OnOnlyIfYes(personal.remember_text));
  set(Box::Check7, OffOnlyIfNo(practical.remember_location));
  set(Box::Check10, OffOnlyIfNo(personal.front));
  set(Box::Check11, OffOnlyIfNo(practical.remember_alpha));
  set(Box::Check12, OffOnlyIfNo(practical.auto_move));
  for (int b = 0; b < kBoxes; ++b)
    settings_view().SetBox(static_cast<Box>(b), boxes_[static_cast<size_t>(b)]);
  buttons().SetEnabled(button(Button::browse), ticked(Box::Check5));
  settings_view().SetQuickSaveFolder(quick_save_, ticked(Box::Check5));
  view().PicturesChanged();
}

void GlobalSettings::SetTicked(Box box, bool on) {
  if (ticked(box) == on) return;
  boxes_[static_cast<size_t>(box)] = on;
  if (box == Box::Check5) QuickSaveBoxChanged();
}

void GlobalSettings::QuickSaveBoxChanged() {
  const bool on = ticked(Box::Check5);
  // Cleared: the box shows the desktop again, where the quick save then goes.
  if (!on) quick_save_ = services_.desktop.Path();
  buttons().SetEnabled(button(Button::browse), on);
  settings_view().SetQuickSaveFolder(quick_save_, on);
  view().PicturesChanged();
}

void GlobalSettings::EditQuickSaveFolder(std::u16string_view text) { quick_save_ = text; }

void GlobalSettings::Browse() {
  ChooseDir chooser(services_.folders);
  chooser.caption = std::u16string(text::kChooserCaption);
  chooser.flags = 0;
  chooser.owner = settings_view().owner();
  chooser.GetFolder();
  // The chooser ends every folder with a backslash, which goes; a cancel leaves the box empty.
  quick_save_ = chooser.folder.empty() ? std::u16string()
                                       : chooser.folder.substr(0, chooser.folder.size() - 1);
  settings_view().SetQuickSaveFolder(quick_save_, true);
  settings_view().FocusQuickSaveFolder();
}

void GlobalSettings::Save() {
  SaveReport report;
  for (const RunBox& run : kRunBoxes) {
    const std::u16string target = RunTarget(run.value);
    bool done = true;
    if (ticked(run.box)) {
      done = services_.startup.Write(run.value, RunCommandFor(target));
    } else if (const std::optional<std::u16string> data = services_.startup.Read(run.value);
               data && RunCommandStarts(*data, target)) {
      // Only this installation's value goes; another installation's stays as it is.
      done = services_.startup.Remove(run.value);
    }
    if (!done) report.Failed(text::kFailedStartup);
  }

  PersonalNoteSettings personal;
  personal.fast_save_path = ticked(Box::Check5) ? quick_save_ : std::u16string();
  personal.remember_text = YesNoOf(ticked(Box::Check9));
  personal.front = YesNoOf(ticked(Box::Check10));
  PracticalNoteSettings practical;
  practical.remember_size = YesNoOf(ticked(Box::Check6));
  practical.remember_location = YesNoOf(ticked(Box::Check7));
  practical.remember_text = YesNoOf(ticked(Box::Check8));
  practical.remember_alpha = YesNoOf(ticked(Box::Check11));
  practical.auto_move = YesNoOf(ticked(Box::Check12));
  if (!WritePersonalNoteSettings(services_.store, personal, {PersonalField::FastSavePath}))
    report.Failed(text::kFailedPersonal);
  if (!WritePracticalNoteSettings(services_.store, practical,
                                  {PracticalField::RememberSize, PracticalField::RememberLocation,
                                   PracticalField::RememberText}))
    report.Failed(text::kFailedPractical);
  if (!WritePersonalNoteSettings(services_.store, personal,
                                 {PersonalField::RememberText, PersonalField::Front}))
    report.Failed(text::kFailedPersonal);
  if (!WritePracticalNoteSettings(services_.store, practical,
                                  {PracticalField::RememberAlpha, PracticalField::AutoMove}))
    report.Failed(text::kFailedPractical);

  message_ = report.Message();
  saved_ = true;
  buttons().Show(button(Button::CBack));
  buttons().Hide(button(Button::CANCEL));
  view().PicturesChanged();
}

void GlobalSettings::ClearConfiguration() {
  if (!settings_view().ConfirmClear()) return;
  // The Run values and the user's skin picture stay: only the store goes.
  if (!services_.store.RemoveAllSettings()) {
    message_ = std::u16string(text::kClearFailed);
    view().PicturesChanged();
    return;
  }
  services_.host.BackToLauncher();
}

void GlobalSettings::RestorePage() {
  buttons().Show(button(Button::OK));
  buttons().Show(button(Button::Cleaner));
  buttons().Show(button(saved_ ? Button::CBack : Button::CANCEL));
  buttons().Show(button(Button::BK));
}

void GlobalSettings::OnAction(Id id, MouseButton) {
  if (id == button(Button::BK) || id == button(Button::CANCEL) || id == button(Button::CBack))
    return services_.host.BackToLauncher();
  if (id == button(Button::Cleaner)) return ClearConfiguration();
  if (id == button(Button::OK)) return Save();
  if (id == button(Button::browse)) return Browse();
}

void GlobalSettings::OnClose() { services_.host.BackToLauncher(); }

}  // namespace norvella::hub
