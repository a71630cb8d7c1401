// The twelve install steps for every combination of the three options: the texts, percentages
// and bar widths the window shows, and the shortcuts each combination makes.
#include "setup/install_plan.h"

#include <gtest/gtest.h>

#include "common/utf.h"

namespace norvella::setup {
namespace {

const Places kPlaces = {
    .source = u"E:\\dist",
    .install = u"D:\\我的 软件\\Norvella",
    .desktop = u"C:\\Users\\李雷\\Desktop",
    .programs = u"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs",
    .quick_launch =
        u"C:\\Users\\李雷\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch\\",
    .temp = u"C:\\Users\\李雷\\Temp",
};

struct Shown {
  std::u16string percent;
  int bar;
  std::u16string step_text;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> WhatIsShown(const std::vector<Step>& plan) {
  std::vector<Shown> shown;
  int bar = kStartBar;
  std::u16string text;
  for (const Step& step : plan) {
    for (const Action& action : step) {
      if (action.kind == Action::Kind::Text) text = action.text;
      if (action.kind == Action::Kind::Progress) {
        bar += action.bar;
        shown.push_back({action.text, bar, text});
      }
    }
  }
  return shown;
}

std::vector<std::u16string> Made(const std::vector<Step>& plan, Action::Kind kind) {
  std::vector<std::u16string> made;
  for (const Step& step : plan)
    for (const Action& action : step)
      if (action.kind == kind) made.push_back(action.path);
  return made;
}

TEST(InstallPlan, EveryCombinationOfOptionsShowsItsStepsAndFillsTheBarTo8050) {
  const std::u16string dir = kPlaces.install;
  const std::u16string group = kPlaces.programs + u"\\Kelmora\\Norvella";
  const std::vector<Shown> copies = {
      {u"5%", 550, u"复制文件 " + dir + u"\\Uninstall.exe"},
      {u"15%", 1050, u"复制文件 " + dir + u"\\NVGuide.exe"},
      {u"25%", 1550, u"复制文件 " + dir + u"\\NorvellaA.exe"},
      {u"35%", 2050, u"复制文件 " + dir + u"\\NorvellaB.exe"},
      {u"45%", 2550, u"复制文件 " + dir + u"\\Bytora.exe"},
      {u"55%", 3050, u"复制文件 " + dir + u"\\Scrivlet.exe"},
      {u"60%", 3300, u"复制文件 " + dir + u"\\Logo.ico"},
      {u"65%", 3550, u"复制文件 " + dir + u"\\UserSkin"},
  };
  for (int bits = 0; bits < 8; ++bits) {
    const Options options{.desktop_link = (bits & 1) != 0,
                          .start_menu = (bits & 2) != 0,
                          .quick_launch = (bits & 4) != 0};
    std::vector<Shown> expected = copies;
    const std::u16string links_text = options.desktop_link
                                          ? u"创建桌面快捷方式 " + dir + u"Norvella.lnk"
                                          : copies.back().step_text;
    expected.push_back({u"72%", 4250, links_text});
    expected.push_back({u"78%", 4950, u"写入卸载信息 ..."});
    if (options.start_menu) {
      const std::u16string text = u"创建开始菜单项目 " + group;
      expected.push_back({u"82%", 5650, text});
      expected.push_back({u"86%", 6350, text});
      expected.push_back({u"90%", 7050, text});
      expected.push_back({u"94%", 7750, text});
    } else {
      expected.push_back({u"94%", 7750, u"写入卸载信息 ..."});
    }
    expected.push_back({u"98%", 7750, u"正在注册组件..."});
    expected.push_back({u"98%", 8050, u"正在注册组件..."});

    const std::vector<Step> plan = InstallPlan(options, kPlaces, u"WIN7");
    ASSERT_EQ(plan.size(), 12u);
    EXPECT_EQ(WhatIsShown(plan), expected) << "options " << bits;
    EXPECT_EQ(plan.back().front().kind, Action::Kind::Finish);

    std::vector<std::u16string> links;
    if (options.desktop_link) links.push_back(kPlaces.desktop + u"\\Norvella.lnk");
    if (options.start_menu) {
      for (const char16_t* name : {u"启动向导.lnk", u"便利贴实用版.lnk", u"便利贴个性版.lnk",
                                   u"Bytora.lnk", u"卸载Norvella.lnk"})
        links.push_back(group + u"\\" + name);
    }
    EXPECT_EQ(Made(plan, Action::Kind::Link), links) << "options " << bits;
    EXPECT_EQ(Made(plan, Action::Kind::Pin).size(), options.quick_launch ? 1u : 0u);
  }
}

TEST(InstallPlan, QuickLaunchIsAShortcutOnXpAndATaskbarPinFromTheTemporaryFolderElsewhere) {
  const Options only_quick_launch{.desktop_link = false, .start_menu = false, .quick_launch = true};
  const auto xp = InstallPlan(only_quick_launch, kPlaces, u"WINXP");
  EXPECT_EQ(Made(xp, Action::Kind::Link),
            std::vector<std::u16string>{kPlaces.quick_launch + u"Norvella.lnk"});
  EXPECT_TRUE(Made(xp, Action::Kind::Pin).empty());
  for (const std::u16string_view tag : {u"WIN7", u"WIN8", u""}) {
    const auto other = InstallPlan(only_quick_launch, kPlaces, tag);
    EXPECT_TRUE(Made(other, Action::Kind::Link).empty());
    EXPECT_EQ(Made(other, Action::Kind::Pin),
              std::vector<std::u16string>{kPlaces.temp + u"\\Norvella.lnk"});
  }
}

TEST(InstallPlan, FilesComeFromTheInstallersFolderAndTheInstallerBecomesTheUninstaller) {
  const auto plan = InstallPlan({}, kPlaces, u"WIN7");
  std::vector<std::pair<std::u16string, std::u16string>> copies;
  for (const Step& step : plan)
    for (const Action& action : step)
      if (action.kind == Action::Kind::Copy) copies.emplace_back(action.from, action.path);
  ASSERT_EQ(copies.size(), 8u);
  EXPECT_EQ(copies[0].first, u"E:\\dist\\NV_Setup.exe");
  EXPECT_EQ(copies[0].second, kPlaces.install + u"\\Uninstall.exe");
  EXPECT_EQ(copies[7].first, u"E:\\dist\\UserSkin");
}

}  // namespace
}  // namespace norvella::setup
