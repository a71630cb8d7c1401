#include "text_tool/controls.h"

#include "text_tool/texts.h"

namespace norvella::text_tool {
namespace {

using K = ControlKind;
using S = ControlStyle;

constexpr Colour kGreen = Colour::FromRgb(0, 128, 0);
constexpr Colour kDarkRed = Colour::FromRgb(128, 0, 0);
constexpr Colour kBlack = Colour::FromRgb(0, 0, 0);
constexpr ControlFont kArial12{u"Arial", 12};
constexpr ControlFont kArial105{u"Arial", 10.5};
constexpr ControlFont kYaHei12{u"微软雅黑", 12};

constexpr ControlRecord Control(Ctl id, K kind, Ctl parent, TwipRect rect,
                                std::u16string_view caption = {}, S style = S::None) {
  ControlRecord r;
  r.id = id;
  r.kind = kind;
  r.parent = parent;
  r.rect = rect;
  r.caption = caption;
  r.style = style;
  return r;
}
constexpr ControlRecord Coloured(ControlRecord r, Colour colour) {
  r.colour = colour;
  return r;
}
constexpr ControlRecord Label(Ctl id, Ctl parent, TwipRect rect, std::u16string_view caption) {
  return Control(id, K::Label, parent, rect, caption);
}
// A section's title: a label in green.
constexpr ControlRecord Title(Ctl id, Ctl parent, TwipRect rect, std::u16string_view caption) {
  return Coloured(Label(id, parent, rect, caption), kGreen);
}
constexpr ControlRecord Line(Ctl id, Ctl parent, int top) {
  return Control(id, K::Line, parent, {240, top, 3720, 15});
}
constexpr ControlRecord Box(Ctl id, Ctl parent, TwipRect rect, ControlFont font, int max_length,
                            std::u16string_view text = {}, S style = S::None) {
  ControlRecord r = Control(id, K::TextBox, parent, rect, text, style);
  r.font = font;
  r.max_length = max_length;
  return r;
}
constexpr ControlRecord MultiLineBox(Ctl id, Ctl parent, TwipRect rect, int max_length = 0,
                                     S style = S::None) {
  ControlRecord r = Control(id, K::MultiLineBox, parent, rect, {}, style);
  r.max_length = max_length;
  return r;
}
constexpr ControlRecord List(Ctl id, Ctl parent, TwipRect rect,
                             std::span<const std::u16string_view> entries) {
  ControlRecord r = Control(id, K::DropDownList, parent, rect);
  r.entries = entries;
  return r;
}
constexpr ControlRecord Panel(Ctl id, TwipRect rect, std::u16string_view caption, S style) {
  return Control(id, K::Panel, Ctl::Window, rect, caption, style | S::TitleColour);
}
constexpr ControlRecord OptionsPanel(Ctl id, std::u16string_view caption, S style = S::Hidden) {
  return Panel(id, {7560, 720, 4335, 5415}, caption, style);
}
// A button of the selector, `row` from the top.
constexpr ControlRecord Choice(Ctl id, int row, std::u16string_view caption, S style = S::None) {
  return Coloured(Control(id, K::OptionButton, Ctl::KindSelector, {200, 360 + 480 * row, 1695, 375},
                          caption, style),
                  kDarkRed);
}

// The design's names, for a reader who knows the design:
//   window      Text1 Editor, Shape1 EditorMargin, TPchoose KindSelector, Label1 UsageHint,
//               Command1 RunButton, Frame1 DeletePanel, Frame2 ConvertPanel, Frame3 GeneratePanel,
//               Frame4 ArrangePanel, Frame5 CompressPanel, Frame6 SpecialPanel,
//               Frame7 InsertPanel, lastact LastAction, textlen CharCount, itip MessageField,
//               AD TeamLink
//   selector    Option1 DeleteChoice, Option2 ConvertChoice, Option3 GenerateChoice,
//               Option10 InsertChoice, Option4 ArrangeChoice, Option5 CompressChoice,
//               Option6 SpecialChoice
//   Frame1      Label3 DeleteByTypeTitle, Combo1 DeleteType, Line3 DeleteSeparator1,
//               Label4 DeleteByPositionTitle, Label16 DeleteDirectionLabel,
//               Combo2 DeleteDirection, Label18 DeleteCountLabel, Text10 DeleteCount,
//               Line4 DeleteSeparator2, Label5 DeleteTextTitle, Text2 DeleteText
//   Frame2      Label14 ConvertByTypeTitle, Combo4 ConvertType, Label12 ConvertFromLabel,
//               Text7 ConvertFrom, Line2 ConvertSeparator, Label15 ConvertToLabel,
//               Text8 ConvertTo, Check3 ConvertToLineBreak
//   Frame3      Label6 GeneratePositionLabel, Combo5 GeneratePosition, Check1 GenerateBreakEach,
//               Line1 GenerateSeparator1, Label7 GenerateSingleTitle, Label8 GenerateSingleLabel,
//               Text3 GenerateSingle, Label9 GenerateSingleCountLabel, Text4 GenerateSingleCount,
//               Line5 GenerateSeparator2, Label10 GenerateRepeatTitle,
//               Label11 GenerateRepeatLabel, Text5 GenerateRepeat,
//               Label19 GenerateRepeatCountLabel, Text6 GenerateRepeatCount,
//               Line6 GenerateSeparator3, Label20 GenerateRuleTitle, Label21 GenerateFirstLabel,
//               Text13 GenerateFirst, Label22 GenerateRuleCountLabel, Text14 GenerateRuleCount,
//               Label23 GenerateRuleLabel, Combo6 GenerateRule, Label24 GenerateStepLabel,
//               Text15 GenerateStep
//   Frame4      Label2 ArrangeTitle, Label17 ArrangeCountLabel, Text12 ArrangeCount,
//               Label13 ArrangeInputLabel, Text9 ArrangeInput
//   Frame5      Label25 CompressTitle, Label26 CompressInputLabel, Text16 CompressInput,
//               Label28 ExpandTitle, Label27 ExpandInputLabel, Text11 ExpandInput
//   Frame6      Check2 JoinLines, Line7 SpecialSeparator, Label29 SerialTitle, Option9 SerialNone,
//               Option8 SerialFiveByFive, Option7 SerialFiveByFour, Label30 SerialCountLabel,
//               Text17 SerialCount
//   Frame7      Label32 InsertTitle, Label33 InsertCountLabel, Text18 InsertCount,
//               Label31 InsertInputLabel, Text19 InsertInput, Label34 InsertTextLabel,
//               Text20 InsertText, Check4 InsertLineBreak
constexpr ControlRecord kDesign[] = {
    // The window. The editor comes first: it is first in the tab order.
    [] {
      ControlRecord r = MultiLineBox(Ctl::Editor, Ctl::Window, {80, 0, 5175, 6330}, 65535,
                                     S::Borderless | S::KeepSelection);
      r.font = {u"宋体", 10.5};
      return r;
    }(),
    Coloured(Control(Ctl::EditorMargin, K::Shape, Ctl::Window, {0, 0, 255, 6330}),
             Colour::FromRgb(255, 255, 255)),
    Panel(Ctl::KindSelector, {5370, 720, 2085, 4215}, text::kSelectorCaption, S::None),
    Coloured(Control(Ctl::UsageHint, K::Label, Ctl::Window, {5520, 120, 6255, 495},
                     text::kUsageHint, S::Wrap | S::Hand),
             Colour::FromRgb(192, 64, 0)),
    Control(Ctl::RunButton, K::Picture, Ctl::Window, {5520, 5160, 1725, 870}, {}, S::Hand),
    OptionsPanel(Ctl::DeletePanel, text::kDeleteKind, S::None),
    OptionsPanel(Ctl::ConvertPanel, text::kConvertKind),
    OptionsPanel(Ctl::GeneratePanel, text::kGenerateKind),
    OptionsPanel(Ctl::ArrangePanel, text::kArrangeKind),
    OptionsPanel(Ctl::CompressPanel, text::kCompressKind),
    OptionsPanel(Ctl::SpecialPanel, text::kSpecialKind),
    OptionsPanel(Ctl::InsertPanel, text::kInsertKind),
    Control(Ctl::LastAction, K::Label, Ctl::Window, {0, 6360, 3495, 285}, text::kWelcome,
            S::Sunken),
    Control(Ctl::CharCount, K::Label, Ctl::Window, {3480, 6360, 2895, 285}, text::kCountStart,
            S::Sunken),
    Coloured(Control(Ctl::MessageField, K::Label, Ctl::Window, {6360, 6360, 3975, 285},
                     text::kWelcome, S::Sunken),
             Colour::FromRgb(255, 0, 0)),
    [] {
      ControlRecord r =
          Coloured(Control(Ctl::TeamLink, K::Label, Ctl::Window, {10680, 6360, 1125, 255},
                           text::kTeamLink, S::FitText | S::Hand),
                   Colour::FromRgb(255, 0, 255));
      r.font.underline = true;
      return r;
    }(),

    // The selector.
    Choice(Ctl::DeleteChoice, 0, text::kDeleteKind, S::Checked),
    Choice(Ctl::ConvertChoice, 1, text::kConvertKind),
    Choice(Ctl::GenerateChoice, 2, text::kGenerateKind),
    Choice(Ctl::InsertChoice, 3, text::kInsertKind),
    Choice(Ctl::ArrangeChoice, 4, text::kArrangeKind),
    Choice(Ctl::CompressChoice, 5, text::kCompressKind),
    Choice(Ctl::SpecialChoice, 6, text::kSpecialKind),

    // The delete panel.
    Title(Ctl::DeleteByTypeTitle, Ctl::DeletePanel, {240, 360, 1335, 255},
          text::kDeleteByTypeTitle),
    List(Ctl::DeleteType, Ctl::DeletePanel, {1920, 300, 1935, 375}, text::kDeleteTypes),
    Line(Ctl::DeleteSeparator1, Ctl::DeletePanel, 780),
    Title(Ctl::DeleteByPositionTitle, Ctl::DeletePanel, {240, 840, 2415, 255},
          text::kDeleteByPositionTitle),
    Label(Ctl::DeleteDirectionLabel, Ctl::DeletePanel, {240, 1180, 495, 255},
          text::kDirectionLabel),
    List(Ctl::DeleteDirection, Ctl::DeletePanel, {840, 1130, 1455, 375}, text::kDeleteDirections),
    Label(Ctl::DeleteCountLabel, Ctl::DeletePanel, {2400, 1185, 495, 255}, text::kCountLabel),
    Box(Ctl::DeleteCount, Ctl::DeletePanel, {2880, 1140, 855, 345}, kArial12, 5, u"1"),
    Line(Ctl::DeleteSeparator2, Ctl::DeletePanel, 1605),
    Title(Ctl::DeleteTextTitle, Ctl::DeletePanel, {240, 1680, 1335, 255}, text::kDeleteTextTitle),
    Box(Ctl::DeleteText, Ctl::DeletePanel, {240, 2040, 3495, 360}, kYaHei12, 0),

    // The convert panel.
    Title(Ctl::ConvertByTypeTitle, Ctl::ConvertPanel, {240, 360, 1335, 255},
          text::kConvertByTypeTitle),
    List(Ctl::ConvertType, Ctl::ConvertPanel, {1800, 300, 2055, 375}, text::kConvertTypes),
    Title(Ctl::ConvertFromLabel, Ctl::ConvertPanel, {240, 840, 1095, 255}, text::kGivenTextLabel),
    Box(Ctl::ConvertFrom, Ctl::ConvertPanel, {1320, 810, 2535, 390}, kYaHei12, 0),
    Line(Ctl::ConvertSeparator, Ctl::ConvertPanel, 2640),
    Title(Ctl::ConvertToLabel, Ctl::ConvertPanel, {240, 2880, 855, 255}, text::kConvertToLabel),
    Box(Ctl::ConvertTo, Ctl::ConvertPanel, {1320, 2760, 2535, 405}, kYaHei12, 99),
    Coloured(Control(Ctl::ConvertToLineBreak, K::CheckBox, Ctl::ConvertPanel,
                     {2160, 3360, 1695, 225}, text::kLineBreak),
             kBlack),

    // The generate panel.
    Label(Ctl::GeneratePositionLabel, Ctl::GeneratePanel, {240, 380, 1215, 255},
          text::kPositionLabel),
    List(Ctl::GeneratePosition, Ctl::GeneratePanel, {1560, 320, 2295, 375}, text::kPositions),
    Control(Ctl::GenerateBreakEach, K::CheckBox, Ctl::GeneratePanel, {240, 800, 2895, 255},
            text::kBreakEach, S::Checked),
    Line(Ctl::GenerateSeparator1, Ctl::GeneratePanel, 1160),
    Title(Ctl::GenerateSingleTitle, Ctl::GeneratePanel, {240, 1260, 1815, 255},
          text::kGenerateSingleTitle),
    Label(Ctl::GenerateSingleLabel, Ctl::GeneratePanel, {240, 1650, 615, 255}, text::kCharLabel),
    Box(Ctl::GenerateSingle, Ctl::GeneratePanel, {840, 1590, 735, 375}, kYaHei12, 1),
    Label(Ctl::GenerateSingleCountLabel, Ctl::GeneratePanel, {2400, 1650, 615, 255},
          text::kCountColonLabel),
    Box(Ctl::GenerateSingleCount, Ctl::GeneratePanel, {3000, 1590, 855, 375}, kArial12, 3),
    Line(Ctl::GenerateSeparator2, Ctl::GeneratePanel, 2070),
    Title(Ctl::GenerateRepeatTitle, Ctl::GeneratePanel, {240, 2160, 1815, 255},
          text::kGenerateRepeatTitle),
    Label(Ctl::GenerateRepeatLabel, Ctl::GeneratePanel, {240, 2550, 615, 255}, text::kCharLabel),
    MultiLineBox(Ctl::GenerateRepeat, Ctl::GeneratePanel, {840, 2490, 1455, 735}, 99),
    Label(Ctl::GenerateRepeatCountLabel, Ctl::GeneratePanel, {2400, 2550, 615, 255},
          text::kCountColonLabel),
    Box(Ctl::GenerateRepeatCount, Ctl::GeneratePanel, {3000, 2490, 855, 375}, kArial12, 3),
    Line(Ctl::GenerateSeparator3, Ctl::GeneratePanel, 3330),
    Title(Ctl::GenerateRuleTitle, Ctl::GeneratePanel, {240, 3420, 1815, 255},
          text::kGenerateRuleTitle),
    Label(Ctl::GenerateFirstLabel, Ctl::GeneratePanel, {240, 3810, 855, 255}, text::kFirstLabel),
    Box(Ctl::GenerateFirst, Ctl::GeneratePanel, {1080, 3750, 1215, 375}, kYaHei12, 8),
    Label(Ctl::GenerateRuleCountLabel, Ctl::GeneratePanel, {2400, 3810, 615, 255},
          text::kCountColonLabel),
    Box(Ctl::GenerateRuleCount, Ctl::GeneratePanel, {3000, 3750, 855, 375}, kArial12, 3),
    Label(Ctl::GenerateRuleLabel, Ctl::GeneratePanel, {240, 4290, 855, 255}, text::kRuleLabel),
    List(Ctl::GenerateRule, Ctl::GeneratePanel, {1080, 4230, 1215, 375}, text::kRules),
    Label(Ctl::GenerateStepLabel, Ctl::GeneratePanel, {2400, 4290, 615, 255}, text::kStepLabel),
    Box(Ctl::GenerateStep, Ctl::GeneratePanel, {3000, 4230, 855, 375}, kArial12, 2, u"1"),

    // The random arrangement panel.
    Title(Ctl::ArrangeTitle, Ctl::ArrangePanel, {240, 360, 1455, 255}, text::kArrangeTitle),
    Coloured(
        Label(Ctl::ArrangeCountLabel, Ctl::ArrangePanel, {2640, 360, 495, 255}, text::kCountLabel),
        kBlack),
    Box(Ctl::ArrangeCount, Ctl::ArrangePanel, {3240, 240, 735, 390}, kArial12, 3, u"1"),
    Coloured(Label(Ctl::ArrangeInputLabel, Ctl::ArrangePanel, {240, 720, 1980, 255},
                   text::kArrangeInputLabel),
             kBlack),
    MultiLineBox(Ctl::ArrangeInput, Ctl::ArrangePanel, {240, 1080, 3735, 2280}),

    // The number compression panel.
    Title(Ctl::CompressTitle, Ctl::CompressPanel, {240, 360, 3735, 255}, text::kCompressTitle),
    Label(Ctl::CompressInputLabel, Ctl::CompressPanel, {240, 720, 1980, 255},
          text::kCompressInputLabel),
    MultiLineBox(Ctl::CompressInput, Ctl::CompressPanel, {240, 1020, 3735, 1335}, 0,
                 S::NoInputMethod),
    Title(Ctl::ExpandTitle, Ctl::CompressPanel, {240, 2580, 3735, 255}, text::kExpandTitle),
    Label(Ctl::ExpandInputLabel, Ctl::CompressPanel, {240, 2940, 1980, 255},
          text::kExpandInputLabel),
    MultiLineBox(Ctl::ExpandInput, Ctl::CompressPanel, {240, 3240, 3735, 1335}, 0,
                 S::NoInputMethod),

    // The special operations panel.
    Control(Ctl::JoinLines, K::CheckBox, Ctl::SpecialPanel, {240, 480, 3735, 255},
            text::kJoinLines),
    Line(Ctl::SpecialSeparator, Ctl::SpecialPanel, 960),
    Title(Ctl::SerialTitle, Ctl::SpecialPanel, {240, 1200, 1815, 255}, text::kSerialTitle),
    Control(Ctl::SerialNone, K::OptionButton, Ctl::SpecialPanel, {240, 1620, 3735, 255},
            text::kNoChoice, S::Checked),
    Control(Ctl::SerialFiveByFive, K::OptionButton, Ctl::SpecialPanel, {240, 2040, 3735, 255},
            text::kSerialFiveByFive),
    Control(Ctl::SerialFiveByFour, K::OptionButton, Ctl::SpecialPanel, {240, 2460, 3735, 255},
            text::kSerialFiveByFour),
    Label(Ctl::SerialCountLabel, Ctl::SpecialPanel, {240, 2940, 495, 255}, text::kCountLabel),
    Box(Ctl::SerialCount, Ctl::SpecialPanel, {840, 2880, 735, 375}, kArial12, 3, u"1", S::Disabled),

    // The insert panel.
    Title(Ctl::InsertTitle, Ctl::InsertPanel, {240, 360, 2415, 255}, text::kInsertTitle),
    Coloured(
        Label(Ctl::InsertCountLabel, Ctl::InsertPanel, {2760, 360, 495, 255}, text::kCountLabel),
        kBlack),
    Box(Ctl::InsertCount, Ctl::InsertPanel, {3240, 360, 735, 315}, kArial105, 4, u"1"),
    Coloured(Label(Ctl::InsertInputLabel, Ctl::InsertPanel, {240, 720, 2340, 255},
                   text::kInsertInputLabel),
             kBlack),
    MultiLineBox(Ctl::InsertInput, Ctl::InsertPanel, {240, 1080, 3735, 2280}),
    Title(Ctl::InsertTextLabel, Ctl::InsertPanel, {240, 3510, 1095, 255}, text::kGivenTextLabel),
    Box(Ctl::InsertText, Ctl::InsertPanel, {1320, 3480, 2655, 390}, kYaHei12, 0),
    Coloured(Control(Ctl::InsertLineBreak, K::CheckBox, Ctl::InsertPanel, {2400, 3960, 1575, 225},
                     text::kLineBreak),
             kBlack),
};
static_assert(std::size(kDesign) == static_cast<std::size_t>(kControlCount));
static_assert(IsWellFormed(kDesign));

}  // namespace

std::span<const ControlRecord> DesignControls() { return kDesign; }

const ControlRecord& Spec(Ctl id) { return kDesign[static_cast<std::size_t>(id)]; }

}  // namespace norvella::text_tool
