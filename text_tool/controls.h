#pragma once
// The controls of Scrivlet's window as designed: a table of records (common/control_table.h) that
// the window makes its controls from; the model lays the window's own controls out on every
// resize. The design's names of the controls stand beside the table, in controls.cpp.
#include <span>

#include "common/control_table.h"
#include "common/geometry.h"

namespace norvella::text_tool {

// Every control, by its place in the table: a parent before its children, the tab order within a
// parent.
// clang-format off
enum class Ctl {
  Window = -1,  // the window itself, as a parent
  // On the window.
  Editor, EditorMargin, KindSelector, UsageHint, RunButton,
  DeletePanel, ConvertPanel, GeneratePanel, ArrangePanel, CompressPanel, SpecialPanel,
  InsertPanel,
  LastAction, CharCount, MessageField, TeamLink,
  // The selector: one option button per panel.
  DeleteChoice, ConvertChoice, GenerateChoice, InsertChoice, ArrangeChoice, CompressChoice,
  SpecialChoice,
  // The delete panel.
  DeleteByTypeTitle, DeleteType, DeleteSeparator1, DeleteByPositionTitle, DeleteDirectionLabel,
  DeleteDirection, DeleteCountLabel, DeleteCount, DeleteSeparator2, DeleteTextTitle, DeleteText,
  // The convert panel.
  ConvertByTypeTitle, ConvertType, ConvertFromLabel, ConvertFrom, ConvertSeparator,
  ConvertToLabel, ConvertTo, ConvertToLineBreak,
  // The generate panel.
  GeneratePositionLabel, GeneratePosition, GenerateBreakEach, GenerateSeparator1,
  GenerateSingleTitle, GenerateSingleLabel, GenerateSingle, GenerateSingleCountLabel,
  GenerateSingleCount, GenerateSeparator2, GenerateRepeatTitle, GenerateRepeatLabel,
  GenerateRepeat, GenerateRepeatCountLabel, GenerateRepeatCount, GenerateSeparator3,
  GenerateRuleTitle, GenerateFirstLabel, GenerateFirst, GenerateRuleCountLabel, GenerateRuleCount,
  GenerateRuleLabel, GenerateRule, GenerateStepLabel, GenerateStep,
  // The random arrangement panel.
  ArrangeTitle, ArrangeCountLabel, ArrangeCount, ArrangeInputLabel, ArrangeInput,
  // The number compression panel.
  CompressTitle, CompressInputLabel, CompressInput, ExpandTitle, ExpandInputLabel, ExpandInput,
  // The special operations panel.
  JoinLines, SpecialSeparator, SerialTitle, SerialNone, SerialFiveByFive, SerialFiveByFour,
  SerialCountLabel, SerialCount,
  // The insert panel.
  InsertTitle, InsertCountLabel, InsertCount, InsertInputLabel, InsertInput, InsertTextLabel,
  InsertText, InsertLineBreak,
  Count
};
// clang-format on
inline constexpr int kControlCount = static_cast<int>(Ctl::Count);

// The table, in the order of `Ctl`.
std::span<const ControlRecord> DesignControls();
const ControlRecord& Spec(Ctl id);

inline constexpr int kDesignClientWidth = 12030;
inline constexpr int kDesignClientHeight = 6690;
inline constexpr TwipSize kMinimumOuterSize{12150, 7500};
inline constexpr TwipSize kMaximisedSavedSize{11500, 6360};

// The seven panels, in the dispatcher's order.
inline constexpr Ctl kPanels[] = {Ctl::DeletePanel,  Ctl::ConvertPanel,  Ctl::GeneratePanel,
                                  Ctl::ArrangePanel, Ctl::CompressPanel, Ctl::SpecialPanel,
                                  Ctl::InsertPanel};

}  // namespace norvella::text_tool
