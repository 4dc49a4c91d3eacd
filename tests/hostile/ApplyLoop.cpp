// Applies two different records to the config.ini named on the command line,
// one after the other, until it is ended from outside. With "--in-place" a
// file that another program holds is written in place at once, without the
// wait for the reader to let go.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "ApplyLoopRecords.h"
#include "model/ConfigApply.h"
#include "model/FileReplace.h"

namespace {

class CNoDriverHost final : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return nullptr; }
    void PostConfigChanged(HWND) override {}
};

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2)
        return 2;
    const std::wstring file = argv[1];
    if (argc > 2 && std::wstring(argv[2]) == L"--in-place")
        SetReplaceWaitForTest(0);
    tagCONFIGDATA a, b, saved;
    applyloop::Record(a, 1);
    applyloop::Record(b, 2);
    saved = b;
    CNoDriverHost host;
    for (unsigned n = 0;; ++n) {
        const tagCONFIGDATA& next = n % 2 ? b : a;
        // The saved copy differs in every group, so each apply writes all of
        // them.
        applyloop::Record(saved, n % 2 ? 1 : 2);
        if (ApplyConfigChecked(next, saved, host, file).Failed)
            return 1;
    }
}
