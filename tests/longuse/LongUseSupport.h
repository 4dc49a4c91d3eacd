#pragma once
// Repeats one open-and-close cycle and checks that the live GDI and GDI+
// objects held by our owners return to their count after warm-up, and that
// the process's memory settles.
#include <windows.h>

#include <functional>
#include <string>

namespace longuse {

struct MemoryFigures {
    SIZE_T workingSet;
    // Committed private pages, summed from the address space: Wine gives no
    // private-bytes figure through GetProcessMemoryInfo.
    SIZE_T privateBytes;
};
MemoryFigures ProcessMemory(HANDLE process = GetCurrentProcess());

// Called by a cycle while its dialog or menu is open: proves the owners'
// counts saw the objects it holds, so a settled count means something.
void NoteOpen();

// Memory a loop may add after warm-up before it counts as growth: allocator
// and Wine caches settle in steps, a leak grows with the count.
constexpr SIZE_T kMemorySlack = 24u * 1024 * 1024;

// Runs cycle `warmUp` times, then `count` times; expects the live object
// counts to equal those after warm-up and the private bytes to stay within
// kMemorySlack. When the cycle called NoteOpen, the counts it saw open must
// have been above the settled ones. Prints the time of one cycle.
void ExpectCyclesSettle(const char* what, int warmUp, int count, const std::function<void()>& cycle);

} // namespace longuse
