#include "common/run_values.h"

namespace norvella {
namespace {

// Windows folds the case of every letter; the paths of an installation hold ASCII, Latin-1 and
// CJK letters, which have no case, so the two first ranges are what can differ.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

}  // namespace

std::u16string RunValueData(std::u16string_view program_path) {
  std::u16string data;
  const bool quote = program_path.find(u' ') != std::u16string_view::npos;
  if (quote) data += u'"';
  data += program_path;
  if (quote) data += u'"';
  return data;
}

std::u16string RunValuePath(std::u16string_view data) {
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
