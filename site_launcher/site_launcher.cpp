#include "site_launcher/site_launcher.h"

#include "common/web_addresses.h"

namespace norvella::site_launcher {

std::u16string SiteAddress() {
  std::u16string address(web::kCommunitySite);
  address += web::kHomePath;
  return address;
}

void OpenSite(Shell& shell, std::u16string_view own_folder) {
  // No browser or no handler for web addresses: nothing to tell the user, the program ends.
  static_cast<void>(shell.OpenAddress(SiteAddress(), own_folder));
}

}  // namespace norvella::site_launcher
