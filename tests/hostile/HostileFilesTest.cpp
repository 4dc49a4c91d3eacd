// Writes that cannot happen (a full disk, a file held by another program, a
// folder or a link where config.ini should be, a path too long), writers
// killed mid-write, and a hand-edited name that points out of the Macros
// folder. Whatever happens, config.ini is the old file or the new one, a
// failed save is never taken for a saved one, and nothing outside the data
// folder changes.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "ApplyLoopRecords.h"
#include "model/ConfigApply.h"
#include "model/ConfigIni.h"
#include "model/DataFolder.h"
#include "model/FileInPlace.h"
#include "model/FileReplace.h"
#include "model/GroupKeys.h"
#include "HostileSupport.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "input/MacroFiles.h"
#include "TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

class CountingHost final : public IDriverHostLink {
public:
    HWND FindDriverHost() override { return reinterpret_cast<HWND>(0x4321); }
    void PostConfigChanged(HWND) override { ++posts; }
    int posts = 0;
};

// Starts the helper program that applies to file over and over.
bool StartApplyLoop(const std::wstring& file, PROCESS_INFORMATION* pi, const wchar_t* option = L"")
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring loop = self;
    loop = loop.substr(0, loop.find_last_of(L'\\') + 1) + L"ApplyLoop.exe";
    std::wstring cmd = L"\"" + loop + L"\" \"" + file + L"\" " + option;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    return CreateProcessW(loop.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, pi) != FALSE;
}

class HostileFiles : public hostile::ScratchDataFolderTest {
protected:
    void SetUp() override
    {
        ScratchDataFolderTest::SetUp();
        file = data + L"config.ini";
        // Every group whole on disk, as after a few applies.
        applyloop::Record(saved, 1);
        ASSERT_EQ(WriteConfigIni(saved, file, 7), L"");
        working = saved;
    }
    void TearDown() override
    {
        SetFileWriteLimitForTest(-1);
        ScratchDataFolderTest::TearDown();
    }
    // Expects the apply to fail with a reason and to leave file, saved copy
    // and driver host as they were.
    void ExpectRefused(const std::wstring& path, const char* what)
    {
        const std::string before = ReadFileBytes(path);
        const tagCONFIGDATA savedBefore = saved;
        const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, path);
        EXPECT_TRUE(r.Failed) << what;
        EXPECT_NE(r.Error, L"") << what;
        EXPECT_EQ(host.posts, 0) << what;
        EXPECT_EQ(memcmp(&saved, &savedBefore, sizeof saved), 0) << what;
        EXPECT_TRUE(ReadFileBytes(path) == before) << what;
    }

    std::wstring file;
    tagCONFIGDATA saved, working;
    CountingHost host;
};

} // namespace

// No small volume can be mounted here, so the disk fills at the seam where
// the bytes are written: at the size where the platform's writer cut the
// file mid-section, and at every stage of the write before and after.
TEST_F(HostileFiles, FullDiskLeavesEveryGroupAndReportsIt)
{
    const std::string before = ReadFileBytes(file);
    ASSERT_GT(before.size(), 16384u);
    working.Group[0].Key[0] = 200;
    for (long long limit : {0LL, 1LL, 16384LL, static_cast<long long>(before.size()) - 1}) {
        SetFileWriteLimitForTest(limit);
        ExpectRefused(file, ("disk full at " + std::to_string(limit)).c_str());
    }
    SetFileWriteLimitForTest(-1);
    tagCONFIGDATA back;
    InitConfigData(back);
    ReadConfigIni(back, file);
    EXPECT_EQ(memcmp(&back.Group[2], &saved.Group[2], sizeof back.Group[2]), 0) << "GROUP2 untouched";
    // With room again the same apply saves: the edit was never taken as saved.
    EXPECT_FALSE(ApplyConfigChecked(working, saved, host, file).Failed);
    EXPECT_EQ(host.posts, 1);
    ReadConfigIni(back, file);
    EXPECT_EQ(back.Group[0].Key[0], 200);
}

TEST_F(HostileFiles, HeldMisplacedOrTooDeepConfigIniIsNeverTakenAsSaved)
{
    working.Group[1].LedColor = 0x123456;
    {
        HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ExpectRefused(file, "held without write sharing");
        CloseHandle(held);
    }
    const std::wstring folder = data + L"folder.ini";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ExpectRefused(folder, "a folder");

    // Folders to exactly 14 characters short of the limit, whatever the
    // scratch folder's length: config.ini still fits, its scratch copy
    // beside it does not.
    const size_t target = MAX_PATH - 14;
    ASSERT_LT(data.size() + 2, target);
    std::wstring deep = data;
    while (deep.size() < target) {
        const size_t left = target - deep.size();
        deep += std::wstring(left > 150 ? 100 : left - 1, L'd') + L"\\";
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr)) << GetLastError();
    }
    ExpectRefused(deep + L"config.ini", "path too long");
    EXPECT_FALSE(testsupport::FileExists(deep + L"config.ini"));
}

// A link where config.ini should be would take the write out of the data
// folder. Links can only be tested where the platform lets a program make
// them.
TEST_F(HostileFiles, LinkWhereConfigIniShouldBeIsNotWrittenThrough)
{
    const std::wstring outside = root.File(L"outside.ini");
    WriteFileBytes(outside, hostile::Utf16File(L"[Keep]\r\nMe=1\r\n"));
    DeleteFileW(file.c_str());
    const BOOL made = CreateSymbolicLinkW(file.c_str(), outside.c_str(), 0);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (!made || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "this platform makes no links for a program: " << made << " " << attributes << " "
                     << GetLastError();
    working.Group[0].Key[0] = 1;
    const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, file);
    EXPECT_TRUE(r.Failed);
    EXPECT_EQ(host.posts, 0);
    EXPECT_EQ(ReadFileBytes(outside), hostile::Utf16File(L"[Keep]\r\nMe=1\r\n"));
}

namespace {

// Under Wine a folder link made from the host's side shows as a reparse
// point, as a junction does on Windows; the host's ln makes one. False
// where that cannot be done.
bool MakeFolderLink(const std::wstring& target, const std::wstring& link)
{
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        return false;
    char* from = toUnix(target.c_str());
    char* to = toUnix(link.c_str());
    std::string cmd = std::string("Z:\\bin\\ln -s \"") + (from ? from : "") + "\" \"" + (to ? to : "") + "\"";
    HeapFree(GetProcessHeap(), 0, from);
    HeapFree(GetProcessHeap(), 0, to);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA("Z:\\bin\\ln", &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    // A host program's end cannot be waited for; the link's arrival can.
    return testsupport::PumpUntil([&] {
        const DWORD attributes = GetFileAttributesW(link.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    });
}

} // namespace

// Users move their application data with linked folders: a data folder that
// is itself a link is saved to; a linked folder inside it is not written
// through.
TEST_F(HostileFiles, LinkedDataFolderIsSavedToButALinkedMacrosFolderIsNot)
{
    const std::wstring moved = root.File(L"moved");
    ASSERT_TRUE(CreateDirectoryW(moved.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((moved + L"\\Macros").c_str(), nullptr));
    if (!MakeFolderLink(moved, root.File(L"linked")))
        GTEST_SKIP() << "no folder link can be made here";
    SetDataFolder(root.File(L"linked\\"));
    const std::wstring linkedFile = root.File(L"linked\\config.ini");
    working.Group[0].Key[0] = 5;
    const tagAPPLYRESULT r = ApplyConfigChecked(working, saved, host, linkedFile);
    EXPECT_FALSE(r.Failed) << testing::PrintToString(r.Error);
    tagCONFIGDATA back;
    InitConfigData(back);
    ReadConfigIni(back, moved + L"\\config.ini");
    EXPECT_EQ(back.Group[0].Key[0], 5) << "the file is where the link leads";
    tagMACROBUFFER macro{};
    macro.MacroEvents[0] = {1, 0x41};
    macro.MacroEventCount = 1;
    EXPECT_EQ(WriteMacroFile(L"moved", macro), MacroFileResult::Ok);
    EXPECT_TRUE(testsupport::FileExists(moved + L"\\Macros\\moved.ini"));

    // Inside the data folder a link is refused, and what it leads to stays.
    SetDataFolder(data);
    const std::wstring outside = root.File(L"outside");
    ASSERT_TRUE(CreateDirectoryW(outside.c_str(), nullptr));
    ASSERT_TRUE(RemoveDirectoryW((data + L"Macros").c_str()));
    ASSERT_TRUE(MakeFolderLink(outside, data + L"Macros"));
    EXPECT_EQ(WriteMacroFile(L"escape", macro), MacroFileResult::Failed);
    EXPECT_FALSE(testsupport::FileExists(outside + L"\\escape.ini"));
}

// A writer killed at any moment leaves config.ini whole: one of the two
// records the loop writes, never a mix or a cut file. With the file held by
// a reader, each write goes in place; what a kill leaves then is mended as
// the next start mends it.
TEST_F(HostileFiles, KillsDuringContinuousAppliesLeaveAWholeFile)
{
    tagCONFIGDATA a, b;
    applyloop::Record(a, 1);
    applyloop::Record(b, 2);
    std::mt19937 random(20);
    int sawA = 0, sawB = 0;
    auto killOnce = [&](int kill, const wchar_t* option, DWORD longest) {
        PROCESS_INFORMATION pi = {};
        ASSERT_TRUE(StartApplyLoop(file, &pi, option));
        Sleep(std::uniform_int_distribution<DWORD>(0, longest)(random));
        TerminateProcess(pi.hProcess, 9);
        WaitForSingleObject(pi.hProcess, 10000);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        ASSERT_EQ(code, 9u) << "the loop ran until it was killed";

        ASSERT_NE(RecoverInterruptedWrite(file), RecoveryOutcome::Failed) << "after kill " << kill;
        ASSERT_EQ(hostile::IniProblem(file), "") << "after kill " << kill;
        tagCONFIGDATA back;
        InitConfigData(back);
        ReadConfigIni(back, file);
        const bool isA = memcmp(&back, &a, sizeof back) == 0;
        const bool isB = memcmp(&back, &b, sizeof back) == 0;
        ASSERT_TRUE(isA || isB) << "after kill " << kill;
        sawA += isA;
        sawB += isB;
    };
    for (int kill = 0; kill < 250 && !HasFatalFailure(); ++kill)
        killOnce(kill, L"", 60);
    HANDLE held =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (int kill = 0; kill < 100 && !HasFatalFailure(); ++kill)
        killOnce(kill, L"--in-place", 120);
    CloseHandle(held);
    EXPECT_GT(sawA + sawB, 0);
    // The scratch files of killed writers go with the next write, this
    // process's first or not.
    working.Group[0].Key[0] = 77;
    saved = working;
    saved.Group[0].Key[0] = 78;
    ASSERT_FALSE(ApplyConfigChecked(working, saved, host, file).Failed);
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((data + L"*.tmp").c_str(), &found);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "scratch files left, the first " << testing::PrintToString(found.cFileName);
    if (h != INVALID_HANDLE_VALUE)
        FindClose(h);
    EXPECT_FALSE(testsupport::FileExists(RecoveryPathOf(file)));
}

// A writer killed mid-write leaves its scratch file; the next writing
// process clears those of writers that are gone before its first write of
// that file, and leaves a living writer's alone.
TEST_F(HostileFiles, ScratchFilesOfGoneWritersGoWithTheFirstWrite)
{
    const std::wstring target = data + L"another.ini";
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(StartApplyLoop(data + L"unused.ini", &pi));
    TerminateProcess(pi.hProcess, 9);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    const std::wstring gone = target + L"." + std::to_wstring(pi.dwProcessId) + L"-1.tmp";
    const std::wstring living = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-999.tmp";
    WriteFileBytes(gone, "half a file");
    WriteFileBytes(living, "being written");

    ASSERT_EQ(WriteConfigIni(working, target, 7), L"");
    EXPECT_FALSE(testsupport::FileExists(gone));
    EXPECT_TRUE(testsupport::FileExists(living));
    DeleteFileW(living.c_str());
}

// A macro name edited into config.ini by hand that points out of the Macros
// folder is neither read nor written through.
TEST_F(HostileFiles, HandEditedMacroNameOutOfTheMacrosFolderIsNeitherReadNorWritten)
{
    tagMACROBUFFER macro{};
    macro.MacroEvents[0] = {1, 0x41};
    macro.MacroEvents[1] = {0, 0x41};
    macro.MacroEventCount = 2;
    ASSERT_EQ(WriteMacroFile(L"victim", macro), MacroFileResult::Ok);
    // The victim: a whole macro file one and two levels above Macros.
    const std::string victim = ReadFileBytes(data + L"Macros\\victim.ini");
    WriteFileBytes(data + L"victim.ini", victim);
    WriteFileBytes(root.File(L"victim.ini"), victim);
    ASSERT_TRUE(WriteIniInt(file, L"GROUP0", L"ButtonFunc1", 17));
    ASSERT_TRUE(testsupport::WriteIniText(file, L"GROUP0", L"MacroName1", L"..\\..\\victim"));
    ASSERT_TRUE(testsupport::WriteIniText(file, L"GROUP0", L"MacroName2", L"..\\victim"));
    ASSERT_TRUE(WriteIniInt(file, L"GROUP0", L"ButtonFunc2", 17));
    const auto before = hostile::TakeSnapshot(root.Path(), L"data\\");

    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    ReadConfigIni(cfg, file);
    SanitizeConfigData(cfg, cfg);
    EXPECT_EQ(GetStringField(cfg.Group[0].MacroKey[0].MacroName), L"..\\..\\victim") << "kept as text";
    RefreshMacroKeys(cfg.Group[0]);
    for (int k = 0; k < 2; ++k) {
        for (uint8_t b : cfg.Group[0].MacroKey[k].KeyInfo)
            ASSERT_EQ(b, 0) << "nothing of the victim read into key " << k;
    }
    EXPECT_EQ(WriteMacroFile(L"..\\..\\victim", macro), MacroFileResult::NameRefused);
    tagCONFIGDATA savedCfg = cfg;
    savedCfg.Group[0].Key[0] = 1;
    EXPECT_FALSE(ApplyConfigChecked(cfg, savedCfg, host, file).Failed);
    EXPECT_EQ(hostile::Difference(before, hostile::TakeSnapshot(root.Path(), L"data\\")), L"");
    EXPECT_EQ(ReadFileBytes(data + L"victim.ini"), victim);
}

// A macro file that cannot be written whole stays as it was, and the
// failure is reported with its reason.
TEST_F(HostileFiles, MacroFileOnAFullDiskStaysAsItWas)
{
    tagMACROBUFFER macro{};
    macro.MacroEvents[0] = {1, 0x41};
    macro.MacroEventCount = 1;
    ASSERT_EQ(WriteMacroFile(L"keep", macro), MacroFileResult::Ok);
    const std::wstring path = data + L"Macros\\keep.ini";
    const std::string before = ReadFileBytes(path);
    macro.MacroEvents[1] = {0, 0x41};
    macro.MacroEventCount = 2;
    SetFileWriteLimitForTest(static_cast<long long>(before.size()) / 2);
    EXPECT_EQ(WriteMacroFile(L"keep", macro), MacroFileResult::Failed);
    EXPECT_NE(LastFileReplaceError(), L"");
    SetFileWriteLimitForTest(-1);
    EXPECT_TRUE(ReadFileBytes(path) == before);
    EXPECT_EQ(WriteMacroFile(L"keep", macro), MacroFileResult::Ok);
    EXPECT_EQ(LastFileReplaceError(), L"");
}
