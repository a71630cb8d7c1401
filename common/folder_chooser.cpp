#include "common/folder_chooser.h"

namespace norvella {

std::u16string ChosenFolder(const std::optional<std::u16string>& browsed) {
  if (!browsed || browsed->empty()) return {};
  std::u16string folder = *browsed;
  if (folder.back() != u'\\') folder += u'\\';
  return folder;
}

void ChooseDir::GetFolder() {
  const std::u16string_view title = caption.empty() ? kDefaultChooserTitle : caption;
  folder = ChosenFolder(dialog_.Browse(owner, title, flags));
}

}  // namespace norvella
