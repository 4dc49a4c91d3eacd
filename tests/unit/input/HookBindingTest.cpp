#include "input/HookBinding.h"

#include <gtest/gtest.h>

#include "model/DataFolder.h"
#include "TestSupport.h"

namespace {

std::wstring PartialHookFolder()
{
    // The tests run from the build's tests folder, beside partial_hook.
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder(exe);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return folder + L"partial_hook\\";
}

int CountPosted(HWND window, UINT message)
{
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, window, message, message, PM_REMOVE))
        ++n;
    return n;
}

TEST(HookBinding, ShippedLibraryHasAllFourEntryPoints)
{
    tagHOOKENTRIES e = LoadHookLibrary(testsupport::BinDir());
    ASSERT_NE(e.Module, nullptr);
    EXPECT_NE(e.InstallHook, nullptr);
    EXPECT_NE(e.RemoveHook, nullptr);
    EXPECT_NE(e.InstallMouseHook, nullptr);
    EXPECT_NE(e.RemoveMouseHook, nullptr);
    // Loaded by full path: the module is the one in that folder.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(e.Module, path, MAX_PATH);
    EXPECT_EQ(CompareStringOrdinal(path, -1, (testsupport::BinDir() + L"Tapline.dll").c_str(), -1, TRUE), CSTR_EQUAL);
}

TEST(HookBinding, MissingLibraryLeavesEveryEntryEmpty)
{
    testsupport::TempFolder empty;
    // A relative or empty folder must not fall back to the library search
    // path, even where a Tapline.dll can be found from the current folder.
    SetCurrentDirectoryW(testsupport::BinDir().c_str());
    for (const std::wstring& folder : {empty.Path(), std::wstring(), std::wstring(L".\\")}) {
        tagHOOKENTRIES e = LoadHookLibrary(folder);
        EXPECT_EQ(e.Module, nullptr);
        EXPECT_EQ(e.InstallHook, nullptr);
        EXPECT_EQ(e.RemoveHook, nullptr);
        EXPECT_EQ(e.InstallMouseHook, nullptr);
        EXPECT_EQ(e.RemoveMouseHook, nullptr);
    }
}

// The program's binding, bound once to a library without the mouse entry
// points: the calls that exist get through, the others are skipped.
TEST(HookBinding, BindsOnceAndSkipsMissingEntryPoints)
{
    const std::wstring folder = PartialHookFolder();
    ASSERT_TRUE(testsupport::FileExists(folder + L"Tapline.dll"));
    SetProgramFolder(folder);
    BindHookLibrary();
    const tagHOOKENTRIES bound = BoundHookLibrary();
    ASSERT_NE(bound.Module, nullptr);
    EXPECT_NE(bound.InstallHook, nullptr);
    EXPECT_NE(bound.RemoveHook, nullptr);
    EXPECT_EQ(bound.InstallMouseHook, nullptr);
    EXPECT_EQ(bound.RemoveMouseHook, nullptr);

    SetProgramFolder(testsupport::BinDir());
    BindHookLibrary();
    EXPECT_EQ(BoundHookLibrary().Module, bound.Module);

    HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    InstallHook(window);
    RemoveHook();
    RemoveMouseHook();
    RemoveHook();
    EXPECT_EQ(CountPosted(window, WM_APP + 7), 2);
    DestroyWindow(window);
}

} // namespace
