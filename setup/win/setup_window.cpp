/*
 * Implements the skinned window of one installer page. Create makes the page's controls with ids
 * counted from FirstControlId, registers all three setup timers and forwards their ticks and
 * control clicks to the handlers it was given. The progress window keeps the last ProgressState
 * and paints the bar and its percentage itself, while the finish page can paint a cover over its
 * invitation line. Messages the window does not answer go on to SkinnedWindow.
 */
#include "setup/win/setup_window.h"

#include "common/win/dpi.h"
#include "common/win/view_helpers.h"
#include "common/win/window_text.h"
#include "setup/controls.h"
#include "setup/texts.h"
#include "setup/win/control_ids.h"

namespace norvella::setup::win {

namespace {
constexpr int kPercentLabelId = 90;
// Shifted by one so that no timer id is 0: StartDelay gives 1, StepClock 2 and HideProgress 3.
constexpr UINT_PTR TimerId(SetupTimer timer) { return static_cast<UINT_PTR>(timer) + 1; }
constexpr int TimerInterval(SetupTimer timer) {
  switch (timer) {
    case SetupTimer::StartDelay:
      return kStartDelayMs;
    case SetupTimer::StepClock:
      return kStepMs;
    case SetupTimer::HideProgress:
      return kHideProgressMs;
  }
  // Reached only for a value outside the three listed.
  return 0;
}
void Fill(HDC dc, const TwipRect& rect, Colour colour) {
  const RECT r = norvella::win::ToPixelRect(rect);
  const norvella::win::UniqueBrush brush(::CreateSolidBrush(colour.bgr));
  ::FillRect(dc, &r, brush.get());
}
}  // namespace

SetupWindow::SetupWindow(Setup& setup, Page page) : page_(*this, setup, page) {}

bool SetupWindow::Create(std::span<const ControlRecord> controls, std::u16string_view background,
                         Handlers handlers) {
  handlers_ = std::move(handlers);
  if (!SkinnedWindow::Create(page_, texts::kCaption, background)) return false;
  norvella::win::ControlSet::Options options;
  options.first_id = FirstControlId(page_.page());
  if (!controls_.Create(hwnd(), controls, options)) return false;
  // Every window registers all three timers, and each one runs only once StartTimer starts it.
  for (const SetupTimer timer :
       {SetupTimer::StartDelay, SetupTimer::StepClock, SetupTimer::HideProgress}) {
    AddTimer(TimerId(timer), TimerInterval(timer), [this, timer] {
      // A window without a timer handler ignores its ticks.
      if (handlers_.timer) handlers_.timer(timer);
    });
  }
  if (page_.page() == Page::Progress) {
    // The percentage's label only holds its text, with no room of its own: this window draws it
    // over the bar, which its children would otherwise cut out.
    percent_label_.emplace();
    percent_label_->Create(hwnd(), kPercentLabelId, norvella::win::LabelWindow::Drawing::ByParent,
                           WS_VISIBLE);
    percent_font_ = norvella::win::CreatePointFont({.face = u"Arial", .points = 32, .bold = true});
    // Paints the default state at once, so the bar starts at kStartBar and the label at "4%".
    ShowProgress(progress_);
  }
  return true;
}

void SetupWindow::SetButtonPictures(PageButton which, std::u16string_view normal,
                                    std::u16string_view hot) {
  const auto id = page_.button(which);
  // A page without that button gets kNoButton, and the call does nothing.
  if (id != SkinnedChrome::kNoButton) layer().SetPictures(id, normal, hot);
}

void SetupWindow::ShowProgress(const ProgressState& state) {
  progress_ = state;
  controls_.SetText(ProgressControl::Headline, state.headline);
  controls_.SetText(ProgressControl::StepText, state.step_text);
  if (percent_label_) percent_label_->SetText(state.percent);
  if (state.failed) {
    // The close and cancel buttons back to their normal pictures.
    page_.RestoreStep();
  }
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void SetupWindow::CoverInvitation() {
  covered_ = true;
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void SetupWindow::StartTimer(SetupTimer timer) { StartWindowTimer(TimerId(timer)); }
void SetupWindow::StopTimer(SetupTimer timer) { StopWindowTimer(TimerId(timer)); }

void SetupWindow::PaintPage(HDC dc) const {
  if (covered_) Fill(dc, kInvitationCover, kBodyColour);
  if (page_.page() == Page::Wizard) {
    // The borderless folder box stands on a rule while the custom panel shows it.
    const HWND box = controls_[WizardControl::FolderBox];
    if (box && ::IsWindowVisible(box)) {
      // Lies 15 twips (one pixel at 96 dpi) below 4890 + 270, at 5175, is 6135 twips wide, and is
      // one such pixel high.
      const TwipRect rule{1920, 4890 + 270 + 15, 6135, 15};
      Fill(dc, rule, Colour::FromRgb(184, 198, 214));
    }
  }
  if (page_.page() != Page::Progress) return;
  TwipRect bar = kBarTrack;
  // The bar is clamped to the track, so a value past its width draws a full track.
  bar.width = std::min(progress_.bar, kBarTrack.width);
  Fill(dc, bar, progress_.failed ? kBarFailedColour : kBarColour);
  // White over the bar, and in the bar's colour where the digits run past its end onto the track.
  RECT r = norvella::win::ToPixelRect({kPercentPlace.x, kPercentPlace.y, 2400, kBarTrack.height});
  const RECT bar_px = norvella::win::ToPixelRect(bar);
  const HGDIOBJ old = ::SelectObject(dc, percent_font_.get());
  ::SetBkMode(dc, TRANSPARENT);
  // The percentage is drawn twice: first in the bar's colour with the bar clipped out, then in
  // white clipped to the bar. When the bar ends mid-number, the digits over the bar show white and
  // those beyond it show in the bar's colour.
  const int saved = ::SaveDC(dc);
  ::ExcludeClipRect(dc, bar_px.left, bar_px.top, bar_px.right, bar_px.bottom);
  ::SetTextColor(dc, (progress_.failed ? kBarFailedColour : kBarColour).bgr);
  norvella::win::DrawTextIn(dc, progress_.percent, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  ::RestoreDC(dc, saved);
  ::IntersectClipRect(dc, bar_px.left, bar_px.top, bar_px.right, bar_px.bottom);
  ::SetTextColor(dc, RGB(255, 255, 255));
  norvella::win::DrawTextIn(dc, progress_.percent, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  ::SelectClipRgn(dc, nullptr);
  ::SelectObject(dc, old);
}

LRESULT SetupWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Control colours are answered before anything else, and such a message goes no further.
  if (LRESULT result = 0; controls_.AnswerColours(message, wparam, lparam, &result)) return result;
  switch (message) {
    case WM_SETCURSOR:
      if (controls_.ShowsHand(reinterpret_cast<HWND>(wparam))) {
        // The suite's own hand, as over the pictures.
        static const HCURSOR hand = static_cast<HCURSOR>(
            ::LoadImageW(::GetModuleHandleW(nullptr), L"CUR_HAND", IMAGE_CURSOR, 0, 0, 0));
        ::SetCursor(hand ? hand : ::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_COMMAND: {
      const int code = HIWORD(wparam);
      // Static labels send STN_CLICKED, so clickable labels count as clicks just as buttons do.
      if (code != BN_CLICKED && code != STN_CLICKED) break;
      // An id that belongs to none of this window's controls falls through to SkinnedWindow.
      if (const auto index = controls_.IndexOfId(LOWORD(wparam))) {
        if (handlers_.control_clicked) handlers_.control_clicked(*index);
        return 0;
      }
      break;
    }
  }
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

}  // namespace norvella::setup::win
