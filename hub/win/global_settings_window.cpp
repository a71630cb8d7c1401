/*
 * Puts the global settings page on screen. The skinned window carries the page's button pictures,
 * and a control set adds the check boxes and the quick-save folder box as child controls. The page
 * model drives them through the view methods here. User input flows back as WM_COMMAND
 * notifications, which become calls on the page. Create must run first, because the controls exist
 * only after it, and it loads the page last so the loaded values land in live controls.
 */
#include "hub/win/global_settings_window.h"

#include <string>

#include "common/win/dpi.h"
#include "common/win/wide.h"
#include "hub/texts.h"
#include "hub/win/paint_text.h"

namespace norvella::hub::win {
namespace {

using namespace norvella::win;
using Button = GlobalSettings::Button;

constexpr Colour kHeadingColour = Colour::FromRgb(12, 137, 250);

}  // namespace

// The window is destroyed here in the body, before the members go, so the messages sent during
// destruction still find controls_ and page_ alive.
GlobalSettingsWindow::~GlobalSettingsWindow() {
  if (hwnd()) ::DestroyWindow(hwnd());
}

bool GlobalSettingsWindow::Create() {
  if (!SkinnedWindow::Create(page_, text::kGlobalCaption, u"global")) return false;
  layer().SetPictures(page_.button(Button::BK), u"BK", u"BK2");
  layer().SetPictures(page_.button(Button::Cleaner), u"Cleaner", u"CCleaner");
  layer().SetPictures(page_.button(Button::OK), u"OK", u"OK2");
  layer().SetPictures(page_.button(Button::CANCEL), u"CANCEL", u"CANCEL2");
  layer().SetPictures(page_.button(Button::CBack), u"CBack", u"CBack2");
  layer().SetPictures(page_.button(Button::browse), u"browse");

  if (!controls_.Create(hwnd(), GlobalSettingsControls(),
                        {.first_id = kFirstBoxId, .wait_for_hidden_panels = false, .made = {}}))
    return false;
  page_.Load();
  return true;
}

void GlobalSettingsWindow::SetBox(Box box, bool ticked) { controls_.SetChecked(box, ticked); }

void GlobalSettingsWindow::SetQuickSaveFolder(std::u16string_view text, bool enabled) {
  const ControlIndex box = ControlIndex::At(kQuickSaveBox);
  controls_.SetText(box, text);
  controls_.SetEnabled(box, enabled);
}

void GlobalSettingsWindow::FocusQuickSaveFolder() {
  const HWND box = controls_[ControlIndex::At(kQuickSaveBox)];
  ::SetFocus(box);
  // Setting both ends of the selection to the text length leaves the caret after the last
  // character with nothing selected; for example, 12 characters give 12..12.
  const auto length = static_cast<WPARAM>(::GetWindowTextLengthW(box));
  ::SendMessageW(box, EM_SETSEL, length, static_cast<LPARAM>(length));
}

bool GlobalSettingsWindow::TakeKey(MSG& msg) {
  if (!hwnd() || !::IsWindowVisible(hwnd())) return false;
  // Only keys meant for this window or one of its children are taken; any other message stays with
  // its own window.
  if (msg.hwnd != hwnd() && !::IsChild(hwnd(), msg.hwnd)) return false;
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
    page_.Close();
    return true;
  }
  // Everything else goes to IsDialogMessageW for dialog-style keyboard handling such as Tab moves.
  // A true result tells the caller the message was consumed.
  return ::IsDialogMessageW(hwnd(), &msg) != FALSE;
}

bool GlobalSettingsWindow::ConfirmClear() {
  // Only OK counts as consent; Cancel or closing the box gives false.
  return ::MessageBoxW(hwnd(), ToWide(text::kClearQuestion).c_str(),
                       ToWide(text::kClearTitle).c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

LRESULT GlobalSettingsWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // When the control set claims the message, its answer is returned without the page or the base
  // window seeing the message.
  if (LRESULT result = 0; controls_.AnswerColours(message, wparam, lparam, &result)) return result;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      // A check-box id maps back to its Box by offset; for example, id 102 is box 2. The ticked
      // state is read from the control rather than toggled here.
      if (id >= kFirstBoxId && id < kFirstBoxId + kBoxes && code == BN_CLICKED) {
        const auto box = static_cast<Box>(id - kFirstBoxId);
        page_.SetTicked(box, controls_.Checked(box));
        return 0;
      }
      // The model sets the text itself; only what the user types reaches it from here.
      if (id == kQuickSaveBoxId && code == EN_CHANGE && !controls_.Writing()) {
        page_.EditQuickSaveFolder(controls_.Text(ControlIndex::At(kQuickSaveBox)));
        return 0;
      }
      break;
    }
  }
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

void GlobalSettingsWindow::PaintPage(HDC dc) const {
  const LabelFont heading{};
  PaintLabel(dc, text::kGlobalHeading, {2400, 840}, heading, kHeadingColour);
  PaintLabel(dc, text::kPersonalHeading, {2400, 2520}, heading, kHeadingColour);
  PaintLabel(dc, text::kPracticalHeading, {2400, 4440}, heading, kHeadingColour);
  // A rule under the borderless folder box, so that it reads as a place to type.
  RECT rule = ToPixelRect(controls_.Record(ControlIndex::At(kQuickSaveBox)).rect);
  // The rule is one pixel tall and leaves a one-pixel gap. For a box bottom of 200 it fills row
  // 201 only, because FillRect excludes the bottom edge.
  rule.top = rule.bottom + 1;
  rule.bottom = rule.top + 1;
  UniqueBrush line(::CreateSolidBrush(RGB(201, 211, 224)));
  ::FillRect(dc, &rule, line.get());
  // The message sits under the last box, on the white page (the column at its designed left
  // would swallow blue text).
  PaintLabel(dc, page_.message(), {2400, 5940}, heading, kHeadingColour, 5700);
}

}  // namespace norvella::hub::win
