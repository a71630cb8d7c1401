/*
 * Implements the text tool's window model: it reacts to the window's events and drives the
 * ToolView and the injected Services in response. Start reads the settings file into the font,
 * colour, maximise flag and size, and puts every list in its first state. It then records the
 * layout memory that each OnResize pass scales the controls by, and shows the window. Run reads
 * the visible panel's fields into a request, passes it to the matching operation, and Apply writes
 * back the resulting text, undo snapshot and status texts. One undo text and one redo text are
 * kept, gated by flags that SetUndoRedo keeps in step with the menu, while havesave_ decides
 * whether Exit must ask first.
 */
#include "text_tool/tool.h"

#include <algorithm>
#include <cmath>

#include "common/clipboard.h"
#include "common/file_system.h"
#include "common/narrow_codec.h"
#include "common/save_dialog.h"
#include "common/screen.h"
#include "common/settings_values.h"
#include "common/shell.h"
#include "common/user_text_file.h"
#include "common/web_addresses.h"
#include "text_tool/texts.h"

namespace norvella::text_tool {
namespace {

// Upper bound for the font size line in ApplySettings; a larger value, like zero or a negative
// one, stops the reading there.
constexpr int kMaxFontPoints = 1638;

// Passes the digits 0 to 9 and character code 8 (backspace in ASCII), so the number boxes can
// still be erased.
bool IsDigitKey(char16_t code) { return (code >= u'0' && code <= u'9') || code == 8; }

// A number converted to the nearest value of a range, halves to even; nothing when out of it.
std::optional<long long> NearestInRange(double value, long long low, long long high) {
  // std::nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
  // gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  // Written as a negated in-range test so that a NaN, for which both comparisons are false, is
  // rejected as well.
  if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
    return std::nullopt;
  return static_cast<long long>(rounded);
}

// A colour the editor can take: 0x00BBGGRR, or one of the system's colours.
bool IsApplicableColour(long long value) {
  // Non-negative values are plain colours up to 0xFFFFFF: 0x0000FF passes, 0x1000000 fails.
  if (value >= 0) return value <= 0xFFFFFF;
  // A negative value is judged by its low 32 bits: -2147483640 gives 0x80000008, high part
  // 0x80000000 and low byte 8, so it passes; -1 gives 0xFFFFFFFF and fails.
  const auto bits = static_cast<std::uint32_t>(value);
  return (bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFFu) <= 30;
}

bool EndsWith(std::u16string_view text, std::u16string_view end) {
  // The size check keeps text.size() - end.size() from wrapping round, which would make substr
  // throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Maps a kind option to the panel it shows; DeleteChoice and any other control fall through to
// DeletePanel.
Ctl PanelOf(Ctl option) {
  switch (option) {
    case Ctl::ConvertChoice:
      return Ctl::ConvertPanel;
    case Ctl::GenerateChoice:
      return Ctl::GeneratePanel;
    case Ctl::InsertChoice:
      return Ctl::InsertPanel;
    case Ctl::ArrangeChoice:
      return Ctl::ArrangePanel;
    case Ctl::CompressChoice:
      return Ctl::CompressPanel;
    case Ctl::SpecialChoice:
      return Ctl::SpecialPanel;
    default:
      return Ctl::DeletePanel;
  }
}

// The option buttons that SelectKind keeps exactly one of checked, in the order of the kinds.
constexpr Ctl kKindOptions[] = {Ctl::DeleteChoice, Ctl::ConvertChoice, Ctl::GenerateChoice,
                                Ctl::InsertChoice, Ctl::ArrangeChoice, Ctl::CompressChoice,
                                Ctl::SpecialChoice};

}  // namespace

// rects_ gets one slot per control, indexed by the control's number, filled from the design
// layout; OnResize later edits these rectangles in place and Place pushes them to the view.
TextTool::TextTool(ToolView& view, Services services)
    : view_(view), services_(std::move(services)), rects_(static_cast<size_t>(kControlCount)) {
  for (const ControlRecord& spec : DesignControls())
    rects_[static_cast<size_t>(spec.id.value())] = spec.rect;
}

// "Scrivlet.ini" lives beside the program. A user who cannot write there (a standard user of a
// program under Program Files) keeps it in the suite's folder of their application data instead.
bool TextTool::SettingsBesideProgram() const {
  // Without a user data folder there is nowhere else to go, so the program's folder is used even
  // when it cannot be written.
  return services_.user_data_folder.empty() || services_.files.CanWriteIn(services_.program_folder);
}

std::u16string TextTool::SettingsPath(bool beside_program) const {
  const std::u16string& folder =
      beside_program ? services_.program_folder : services_.user_data_folder;
  return folder + u"\\" + std::u16string(text::kSettingsFile);
}

std::optional<std::string> TextTool::ReadSettingsFile() const {
  // Whether the program's folder can be written matters only when the user has a file of their
  // own; without one, the start tries nothing beyond reading.
  if (!services_.user_data_folder.empty()) {
    // When the own file is read but the program's folder is writable, it is discarded and the file
    // beside the program is read instead.
    if (auto own = services_.files.ReadFile(SettingsPath(false)); own && !SettingsBesideProgram())
      return own;
  }
  // Also the fallback when the own file cannot be read; an empty result here leaves Start with its
  // defaults.
  return services_.files.ReadFile(SettingsPath(true));
}

void TextTool::Start() {
  // Taken before the settings change the window, so the layout memory below is measured against
  // the design size.
  const TwipRect design = view_.Bounds();
  // The settings file, line by line, as far as its lines can be applied.
  double width = 0;
  double height = 0;
  // A missing file, or text that cannot be split into lines, leaves the font, colour and size at
  // their defaults, which are still applied below.
  if (const auto bytes = ReadSettingsFile()) {
    if (const auto lines = SplitSettingsLines(DecodeUserText(*bytes, services_.codec)))
      ApplySettings(*lines, width, height);
  }
  // Applied in every case, so the editor shows the default font and colour when no settings were
  // read.
  view_.SetEditorFont(font_);
  view_.SetEditorColour(fore_color_);
  // A size of 0, or one no window can take, keeps the current one.
  const TwipRect now = view_.Bounds();
  // Any value below 1, including a negative one, keeps the current width.
  const int apply_width = width >= 1 ? RoundHalfEven(width) : now.width;
  const int apply_height = height >= 1 ? RoundHalfEven(height) : now.height;
  // Every list on its first entry, each with its selection handler, which sets up its panel.
  for (Ctl list : {Ctl::DeleteType, Ctl::DeleteDirection, Ctl::ConvertType, Ctl::GeneratePosition,
                   Ctl::GenerateRule}) {
    // The handler is called directly after each index is set, so the dependent controls
    // (read-only, enabled, hints, the rule fields) take the state of the first entry.
    view_.SetComboIndex(list, 0);
    OnComboSelected(list);
  }
  // Start-up counts as saved, so Exit does not ask before anything has been typed.
  havesave_ = true;
  // The layout memory, from the design layout at the design width; the message field's share is
  // taken of the width the window is about to get.
  const double wd = design.width;
  // Each ratio is a share of the design width that OnResize multiplies by the current width: a
  // 3000-wide LastAction in a 12000-wide design gives 0.25, hence 4000 at a width of 16000.
  layout_.width_ratios[0] = Spec(Ctl::LastAction).rect.width / wd;
  layout_.width_ratios[1] = Spec(Ctl::CharCount).rect.width / wd;
  // Divided by the width about to be applied rather than the design width, so at that width the
  // field keeps its design width.
  layout_.width_ratios[2] = Spec(Ctl::MessageField).rect.width / static_cast<double>(apply_width);
  // Distances in twips from the right edge that OnResize keeps constant: a TeamLink left of 10000
  // in a 12000 design gives 2000, placing it at 14000 in a 16000-wide window.
  layout_.gap_team_link = design.width - Spec(Ctl::TeamLink).rect.left;
  layout_.gap_selector = design.width - Spec(Ctl::KindSelector).rect.left;
  // The width, then the height, and a layout pass also when neither changed.
  view_.SetOuterSize({apply_width, view_.Bounds().height});
  view_.SetOuterSize({apply_width, apply_height});
  OnResize();

  const TwipSize size{apply_width, apply_height};
  // Centred on the primary screen using the size just applied, not the bounds the window now
  // reports.
  view_.Show(CentredOn(services_.screen.PrimarySize(), size));
  // The timer starts only after the window and its controls are placed.
  view_.StartTimer();
}

void TextTool::ApplySettings(const SettingsLines& lines, double& width, double& height) {
  // The line's index picks the setting: 0 face, 1 points, 2 to 4 bold, italic and underline, 5
  // colour, 6 maximise, 7 width, 8 height.
  for (int i = 0; i < kSettingsLines; ++i) {
    const std::u16string& line = lines[static_cast<size_t>(i)];
    // An empty line is skipped and leaves its setting as it was, without ending the reading.
    if (line.empty()) continue;
    const std::u16string value = LineValue(line);
    // The font size and the colour are numbers as a whole, and one that is not stops the reading
    // here; the other lines take the number their value starts with.
    switch (i) {
      case 0:
        // An empty value keeps the current face.
        if (!value.empty()) font_.face = value;
        break;
      case 1: {
        const auto points = WholeNumber(value);
        // 12 is taken; 0, -3 or anything above kMaxFontPoints ends the reading, so no later line
        // is applied.
        if (!points || *points <= 0 || *points > kMaxFontPoints) return;
        font_.points = *points;
        break;
      }
      case 2:
        font_.bold = IsNotZero(value);
        break;
      case 3:
        font_.italic = IsNotZero(value);
        break;
      case 4:
        font_.underline = IsNotZero(value);
        break;
      case 5: {
        const auto number = WholeNumber(value);
        if (!number) return;
        // The number must round into the 32-bit signed range and then pass IsApplicableColour;
        // 3000000000 fails the first test and ends the reading.
        const auto colour = NearestInRange(*number, INT32_MIN, INT32_MAX);
        if (!colour || !IsApplicableColour(*colour)) return;
        fore_color_ = static_cast<OleColour>(*colour);
        break;
      }
      case 6:
        // Tested on the whole line rather than on its value, so any line ending in Open maximises,
        // whatever comes before it.
        if (EndsWith(line, u"Open")) {
          view_.Maximise();
          // Recorded so that SaveSettings writes it back and the menu shows it.
          auto_max_ = true;
          view_.SetMenuChecked(Command::AutoMax, true);
        }
        break;
      case 7:
        // Not bounded here; Start ignores any width below 1.
        width = NumberValue(value);
        break;
      case 8: {
        // The height must round into the 16-bit signed range or the reading stops: 40000 stops it,
        // 7200.4 gives 7200.
        const auto h = NearestInRange(NumberValue(value), -32768, 32767);
        if (!h) return;
        height = static_cast<double>(*h);
        break;
      }
    }
  }
}

void TextTool::SaveSettings() {
  StoredSettings s;
  s.face = font_.face;
  s.points = font_.points;
  s.bold = font_.bold;
  s.italic = font_.italic;
  s.underline = font_.underline;
  s.fore_color = fore_color_;
  s.auto_max = auto_max_;
  // A maximised window writes kMaximisedSavedSize instead of its current bounds.
  if (view_.State() == WindowState::Maximised) {
    s.width = kMaximisedSavedSize.width;
    s.height = kMaximisedSavedSize.height;
  } else {
    const TwipRect b = view_.Bounds();
    s.width = b.width;
    s.height = b.height;
  }
  // The same test ReadSettingsFile makes, so the file is written where the next start reads first.
  const bool beside_program = SettingsBesideProgram();
  // The user folder is created on demand; when that fails nothing is written and no message is
  // shown.
  if (!beside_program && !services_.files.MakeFolders(services_.user_data_folder)) return;
  WriteUserTextFile(services_.files, services_.codec, SettingsPath(beside_program),
                    FormatSettings(s));
}

// Pushes the stored rectangle to the view; callers edit rects_ first and then call this.
void TextTool::Place(Ctl id) { view_.PlaceControl(id, rects_[static_cast<size_t>(id)]); }

void TextTool::OnResize() {
  // While minimised nothing is moved; rects_ keep their last values until the next pass.
  if (view_.State() == WindowState::Minimised) return;
  const TwipRect bounds = view_.Bounds();
  const double w = bounds.width;
  const int h = bounds.height;
  // Returns a reference into rects_, so each assignment changes the stored rectangle that Place
  // then applies.
  const auto r = [this](Ctl id) -> TwipRect& { return rects_[static_cast<size_t>(id)]; };

  // A width of 16000 with a ratio of 0.25 gives 4000.
  r(Ctl::LastAction).width = RoundHalfEven(w * layout_.width_ratios[0]);
  Place(Ctl::LastAction);
  r(Ctl::CharCount).width = RoundHalfEven(w * layout_.width_ratios[1]);
  Place(Ctl::CharCount);
  r(Ctl::MessageField).width = RoundHalfEven(w * layout_.width_ratios[2]);
  Place(Ctl::MessageField);
  // Right-anchored: the left edge moves with the window so that the gap recorded in Start stays
  // the same.
  r(Ctl::TeamLink).left = bounds.width - layout_.gap_team_link;
  Place(Ctl::TeamLink);
  r(Ctl::KindSelector).left = bounds.width - layout_.gap_selector;
  Place(Ctl::KindSelector);
  // UsageHint shares KindSelector's left, so it has to follow the selector's update.
  r(Ctl::UsageHint).left = r(Ctl::KindSelector).left;
  Place(Ctl::UsageHint);
  for (Ctl panel : kPanels) {
    // Every panel sits 100 twips right of the selector's right edge: a selector at 11000, 2000
    // wide, puts the panels at 13100.
    r(panel).left = r(Ctl::KindSelector).left + r(Ctl::KindSelector).width + 100;
    Place(panel);
  }
  r(Ctl::RunButton).left = r(Ctl::KindSelector).left + 180;
  Place(Ctl::RunButton);
  // A size below zero cannot be applied (the window is smaller than its minimum for a moment):
  // the pass ends there and the later controls keep their places.
  const int text_width = r(Ctl::KindSelector).left - 190;
  if (text_width < 0) return;
  // The editor fills the space left of the selector less 190 twips: a selector at 11000 gives an
  // editor 10810 wide.
  r(Ctl::Editor).width = text_width;
  Place(Ctl::Editor);
  // CharCount follows LastAction and MessageField follows both, so these lines use the widths set
  // at the top of the pass.
  r(Ctl::CharCount).left = r(Ctl::LastAction).width;
  Place(Ctl::CharCount);
  r(Ctl::MessageField).left = r(Ctl::LastAction).width + r(Ctl::CharCount).width;
  Place(Ctl::MessageField);
  // The bottom row sits 1130 twips above the bottom edge: a height of 9000 puts it at 7870.
  r(Ctl::LastAction).top = h - 1130;
  Place(Ctl::LastAction);
  // RunButton sits 2200 twips above the bottom edge.
  r(Ctl::RunButton).top = h - 2200;
  Place(Ctl::RunButton);
  for (Ctl id : {Ctl::CharCount, Ctl::MessageField, Ctl::TeamLink}) {
    r(id).top = r(Ctl::LastAction).top;
    Place(id);
  }
  // Each later step has its own size check and the first failing one ends the pass, so a short
  // window can resize the editor while the selector and panels keep their heights.
  if (h - 1150 < 0) return;
  r(Ctl::Editor).height = h - 1150;
  Place(Ctl::Editor);
  // The margin's height tracks the editor's.
  r(Ctl::EditorMargin).height = r(Ctl::Editor).height;
  Place(Ctl::EditorMargin);
  if (h - 3100 < 0) return;
  r(Ctl::KindSelector).height = h - 3100;
  Place(Ctl::KindSelector);
  // The panel height must also fit a 16-bit signed value: a height of 40000 gives 38000 and ends
  // the pass.
  if (h - 2000 < 0 || h - 2000 > 32767) return;
  for (Ctl panel : kPanels) {
    r(panel).height = h - 2000;
    Place(panel);
  }
}

void TextTool::OnTimer() {
  // The team link's colour steps round its ring; a colour outside it stays.
  const auto at = std::find(std::begin(kTeamLinkColours), std::end(kTeamLinkColours), link_colour_);
  if (at != std::end(kTeamLinkColours)) {
    link_colour_ =
        std::next(at) == std::end(kTeamLinkColours) ? kTeamLinkColours[0] : *std::next(at);
    view_.SetControlColour(Ctl::TeamLink, link_colour_);
  }
  // The minimum size, in the normal state only.
  if (view_.State() == WindowState::Normal) {
    const TwipRect b = view_.Bounds();
    // Each dimension is raised to its minimum on its own, so only the one that is too small
    // changes.
    if (b.width < kMinimumOuterSize.width || b.height < kMinimumOuterSize.height)
      view_.SetOuterSize({std::max(b.width, kMinimumOuterSize.width),
                          std::max(b.height, kMinimumOuterSize.height)});
  }
  // The character count; written only when it changed, since every write repaints the label.
  const std::u16string count = std::u16string(text::kCountPrefix) +
                               FormatInteger(static_cast<std::int64_t>(view_.EditorLength()));
  if (view_.ControlText(Ctl::CharCount) != count) view_.SetControlText(Ctl::CharCount, count);
}

bool TextTool::OnCut(std::u16string_view selection) {
  // The cut goes ahead only once the clipboard holds the text.
  if (services_.clipboard.SetText(selection)) return true;
  SetMessage(text::kCutFailed);
  return false;
}

void TextTool::SetMessage(std::u16string_view text) {
  view_.SetControlText(Ctl::MessageField, text);
}
void TextTool::SetLastAction(std::u16string_view text) {
  view_.SetControlText(Ctl::LastAction, text);
}

void TextTool::SetUndoRedo(bool undo, bool redo) {
  // Undo and Redo check these flags; the menu items only mirror them.
  undo_enabled_ = undo;
  redo_enabled_ = redo;
  view_.SetMenuEnabled(Command::Undo, undo);
  view_.SetMenuEnabled(Command::Redo, redo);
}

void TextTool::MarkEdited() {
  // Any edit clears the saved mark and leaves undo available and redo not.
  havesave_ = false;
  SetUndoRedo(true, false);
}

void TextTool::Apply(const Outcome& outcome) {
  // When given, the snapshot becomes the text Undo returns to; an outcome holding only status
  // texts leaves the editor and the undo state as they were.
  if (outcome.snapshot) undo_text_ = *outcome.snapshot;
  if (outcome.text) {
    view_.SetEditorText(*outcome.text);
    // Follows every new text, so an operation's result always disables redo.
    MarkEdited();
  }
  if (outcome.lastact) SetLastAction(*outcome.lastact);
  if (outcome.itip) SetMessage(*outcome.itip);
}

void TextTool::OnCommand(Command command) {
  switch (command) {
    case Command::Clean:
      Clean();
      break;
    case Command::SelectAll:
      view_.SelectWholeEditor();
      break;
    case Command::Save:
      Save();
      break;
    case Command::Exit:
      Exit();
      break;
    case Command::Run:
      Run();
      break;
    case Command::Undo:
      Undo();
      break;
    case Command::Redo:
      Redo();
      break;
    case Command::AutoMax:
      ToggleAutoMax();
      break;
    case Command::Font:
      SetMessage(text::kChooseFont);
      ChooseFont();
      // Written even when the font dialog was cancelled, since ChooseFont reports nothing back.
      SaveSettings();
      SetLastAction(text::kLastFont);
      SetMessage(text::kFontSaved);
      break;
    case Command::Help:
      Open(web::kScrivletHelpPath);
      break;
    case Command::Web:
      Open(web::kTeamPath);
      break;
    case Command::Kelmora:
      Open(web::kHomePath);
      break;
    case Command::About:
      view_.ShowInformation(text::kAboutTitle, text::kAboutText);
      break;
  }
}

void TextTool::Open(std::u16string_view path) {
  services_.shell.OpenAddress(web::MakerPage(path), services_.program_folder);
}

void TextTool::Run() {
  // Read once, so the operation chosen below gets the text as it was when Run began.
  const std::u16string editor = view_.EditorText();
  const auto text = [this](Ctl id) { return view_.ControlText(id); };
  switch (visible_panel_) {
    case Ctl::DeletePanel: {
      const std::u16string count = text(Ctl::DeleteCount), target = text(Ctl::DeleteText);
      DeleteRequest r;
      // The combo indexes are cast straight to the enums, so each list's entry order must match
      // its enum's order.
      r.type = static_cast<DeleteType>(view_.ComboIndex(Ctl::DeleteType));
      r.direction = static_cast<DeleteDirection>(view_.ComboIndex(Ctl::DeleteDirection));
      r.count = count;
      r.text = target;
      Apply(DeleteChars(r, editor, services_.codec));
      break;
    }
    case Ctl::ConvertPanel: {
      const std::u16string from = text(Ctl::ConvertFrom), to = text(Ctl::ConvertTo);
      ConvertRequest r;
      r.type = static_cast<ConvertType>(view_.ComboIndex(Ctl::ConvertType));
      r.from = from;
      r.to = to;
      // The box's state goes with the request; ConvertTo's text is read even when the box has
      // disabled it.
      r.line_break = view_.Checked(Ctl::ConvertToLineBreak);
      Apply(ConvertChars(r, editor));
      break;
    }
    case Ctl::GeneratePanel: {
      const std::u16string t3 = text(Ctl::GenerateSingle), t4 = text(Ctl::GenerateSingleCount),
                           t5 = text(Ctl::GenerateRepeat), t6 = text(Ctl::GenerateRepeatCount),
                           t13 = text(Ctl::GenerateFirst), t14 = text(Ctl::GenerateRuleCount),
                           t15 = text(Ctl::GenerateStep);
      GenerateRequest r;
      r.position = static_cast<GeneratePosition>(view_.ComboIndex(Ctl::GeneratePosition));
      r.break_each = view_.Checked(Ctl::GenerateBreakEach);
      r.single = t3;
      r.single_count = t4;
      r.repeat = t5;
      r.repeat_count = t6;
      r.first = t13;
      r.rule_count = t14;
      r.rule = static_cast<GenerateRule>(view_.ComboIndex(Ctl::GenerateRule));
      r.step = t15;
      Apply(GenerateChars(r, editor));
      break;
    }
    case Ctl::ArrangePanel: {
      const std::u16string count = text(Ctl::ArrangeCount), input = text(Ctl::ArrangeInput);
      Apply(ArrangeChars({count, input}, editor, services_.random));
      break;
    }
    case Ctl::CompressPanel: {
      const std::u16string digits = text(Ctl::CompressInput), compressed = text(Ctl::ExpandInput);
      Apply(CompressOrExpand({digits, compressed}, editor, services_.codec));
      break;
    }
    case Ctl::SpecialPanel: {
      const std::u16string count = text(Ctl::SerialCount);
      SpecialRequest r;
      r.join = view_.Checked(Ctl::JoinLines);
      // When neither format box is checked the format is None, whatever the state of SerialNone
      // itself.
      r.format = view_.Checked(Ctl::SerialFiveByFive)   ? SerialFormat::FiveByFive
                 : view_.Checked(Ctl::SerialFiveByFour) ? SerialFormat::FiveByFour
                                                        : SerialFormat::None;
      r.count = count;
      Apply(SpecialOperation(r, editor, services_.random, services_.guids));
      break;
    }
    case Ctl::InsertPanel: {
      const std::u16string count = text(Ctl::InsertCount), input = text(Ctl::InsertInput),
                           insertion = text(Ctl::InsertText);
      InsertRequest r;
      r.count = count;
      r.input = input;
      r.insertion = insertion;
      r.line_break = view_.Checked(Ctl::InsertLineBreak);
      Apply(InsertChars(r, editor));
      break;
    }
    default:
      break;
  }
}

void TextTool::Undo() {
  // A single step only: Undo clears its own flag, so a second Undo does nothing until Redo or a
  // new edit.
  if (!undo_enabled_) return;
  // The current text becomes the redo text before the snapshot replaces it.
  redo_text_ = view_.EditorText();
  view_.SetEditorText(undo_text_);
  // MarkEdited turns undo on and redo off, and SetUndoRedo below reverses that, so the two calls
  // must stay in this order.
  MarkEdited();
  view_.PlaceCaretAtEnd();
  SetLastAction(text::kLastUndo);
  SetUndoRedo(false, true);
}

void TextTool::Redo() {
  if (!redo_enabled_) return;
  // undo_text_ is left alone, so a following Undo goes back to the same snapshot as before.
  view_.SetEditorText(redo_text_);
  MarkEdited();
  SetLastAction(text::kLastRedo);
  SetUndoRedo(true, false);
}

void TextTool::Clean() {
  // The cleared text becomes the snapshot that Undo restores.
  undo_text_ = view_.EditorText();
  view_.SetEditorText(u"");
  MarkEdited();
  SetLastAction(text::kLastClear);
  SetMessage(text::kMayUndo);
}

std::u16string TextTool::SaveFileDialog(std::u16string_view filter, std::u16string_view folder,
                                        std::u16string_view title) {
  SaveDialogOptions options;
  options.filters = ParseFilter(filter);
  options.initial_folder = folder == text::kLastPathArgument
                               ? (last_save_dir_.empty() ? std::u16string(u"C:\\") : last_save_dir_)
                               : std::u16string(folder);
  options.title = std::u16string(title);
  const std::u16string result = CleanDialogPath(services_.save_dialog.Show(options));
  // Updated after every dialog, whatever its result.
  last_save_dir_ = FolderToRemember(result);
  return result;
}

void TextTool::Save() {
  const std::u16string path =
      SaveFileDialog(text::kSaveFilter, text::kLastPathArgument, text::kSaveTitle);
  // An empty path saves nothing and shows no message.
  if (path.empty()) return;
  // A failed write keeps any earlier file whole and says so; the text still counts as unsaved.
  if (!WriteUserTextFile(services_.files, services_.codec, path, view_.EditorText() + u"\r\n")) {
    SetMessage(text::kSaveFailed);
    return;
  }
  havesave_ = true;
  SetMessage(text::kSaved);
}

void TextTool::Exit() {
  // Asks only while the text is unsaved; Cancel keeps the program running.
  if (!havesave_ && !view_.AskOkCancel(text::kExitTitle, text::kExitQuestion)) return;
  view_.EndProgram();
}

void TextTool::ChooseFont() {
  // The dialog gets the resolved colour, since fore_color_ may hold a system colour value instead
  // of a plain one.
  const auto choice = view_.PickFont(font_, view_.ResolveColour(fore_color_));
  // A cancelled dialog changes nothing.
  if (!choice) return;
  font_ = choice->font;
  // The chosen colour is stored as its bgr value, so after a choice the colour is a plain one.
  fore_color_ = static_cast<OleColour>(choice->colour.bgr);
  view_.SetEditorFont(font_);
  view_.SetEditorColour(fore_color_);
}

void TextTool::ToggleAutoMax() {
  auto_max_ = !auto_max_;
  view_.SetMenuChecked(Command::AutoMax, auto_max_);
  // Written at once so that the choice holds at the next start.
  SaveSettings();
  SetLastAction(text::kLastSetting);
  SetMessage(text::kAutoMaxNext);
}

void TextTool::OnCloseRequest() { SaveSettings(); }

void TextTool::SelectKind(Ctl option) {
  const Ctl panel = PanelOf(option);
  // Exactly one panel is left visible, and visible_panel_ tells Run which operation to perform.
  for (Ctl p : kPanels) view_.SetVisible(p, p == panel);
  visible_panel_ = panel;
  for (Ctl o : kKindOptions) view_.SetChecked(o, o == option);
  // The option's design caption also serves as the status message.
  SetMessage(Spec(option).caption);
}

void TextTool::SelectPosition(int index) {
  if (index == 2 || index == 3) {
    ClearIfNotEmpty(Ctl::GenerateSingleCount);
    ClearIfNotEmpty(Ctl::GenerateRepeatCount);
    view_.SetEnabled(Ctl::GenerateRule, false);
    // The rule is reset and SelectRule called directly, so the step goes back to 1 and the rule
    // fields are emptied.
    view_.SetComboIndex(Ctl::GenerateRule, 0);
    SelectRule(0);
    for (Ctl id : {Ctl::GenerateFirst, Ctl::GenerateRuleCount, Ctl::GenerateStep})
      view_.SetReadOnly(id, true);
    view_.SetChecked(Ctl::GenerateBreakEach, false);
    view_.SetEnabled(Ctl::GenerateBreakEach, false);
  } else {
    view_.SetEnabled(Ctl::GenerateRule, true);
    for (Ctl id : {Ctl::GenerateFirst, Ctl::GenerateRuleCount, Ctl::GenerateStep})
      view_.SetReadOnly(id, false);
    view_.SetEnabled(Ctl::GenerateBreakEach, true);
    // The other positions re-enable and check break-each, overriding whatever the rule had set.
    view_.SetChecked(Ctl::GenerateBreakEach, true);
  }
}

void TextTool::SelectRule(int index) {
  if (index == 0) {
    ClearIfNotEmpty(Ctl::GenerateFirst);
    ClearIfNotEmpty(Ctl::GenerateRuleCount);
    view_.SetControlText(Ctl::GenerateStep, u"1");
  }
  // Rules 3 and 4 force break-each on with a fixed step of 1; any other rule lets the step take up
  // to 2 characters.
  if (index == 3 || index == 4) {
    view_.SetChecked(Ctl::GenerateBreakEach, true);
    view_.SetEnabled(Ctl::GenerateBreakEach, false);
    view_.SetControlText(Ctl::GenerateStep, u"1");
    view_.SetReadOnly(Ctl::GenerateStep, true);
  } else {
    view_.SetMaxLength(Ctl::GenerateStep, 2);
    view_.SetReadOnly(Ctl::GenerateStep, false);
    view_.SetEnabled(Ctl::GenerateBreakEach, true);
  }
}

void TextTool::SelectSerialFormat(Ctl option) {
  for (Ctl o : {Ctl::SerialNone, Ctl::SerialFiveByFive, Ctl::SerialFiveByFour})
    view_.SetChecked(o, o == option);
  // A format enables SerialCount and unchecks and disables JoinLines, so the two cannot both
  // apply.
  if (option == Ctl::SerialNone) {
    view_.SetEnabled(Ctl::SerialCount, false);
    view_.SetEnabled(Ctl::JoinLines, true);
  } else {
    view_.SetEnabled(Ctl::SerialCount, true);
    view_.SetChecked(Ctl::JoinLines, false);
    view_.SetEnabled(Ctl::JoinLines, false);
  }
}

void TextTool::ClearIfNotEmpty(Ctl id) {
  if (!view_.ControlText(id).empty()) view_.SetControlText(id, u"");
}

void TextTool::OnClick(Ctl id) {
  switch (id) {
    case Ctl::DeleteChoice:
    case Ctl::ConvertChoice:
    case Ctl::GenerateChoice:
    case Ctl::InsertChoice:
    case Ctl::ArrangeChoice:
    case Ctl::CompressChoice:
    case Ctl::SpecialChoice:
      SelectKind(id);
      break;
    case Ctl::RunButton:
      Run();
      break;
    case Ctl::UsageHint:
      Open(web::kScrivletHelpPath);
      break;
    case Ctl::TeamLink:
      Open(web::kTeamPath);
      break;
    case Ctl::ConvertToLineBreak:
      // Checking the box disables ConvertTo, unchecking enables it again.
      view_.SetEnabled(Ctl::ConvertTo, !view_.Checked(Ctl::ConvertToLineBreak));
      break;
    case Ctl::InsertLineBreak:
      view_.SetEnabled(Ctl::InsertText, !view_.Checked(Ctl::InsertLineBreak));
      break;
    case Ctl::JoinLines:
      // Clicking JoinLines selects SerialNone, which keeps JoinLines enabled and leaves its mark
      // as the click set it.
      SelectSerialFormat(Ctl::SerialNone);
      break;
    case Ctl::SerialNone:
    case Ctl::SerialFiveByFive:
    case Ctl::SerialFiveByFour:
      SelectSerialFormat(id);
      break;
    default:
      break;
  }
}

void TextTool::OnDoubleClick(Ctl id) {
  // A double-click on RunButton runs the operation as well.
  if (id == Ctl::RunButton) Run();
}

void TextTool::OnComboSelected(Ctl id) {
  const int index = view_.ComboIndex(id);
  switch (id) {
    case Ctl::DeleteType:
      // Any entry but the first makes DeleteText read-only and shows a hint; the first makes it
      // writable again and leaves the message as it is.
      if (index != 0) SetMessage(text::kHintDeleteByType);
      view_.SetReadOnly(Ctl::DeleteText, index != 0);
      break;
    case Ctl::DeleteDirection:
      // Every direction change resets the count to 1; the first entry empties the message.
      view_.SetControlText(Ctl::DeleteCount, u"1");
      SetMessage(index != 0 ? text::kHintDeleteByPosition : std::u16string_view());
      break;
    case Ctl::ConvertType:
      view_.SetEnabled(Ctl::ConvertFrom, index == 0);
      if (index != 0) SetMessage(text::kHintConvertByType);
      break;
    case Ctl::GeneratePosition:
      SelectPosition(index);
      break;
    case Ctl::GenerateRule:
      SelectRule(index);
      break;
    default:
      break;
  }
}

bool TextTool::OnCharKey(Ctl id, char16_t code) {
  switch (id) {
    case Ctl::Editor:
      undo_text_ = view_.EditorText();  // the text before the key acts
      // Every key in the editor is passed, so Undo returns to the text before the last key typed.
      return true;
    case Ctl::CompressInput:
      // Any key typed here, passed or dropped, empties the other box, whose change empties this.
      if (!view_.ControlText(Ctl::ExpandInput).empty()) {
        view_.SetControlText(Ctl::ExpandInput, u"");
        ClearIfNotEmpty(Ctl::CompressInput);
      }
      // Digits and backspace pass; a typed "a" is dropped but has still emptied ExpandInput above.
      return IsDigitKey(code);
    case Ctl::DeleteCount:
    case Ctl::ArrangeCount:
    case Ctl::InsertCount:
    case Ctl::GenerateSingleCount:
    case Ctl::GenerateRepeatCount:
    case Ctl::GenerateRuleCount:
    case Ctl::GenerateStep:
    case Ctl::SerialCount:
      return IsDigitKey(code);
    case Ctl::GenerateFirst: {
      // Only rules 1 and 2 restrict GenerateFirst to digits; every other rule takes any key.
      const int rule = view_.ComboIndex(Ctl::GenerateRule);
      return (rule == 1 || rule == 2) ? IsDigitKey(code) : true;
    }
    default:
      return true;
  }
}

void TextTool::OnTextChanged(Ctl id) {
  // Any editor change marks the text unsaved and disables redo.
  if (id == Ctl::Editor) MarkEdited();
  // The other half of the pairing kept in OnCharKey: typing in ExpandInput empties CompressInput.
  if (id == Ctl::ExpandInput) ClearIfNotEmpty(Ctl::CompressInput);
}

}  // namespace norvella::text_tool
