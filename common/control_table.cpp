#include "common/control_table.h"

namespace norvella {
namespace {

const ControlRecord& At(std::span<const ControlRecord> table, int index) {
  return table[static_cast<std::size_t>(index)];
}

// The control made just before this one, shapes left out.
const ControlRecord* Previous(std::span<const ControlRecord> table, int index) {
  for (int i = index - 1; i >= 0; --i)
    if (At(table, i).kind != ControlKind::Shape) return &At(table, i);
  return nullptr;
}

bool FollowsOptionButton(std::span<const ControlRecord> table, int index) {
  const ControlRecord* previous = Previous(table, index);
  return previous && previous->parent == At(table, index).parent &&
         previous->kind == ControlKind::OptionButton;
}

}  // namespace

bool StartsGroup(std::span<const ControlRecord> table, int index) {
  const ControlRecord& r = At(table, index);
  if (r.kind == ControlKind::Shape) return false;
  if (r.Is(ControlStyle::GroupStart)) return true;
  // The first of a run of option buttons, or the first control after one.
  return (r.kind == ControlKind::OptionButton) != FollowsOptionButton(table, index);
}

bool IsTabStop(std::span<const ControlRecord> table, int index) {
  switch (At(table, index).kind) {
    case ControlKind::TextBox:
    case ControlKind::MultiLineBox:
    case ControlKind::DropDownList:
    case ControlKind::CheckBox:
    case ControlKind::CommandButton:
      return true;
    case ControlKind::OptionButton:
      return !FollowsOptionButton(table, index);
    default:
      return false;
  }
}

bool WaitsToBeShown(std::span<const ControlRecord> table, int index) {
  const ControlRecord& r = At(table, index);
  if (r.kind == ControlKind::Panel && !r.visible()) return true;
  if (r.parent.IsWindow()) return false;
  const ControlRecord& panel = At(table, r.parent.value());
  return panel.kind == ControlKind::Panel && !panel.visible();
}

}  // namespace norvella
