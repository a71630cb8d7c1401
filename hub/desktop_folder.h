#pragma once
// Where the user's desktop folder is: the quick save's folder when none is chosen.
#include <string>

namespace norvella::hub {

class DesktopFolder {
 public:
  virtual ~DesktopFolder() = default;
  // The folder's path, or empty when the system does not say.
  virtual std::u16string Path() const = 0;
};

}  // namespace norvella::hub
