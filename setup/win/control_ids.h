#pragma once
// The ids of the installer's controls: each window's table numbered from its own first id, so
// that a control's id also tells its window (the end-to-end tests find them by it).
#include "common/control_table.h"
#include "setup/setup_view.h"

namespace norvella::setup::win {

constexpr int FirstControlId(Page page) { return 100 * (static_cast<int>(page) + 1); }
constexpr int ControlId(Page page, ControlIndex control) {
  return FirstControlId(page) + control.value();
}

}  // namespace norvella::setup::win
