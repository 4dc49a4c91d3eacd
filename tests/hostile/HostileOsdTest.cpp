// The built OSD.exe fed WM_COPYDATA of every size from nothing to well past
// one command record, with random bytes: it answers each and keeps running.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "OsdCommand.h"
#include "OsdConstants.h"
#include "ProcessWindows.h"
#include "TestSupport.h"

namespace {

constexpr DWORD kStartMs = 20000;

using testsupport::FindProcessWindow;

// Any tag: the sender's own business.
LRESULT SendBytes(HWND wnd, const void* data, DWORD size)
{
    return testsupport::SendCopyData(wnd, data, size, size * 7919u);
}

TEST(HostileOsd, CopyDataOfEverySizeAndRandomContent)
{
    testsupport::ChildProcess osdProcess(L"OSD.exe");
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return (wnd = FindProcessWindow(osd::kMainClassName, osdProcess.Id())) != nullptr; }, kStartMs));

    std::mt19937 rng(4242);
    std::string bytes;
    int unanswered = 0;
    for (DWORD size = 0; size <= 2100; ++size) {
        bytes.assign(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(rng() & 0xFF);
        // A random record that happens to say "quit" would end the program
        // as asked; keep every record a display command.
        if (size >= offsetof(tagOSDCOMMAND, Kind) + sizeof(int32_t)) {
            int32_t kind = 0;
            memcpy(&kind, &bytes[offsetof(tagOSDCOMMAND, Kind)], sizeof kind);
            if (kind == osd::kKindQuit) {
                kind = 0;
                memcpy(&bytes[offsetof(tagOSDCOMMAND, Kind)], &kind, sizeof kind);
            }
        }
        const LRESULT answer = SendBytes(wnd, bytes.data(), size);
        if (answer != 1) {
            ++unanswered;
            ADD_FAILURE() << "size " << size << " answered " << answer;
            if (unanswered > 5)
                break;
        }
        ASSERT_FALSE(osdProcess.Exited()) << "ended after " << size << " bytes";
    }
    EXPECT_TRUE(IsWindow(wnd));
    // Still does what it is told.
    tagOSDCOMMAND quit{};
    quit.Kind = osd::kKindQuit;
    EXPECT_EQ(SendBytes(wnd, &quit, sizeof quit), 1);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return osdProcess.Exited(); }, 10000));
}

} // namespace
