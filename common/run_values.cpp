#include "common/run_values.h"

namespace norvella {
namespace {

// Windows folds the case of every letter; this folds those of ASCII and Latin-1, which is where
// the letters of installation paths lie (CJK characters have no case).
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

}  // namespace

std::u16string RunCommandPath(std::u16string_view data) {
  if (data.size() >= 2 && data.front() == u'"' && data.back() == u'"')
    data = data.substr(1, data.size() - 2);
  return std::u16string(data);
}

bool SamePath(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace norvella
