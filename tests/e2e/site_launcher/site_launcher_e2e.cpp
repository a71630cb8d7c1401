// Bytora under Wine: it opens the community site and ends, and no window of it ever shows.
#include <windows.h>
#include <gtest/gtest.h>

#include "tests/e2e/harness/harness.h"

namespace norvella::e2e {
namespace {

// Two runs in a row, each ending with one more opened address and no window.
TEST(BytoraE2e, OpensTheCommunitySiteAndEndsWithoutShowingAWindow) {
  OpenedAddresses addresses;
  ParkPointer();
  for (int run = 1; run <= 2; ++run) {
    Program bytora = Program::Start(DistPath(suite::Program::SiteLauncher));
    ASSERT_TRUE(bytora.started());
    bool shown = false;
    const bool ended = WaitUntil([&] {
      // Latched across polls, so a window seen once and gone before the end still fails the test.
      shown = shown || FindWindowOf(bytora.pid(), L"Bytora Bytora们永远的家") != nullptr;
      return !bytora.Running();
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(shown);
    // After run n exactly n addresses have been opened: one per run.
    EXPECT_TRUE(WaitUntil([&] { return addresses.Opened().size() == static_cast<size_t>(run); }));
  }
  EXPECT_EQ(addresses.Opened(),
            (std::vector<std::wstring>{L"https://bbs.kelmora.cn/", L"https://bbs.kelmora.cn/"}));
}

TEST(BytoraE2e, CarriesItsVersionAndDescription) {
  const std::wstring path = DistPath(suite::Program::SiteLauncher);
  DWORD handle = 0;
  // Zero means the file carries no version resource.
  const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &handle);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The high and low words give 1.0 here and 0.5 in the next line: version 1.0.0.5.
  EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 0u);
  EXPECT_EQ(fixed->dwFileVersionLS, (0u << 16) | 5u);
  wchar_t* description = nullptr;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\StringFileInfo\\080404B0\\FileDescription",
                               reinterpret_cast<void**>(&description), &length));
  EXPECT_STREQ(description, L"访问Bytora");
}

}  // namespace
}  // namespace norvella::e2e
