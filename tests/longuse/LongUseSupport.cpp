#include "LongUseSupport.h"

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>

#include "winbase/GdiHandles.h"
#include "win/GdiplusSupport.h"

namespace longuse {

namespace {

long g_openPeak = -1;

} // namespace

void NoteOpen()
{
    g_openPeak = std::max(g_openPeak, LiveGdiObjects() + LiveGdiplusObjects());
}

MemoryFigures ProcessMemory(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(process, &pmc, sizeof pmc);
    SIZE_T committed = 0;
    MEMORY_BASIC_INFORMATION mbi = {};
    for (const char* at = nullptr; VirtualQueryEx(process, at, &mbi, sizeof mbi) == sizeof mbi;
         at = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize) {
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE)
            committed += mbi.RegionSize;
        if (static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize < at)
            break;
    }
    return {pmc.WorkingSetSize, committed};
}

void ExpectCyclesSettle(const char* what, int warmUp, int count, const std::function<void()>& cycle)
{
    for (int i = 0; i < warmUp; ++i)
        cycle();
    const long gdi = LiveGdiObjects();
    const long gdiplus = LiveGdiplusObjects();
    const MemoryFigures before = ProcessMemory();
    const DWORD start = GetTickCount();
    g_openPeak = -1;
    for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i)
        cycle();
    const DWORD elapsed = GetTickCount() - start;
    const MemoryFigures after = ProcessMemory();
    std::printf("%s: %d cycles, %.2f ms each; GDI %ld -> %ld, GDI+ %ld -> %ld (open %ld); private %lu -> %lu KB, "
                "working set %lu -> %lu KB\n",
                what, count, count ? static_cast<double>(elapsed) / count : 0.0, gdi, LiveGdiObjects(), gdiplus,
                LiveGdiplusObjects(), g_openPeak, static_cast<unsigned long>(before.privateBytes / 1024),
                static_cast<unsigned long>(after.privateBytes / 1024),
                static_cast<unsigned long>(before.workingSet / 1024),
                static_cast<unsigned long>(after.workingSet / 1024));
    std::fflush(stdout);
    if (g_openPeak >= 0) {
        EXPECT_GT(g_openPeak, gdi + gdiplus) << what << ": the owners never counted what was open";
    }
    EXPECT_EQ(LiveGdiObjects(), gdi) << what;
    EXPECT_EQ(LiveGdiplusObjects(), gdiplus) << what;
    EXPECT_LT(after.privateBytes, before.privateBytes + kMemorySlack) << what;
    EXPECT_LT(after.workingSet, before.workingSet + kMemorySlack) << what;
}

} // namespace longuse
