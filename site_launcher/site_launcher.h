#pragma once
// Bytora's one step: open the community site's root in the user's browser. Whatever the shell
// answers, the program ends afterwards.
#include <string>
#include <string_view>

#include "common/shell.h"

namespace norvella::site_launcher {

inline constexpr std::u16string_view kWindowCaption = u"Bytora Bytora们永远的家";

// The community site's root address.
std::u16string SiteAddress();

// Opens the site with `own_folder` as the working folder.
void OpenSite(Shell& shell, std::u16string_view own_folder);

}  // namespace norvella::site_launcher
