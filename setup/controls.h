#pragma once
// The standard controls of the installer's four windows, as tables: the labels, check boxes and
// text boxes that hold their text. The pictures (buttons, the folder button, the link over the
// logo) are the pages' own, in setup/pages.h.
#include <array>

#include "common/colour.h"
#include "common/control_table.h"
#include "setup/texts.h"

namespace norvella::setup {

// The white of the windows' body, under the labels and check boxes.
inline constexpr Colour kBodyColour = Colour::FromRgb(255, 255, 255);
// The band at the foot of the windows, under the logo and the first page's message.
inline constexpr Colour kFootColour = Colour::FromRgb(36, 104, 178);
inline constexpr Colour kTextColour = Colour::FromRgb(51, 51, 51);
inline constexpr Colour kLinkColour = Colour::FromRgb(30, 110, 200);
// The progress bar: blue while the install runs, red (192) after a failure.
inline constexpr Colour kBarColour = Colour::FromRgb(51, 148, 216);
inline constexpr Colour kBarFailedColour = Colour::FromRgb(192, 0, 0);

// --- the first page ------------------------------------------------------------------------
// Design names: Check2, Label2, Label3, Check1, Label1, Label4, Text1, Check3, Label5, Check5,
// Label7, Check4, Label6, info.
enum class WizardControl {
  Window = -1,
  AcceptBox,
  AcceptLabel,
  LicenceLink,
  CustomBox,
  CustomLabel,
  FolderCaption,
  FolderBox,
  DesktopBox,
  DesktopLabel,
  QuickLaunchBox,
  QuickLaunchLabel,
  StartMenuBox,
  StartMenuLabel,
  Message,
};

// The rows name only what differs from a record's defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace detail {
using enum ControlKind;
using enum ControlStyle;
inline constexpr ControlFont kBoldFont{.bold = true};
inline constexpr ControlFont kLinkFont{.underline = true};
inline constexpr ControlFont kMessageFont{.points = 12, .bold = true};
inline constexpr ControlFont kHeadlineFont{.points = 12};
}  // namespace detail

inline constexpr std::array<ControlRecord, 14> kWizardControls = [] {
  using namespace detail;
  using C = WizardControl;
  const Colour w = kBodyColour;
  return std::array<ControlRecord, 14>{{
      {.id = C::AcceptBox,
       .kind = CheckBox,
       .rect = {960, 4230, 225, 225},
       .background = w,
       .style = Checked},
      {.id = C::AcceptLabel,
       .kind = Label,
       .rect = {1200, 4200, 1320, 300},
       .caption = texts::kAccept,
       .colour = kTextColour,
       .background = w,
       .style = Hand},
      {.id = C::LicenceLink,
       .kind = Label,
       .rect = {2520, 4200, 1560, 300},
       .caption = texts::kLicence,
       .font = kLinkFont,
       .colour = kLinkColour,
       .background = w,
       .style = Hand},
      {.id = C::CustomBox, .kind = CheckBox, .rect = {8040, 4360, 225, 225}, .background = w},
      {.id = C::CustomLabel,
       .kind = Label,
       .rect = {8280, 4305, 1320, 300},
       .caption = texts::kCustomClosed,
       .font = kBoldFont,
       .colour = kTextColour,
       .background = w,
       .style = Hand},
      {.id = C::FolderCaption,
       .kind = Label,
       .rect = {1080, 4845, 840, 300},
       .caption = texts::kInstallTo,
       .colour = kTextColour,
       .background = w,
       .style = Hidden},
      {.id = C::FolderBox,
       .kind = TextBox,
       .rect = {1920, 4890, 6135, 270},
       .caption = texts::kDefaultFolderText,
       .style = Hidden | Borderless,
       .max_length = 259},
      {.id = C::DesktopBox,
       .kind = CheckBox,
       .rect = {3720, 5420, 225, 225},
       .background = w,
       .style = Hidden | Checked},
      {.id = C::DesktopLabel,
       .kind = Label,
       .rect = {3960, 5400, 1740, 300},
       .caption = texts::kDesktopOption,
       .colour = kTextColour,
       .background = w,
       .style = Hidden | Hand},
      {.id = C::QuickLaunchBox,
       .kind = CheckBox,
       .rect = {5760, 5420, 225, 225},
       .background = w,
       .style = Hidden | Checked},
      {.id = C::QuickLaunchLabel,
       .kind = Label,
       .rect = {6000, 5400, 1500, 300},
       .caption = texts::kQuickLaunchOption,
       .colour = kTextColour,
       .background = w,
       .style = Hidden | Hand},
      {.id = C::StartMenuBox,
       .kind = CheckBox,
       .rect = {7560, 5420, 225, 225},
       .background = w,
       .style = Hidden | Checked},
      {.id = C::StartMenuLabel,
       .kind = Label,
       .rect = {7800, 5400, 1740, 300},
       .caption = texts::kStartMenuOption,
       .colour = kTextColour,
       .background = w,
       .style = Hidden | Hand},
      {.id = C::Message,
       .kind = Label,
       .rect = {5280, 6000, 4800, 420},
       .font = kMessageFont,
       .colour = Colour::FromRgb(255, 255, 255),
       .background = kFootColour,
       .style = Hidden},
  }};
}();
static_assert(IsWellFormed(kWizardControls));

// --- the progress window -------------------------------------------------------------------
// Design names: Label3, Label2. The percentage (Label1) is drawn over the bar by the window.
enum class ProgressControl { Window = -1, Headline, StepText };
inline constexpr std::array<ControlRecord, 2> kProgressControls = [] {
  using namespace detail;
  using C = ProgressControl;
  return std::array<ControlRecord, 2>{{
      {.id = C::Headline,
       .kind = Label,
       .rect = {1080, 1560, 8055, 420},
       .caption = texts::kInstalling,
       .font = kHeadlineFont,
       .colour = kTextColour,
       .background = kBodyColour},
      {.id = C::StepText,
       .kind = Label,
       .rect = {1080, 3960, 8040, 660},
       .caption = texts::kPreparing,
       .colour = kTextColour,
       .background = kBodyColour,
       .style = Wrap},
  }};
}();
static_assert(IsWellFormed(kProgressControls));
inline constexpr TwipRect kBarTrack{1080, 2640, 8055, 735};
inline constexpr TwipPoint kPercentPlace{1320, 2640};

// --- the uninstall confirmation ------------------------------------------------------------
// Design names: Label3, Text1, Label1.
enum class ConfirmControl { Window = -1, Question, FolderBox, Advice };
inline constexpr std::array<ControlRecord, 3> kConfirmControls = [] {
  using namespace detail;
  using C = ConfirmControl;
  return std::array<ControlRecord, 3>{{
      {.id = C::Question,
       .kind = Label,
       .rect = {1080, 1440, 8055, 1300},
       .font = kHeadlineFont,
       .colour = kTextColour,
       .background = kBodyColour,
       .style = Wrap},
      {.id = C::FolderBox,
       .kind = TextBox,
       .rect = {1080, 2760, 7695, 280},
       .caption = texts::kDefaultFolderText,
       .style = Borderless | Disabled},
      {.id = C::Advice,
       .kind = Label,
       .rect = {5640, 4440, 3900, 300},
       .caption = texts::kCloseNotesFirst,
       .font = kBoldFont,
       .colour = kTextColour,
       .background = kBodyColour},
  }};
}();
static_assert(IsWellFormed(kConfirmControls));

// --- the finish page -----------------------------------------------------------------------
// Design names: Check1, Label1; the kept folder's line is this program's own.
enum class FinishControl { Window = -1, RunBox, RunLabel, KeptFolder };
inline constexpr std::array<ControlRecord, 3> kFinishControls = [] {
  using namespace detail;
  using C = FinishControl;
  return std::array<ControlRecord, 3>{{
      {.id = C::RunBox,
       .kind = CheckBox,
       .rect = {7920, 5100, 225, 225},
       .background = kBodyColour,
       .style = Checked},
      {.id = C::RunLabel,
       .kind = Label,
       .rect = {8160, 5040, 1500, 300},
       .caption = texts::kRunNow,
       .font = kBoldFont,
       .colour = kTextColour,
       .background = kBodyColour,
       .style = Hand},
      {.id = C::KeptFolder,
       .kind = Label,
       .rect = {1080, 4440, 6600, 900},
       .colour = kTextColour,
       .background = kBodyColour,
       .style = Hidden | Wrap},
  }};
}();
static_assert(IsWellFormed(kFinishControls));
// The white cover over the background's invitation line, after an uninstall (Shape1).
inline constexpr TwipRect kInvitationCover{4080, 3840, 2295, 495};

#pragma GCC diagnostic pop

}  // namespace norvella::setup
