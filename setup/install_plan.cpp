/*
 * Builds the twelve install steps as data, each step a list of actions run in order: six steps
 * that copy one file each, one step that copies two files, one step for the shortcuts, then one
 * each for the uninstall entry, the start-menu group, the rich-text load and the finish page. Text
 * actions set the step line, and Progress actions set the percentage and grow the bar. Paths are
 * joined here from Places, so the runner only executes what it is given.
 */
#include "setup/install_plan.h"

#include "common/suite_layout.h"
#include "setup/mode.h"
#include "setup/texts.h"

namespace norvella::setup {

namespace {

using suite::WithoutTrailingSlash;

using Kind = Action::Kind;

// A step-text action. All other fields keep their defaults.
Action Text(std::u16string text) { return {Kind::Text, std::move(text)}; }
// A progress action: `percent` goes into the text field and `bar` is the growth in twips.
Action Progress(std::u16string percent, int bar) {
  return {.kind = Kind::Progress, .text = std::move(percent), .bar = bar};
}

// Gives three actions: a text action that names the target, a copy from the source folder into the
// install folder, and a progress action. Both paths come from the file's own source and target
// names.
Step CopyStep(const Places& places, const suite::InstalledFile& file, std::u16string percent,
              int bar) {
  std::u16string target = suite::PathIn(places.install, file.target);
  return {Text(std::u16string(texts::kCopyFile) + target),
          {.kind = Kind::Copy, .path = target, .from = suite::PathIn(places.source, file.source)},
          Progress(std::move(percent), bar)};
}

}  // namespace

std::vector<Step> InstallPlan(const Options& options, const Places& places,
                              std::u16string_view win_tag) {
  const auto& files = suite::kInstalledFiles;
  std::vector<Step> plan;
  const char16_t* percents[] = {u"5%", u"15%", u"25%", u"35%", u"45%", u"55%"};
  // The first six files get one step each, and each adds 500 to the bar.
  for (int i = 0; i < 6; ++i) plan.push_back(CopyStep(places, files[i], percents[i], 500));

  // Files 6 and 7 share a step, so their two text, copy and progress triples run back to back
  // (60%, then 65%, at 250 each). This keeps the plan at twelve steps.
  Step files_step = CopyStep(places, files[6], u"60%", 250);
  for (Action& action : CopyStep(places, files[7], u"65%", 250)) files_step.push_back(action);
  plan.push_back(std::move(files_step));

  // The shortcuts point at the hub in the install folder and use the suite icon.
  const std::u16string hub = suite::PathIn(places.install, suite::kSuiteShortcut.target);
  const std::u16string icon = suite::PathIn(places.install, suite::kIconFile);
  Step links;
  if (options.desktop_link) {
    // The step text runs the folder and the file name together, as it always has.
    links.push_back(Text(std::u16string(texts::kMakeDesktopLink) + places.install +
                         std::u16string(suite::kSuiteShortcut.file_name)));
    links.push_back({.kind = Kind::Link,
                     .path = suite::PathIn(places.desktop, suite::kSuiteShortcut.file_name),
                     .from = hub,
                     .icon = icon});
  }
  if (options.quick_launch) {
    // Before the version check is reached, the tag has already been mapped to WINXP only for 5.1
    // and 5.2. There the link goes into the quick-launch folder, whose trailing slash is dropped
    // before the name is joined.
    if (win_tag == kWinXp) {
      links.push_back({.kind = Kind::Link,
                       .path = suite::PathIn(WithoutTrailingSlash(places.quick_launch),
                                             suite::kSuiteShortcut.file_name),
                       .from = hub,
                       .icon = icon});
    } else {
      // Other versions get a Pin action instead. The shortcut is made in the temporary folder,
      // pinned from there, and then deleted by the runner.
      links.push_back({.kind = Kind::Pin,
                       .path = suite::PathIn(places.temp, suite::kSuiteShortcut.file_name),
                       .from = hub,
                       .icon = icon});
    }
  }
  // The progress action is added whatever the options are, so with no links chosen this step still
  // moves the bar by 700.
  links.push_back(Progress(u"72%", 700));
  plan.push_back(std::move(links));

  // The entry step has no fields; the runner builds the values from the install folder.
  plan.push_back(
      {Text(std::u16string(texts::kWriteEntry)), {.kind = Kind::Entry}, Progress(u"78%", 700)});

  Step group;
  if (options.start_menu) {
    const std::u16string maker = suite::PathIn(places.programs, suite::kStartMenuMakerFolder);
    const std::u16string folder = suite::PathIn(places.programs, suite::kStartMenuGroup);
    group.push_back(Text(std::u16string(texts::kMakeStartMenu) + folder));
    group.push_back({.kind = Kind::Folder, .path = maker});
    group.push_back({.kind = Kind::Folder, .path = folder});
    // The shortcut's position indexes this array. The null at index 3 means the fourth shortcut
    // gets no progress action, so the percentages go 82, 86, 90, then 94 after the fifth.
    const char16_t* group_percents[] = {u"82%", u"86%", u"90%", nullptr, u"94%"};
    for (std::size_t i = 0; i < suite::kStartMenuShortcuts.size(); ++i) {
      const suite::Shortcut& link = suite::kStartMenuShortcuts[i];
      const std::u16string target = suite::PathIn(places.install, link.target);
      group.push_back({.kind = Kind::Link,
                       .path = suite::PathIn(folder, link.file_name),
                       .from = target,
                       .icon = target});
      if (group_percents[i]) group.push_back(Progress(group_percents[i], 700));
    }
  } else {
    // With no group, a single 2800 stands in for four increments of 700, so the bar ends at the
    // same length either way.
    group.push_back(Progress(u"94%", 2800));
  }
  plan.push_back(std::move(group));

  // The first progress action has a bar of 0. It shows 98% before the library load, and the bar
  // grows by 300 only after the load succeeds.
  plan.push_back({Text(std::u16string(texts::kRegisterControl)),
                  Progress(u"98%", 0),
                  {.kind = Kind::RichText},
                  Progress(u"98%", 300)});
  // Finish stands alone as step 12. The runner marks the run finished only when it executes this
  // action.
  plan.push_back({{.kind = Kind::Finish}});
  return plan;
}

}  // namespace norvella::setup
