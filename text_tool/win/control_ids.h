#pragma once
// The ids the window gives its controls and its menu commands, by which its messages name them
// (and by which the end-to-end tests find the controls and send the commands).
#include "text_tool/controls.h"
#include "text_tool/tool_view.h"

namespace norvella::text_tool::win {

inline constexpr int kFirstControlId = 100;
inline constexpr unsigned kFirstCommandId = 1000;

constexpr int ControlId(Ctl id) { return kFirstControlId + static_cast<int>(id); }
constexpr unsigned CommandId(Command c) { return kFirstCommandId + static_cast<unsigned>(c); }

}  // namespace norvella::text_tool::win
