// Command-line sender of one display command to the running on-screen
// display: finds its window by class name and sends the record with
// WM_COPYDATA.
#include "osd/OsdConstants.h"
#include "tools/osdsend/OsdSendArgs.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr int kExitSent = 0;
constexpr int kExitNoDisplay = 1;
constexpr int kExitBadArgs = 2;
// The display answers at once; a hung one must not hang the sender too.
constexpr UINT kAnswerTimeoutMs = 5000;

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i], argv[i] + wcslen(argv[i]));
    const osdsend::ParsedArgs parsed = osdsend::ParseArgs(args);
    if (parsed.action == osdsend::Action::Help) {
        std::fputs(osdsend::UsageText(), stdout);
        return kExitSent;
    }
    if (parsed.action == osdsend::Action::Error) {
        std::fprintf(stderr, "OsdSend: %s\nTry OsdSend --help.\n", parsed.error.c_str());
        return kExitBadArgs;
    }
    if (!parsed.warning.empty())
        std::fprintf(stderr, "OsdSend: warning: %s\n", parsed.warning.c_str());
    HWND target = FindWindowW(osd::kMainClassName, nullptr);
    if (!target) {
        std::fputs("OsdSend: the on-screen display is not running\n", stderr);
        return kExitNoDisplay;
    }
    COPYDATASTRUCT cds = {};
    cds.cbData = static_cast<DWORD>(sizeof parsed.command);
    cds.lpData = const_cast<tagOSDCOMMAND*>(&parsed.command);
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &answer) ||
        answer != 1) {
        std::fputs("OsdSend: the on-screen display did not answer\n", stderr);
        return kExitNoDisplay;
    }
    return kExitSent;
}
