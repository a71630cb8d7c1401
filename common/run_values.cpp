#include "common/run_values.h"

namespace norvella {
namespace {

// Windows folds the case of every letter with a case; this folds those of the scripts that
// installation paths are written in: Latin (ASCII, Latin-1 and Latin Extended-A), Greek, Cyrillic
// and the full-width Latin letters. CJK characters have no case.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: upper and lower case side by side, the upper first, except in the two runs
  // where the pairs start on an odd code (Ĺ to ň, Ź to ž); ı and ĸ have no pair here.
  if (c >= 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149) {
    const bool odd_first = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool lower = odd_first ? c % 2 == 0 : c % 2 == 1;
    return lower ? static_cast<char16_t>(c - 1) : c;
  }
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return static_cast<char16_t>(c - 0x20);  // α to ϋ
  if (c >= 0x3AC && c <= 0x3AF) {  // ά έ ή ί
    return c == 0x3AC ? char16_t{0x386} : static_cast<char16_t>(c - 0x25);
  }
  if (c == 0x3CC) return 0x38C;                                            // ό
  if (c == 0x3CD || c == 0x3CE) return static_cast<char16_t>(c - 0x3F);    // ύ ώ
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);    // а to я
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);    // ѐ to џ
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);  // ａ to ｚ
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
