#include "model/IniAccess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "IniFixtures.h"
#include "TestSupport.h"

using testsupport::TempFolder;

TEST(IniAccess, IntegersRoundTripAndMissingKeysGiveTheDefault)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"a.ini");
    EXPECT_EQ(ReadIniInt(f, L"S", L"K", -1), -1); // no file at all
    ASSERT_TRUE(WriteIniInt(f, L"S", L"K", -1));
    ASSERT_TRUE(WriteIniInt(f, L"S", L"Big", 16777215));
    EXPECT_EQ(ReadIniInt(f, L"S", L"K", 5), -1);
    EXPECT_EQ(ReadIniInt(f, L"S", L"Big", 0), 16777215);
    EXPECT_EQ(ReadIniInt(f, L"S", L"Other", 7), 7);
    EXPECT_EQ(ReadIniInt(f, L"T", L"K", 8), 8);
}

TEST(IniAccess, LeadingNumberParsing)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        int value;
    } cases[] = {
        {L"12", true, 12},      {L"-1", true, -1},
        {L"  42abc", true, 42}, {L"+3", true, 3},
        {L"abc", false, 0},     {L"", false, 0},
        {L"-", false, 0},       {L"4294967295", true, -1},
        {L"275", true, 275},    {L"2147483647", true, 2147483647},
    };
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(ParseLeadingInt(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(IniAccess, NonNumericValueGivesTheDefault)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"a.ini");
    testsupport::WriteFileBytes(f, "[S]\r\nK=abc\r\nE=\r\nN=300xyz\r\n");
    EXPECT_EQ(ReadIniInt(f, L"S", L"K", 9), 9);
    EXPECT_EQ(ReadIniInt(f, L"S", L"E", 9), 9);
    EXPECT_EQ(ReadIniInt(f, L"S", L"N", 9), 300);
}

TEST(IniAccess, StringsKeepEveryScriptInNewFiles)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"u.ini");
    const std::wstring name = L"Makro \x00e4\x00f6 \x65e5\x672c";
    ASSERT_TRUE(testsupport::WriteIniText(f, L"S", L"Name", name));
    EXPECT_EQ(ReadIniString(f, L"S", L"Name", L""), name);
    EXPECT_EQ(ReadIniString(f, L"S", L"None", L"dflt"), L"dflt");
    std::string bytes = testsupport::ReadFileBytes(f);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
}

TEST(IniAccess, EmptyFileIsWrittenAsUnicode)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"empty.ini");
    testsupport::WriteFileBytes(f, "");
    const std::wstring name = L"\x65e5\x672c";
    ASSERT_TRUE(testsupport::WriteIniText(f, L"S", L"Name", name));
    EXPECT_EQ(ReadIniString(f, L"S", L"Name", L""), name);
    std::string bytes = testsupport::ReadFileBytes(f);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
}

TEST(IniAccess, ExistingAnsiFileStaysReadableAndWritable)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"a.ini");
    testsupport::WriteFileBytes(f, "[Setting]\r\nProfile=2\r\n");
    EXPECT_EQ(ReadIniInt(f, L"Setting", L"Profile", 0), 2);
    ASSERT_TRUE(WriteIniInt(f, L"Setting", L"Profile", 1));
    EXPECT_EQ(ReadIniInt(f, L"Setting", L"Profile", 0), 1);
    std::string bytes = testsupport::ReadFileBytes(f);
    EXPECT_NE(bytes.find("Profile=1"), std::string::npos);
}

TEST(IniAccess, StringReadIsCappedAt4095Characters)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"a.ini");
    ASSERT_TRUE(testsupport::WriteIniText(f, L"S", L"Long", std::wstring(5000, L'x')));
    EXPECT_EQ(ReadIniString(f, L"S", L"Long", L"").size(), 4095u);
}

TEST(IniAccess, ByteBlockFormatAndChecks)
{
    TempFolder tmp;
    std::wstring f = tmp.File(L"b.ini");
    unsigned char zeros[160] = {};
    ASSERT_TRUE(testsupport::WriteIniBlock(f, L"S", L"Zero", zeros, sizeof zeros));
    EXPECT_EQ(ReadIniString(f, L"S", L"Zero", L""), std::wstring(322, L'0'));

    unsigned char block[4] = {0x01, 0xAB, 0xFF, 0x10};
    ASSERT_TRUE(testsupport::WriteIniBlock(f, L"S", L"B", block, sizeof block));
    EXPECT_EQ(ReadIniString(f, L"S", L"B", L""), L"01ABFF10BB"); // checksum 0x1BB & 0xFF

    unsigned char out[4] = {9, 9, 9, 9};
    ASSERT_TRUE(ReadIniStruct(f, L"S", L"B", out, sizeof out));
    EXPECT_EQ(memcmp(out, block, 4), 0);

    // Wrong checksum, wrong length and a missing key leave the buffer alone.
    const wchar_t* bad[] = {L"01ABFF10BC", L"01ABFF10", L"01ABFF10BB00"};
    for (const wchar_t* v : bad) {
        ASSERT_TRUE(testsupport::WriteIniText(f, L"S", L"X", v));
        unsigned char keep[4] = {7, 7, 7, 7};
        EXPECT_FALSE(ReadIniStruct(f, L"S", L"X", keep, sizeof keep)) << v;
        EXPECT_EQ(keep[0], 7) << v;
        EXPECT_EQ(keep[3], 7) << v;
    }
    unsigned char keep[4] = {7, 7, 7, 7};
    EXPECT_FALSE(ReadIniStruct(f, L"S", L"Missing", keep, sizeof keep));
    EXPECT_EQ(keep[0], 7);
}

namespace {

FILETIME LastWriteTime(const std::wstring& f)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExW(f.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

void SetLastWriteTime(const std::wstring& f, const FILETIME& t)
{
    HANDLE h = CreateFileW(f.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &t));
    CloseHandle(h);
}

} // namespace

// Reads are answered from memory; a file that changed since is read anew,
// whoever wrote it. A replace by this program counts even when the file kept
// its size and its time stamp (a coarse file-system clock gives two quick
// writes the same one).
TEST(IniAccess, ChangedFileIsReadAnew)
{
    TempFolder tmp;
    const std::wstring f = tmp.File(L"c.ini");
    struct Case {
        const char* how;
        std::function<void(const std::string&)> write;
        bool keepStamp;
    } cases[] = {
        {"another writer, other size", [&](const std::string& b) { testsupport::WriteFileBytes(f, b + "\r\n"); },
         false},
        {"replaced here, same size and stamp", [&](const std::string& b) { ASSERT_EQ(ReplaceFileContent(f, b), L""); },
         true},
        {"saved here, same size and stamp",
         [&](const std::string&) {
             CIniDocument doc;
             ASSERT_TRUE(doc.Load(f));
             doc.SetInt(L"S", L"K", ReadIniInt(f, L"S", L"K", 0) + 1);
             ASSERT_EQ(SaveIniDocument(doc, f), L"");
         },
         true},
    };
    int value = 1;
    for (const Case& c : cases) {
        testsupport::WriteFileBytes(f, "[S]\r\nK=" + std::to_string(value) + "\r\n");
        ASSERT_EQ(ReadIniInt(f, L"S", L"K", 0), value) << c.how;
        const FILETIME stamp = LastWriteTime(f);
        const std::string next = "[S]\r\nK=" + std::to_string(value + 1) + "\r\n";
        c.write(next);
        if (c.keepStamp) {
            SetLastWriteTime(f, stamp);
            ASSERT_EQ(testsupport::ReadFileBytes(f).size(), next.size()) << c.how;
        }
        EXPECT_EQ(ReadIniInt(f, L"S", L"K", 0), value + 1) << c.how;
        value += 2;
    }
}

// A writer that changes many keys starts from the document this process last
// wrote, but only while the file is still that one: whatever another writer
// put in since is kept, even in a file of the same size.
TEST(IniAccess, WriteFromTheKeptDocumentKeepsAnotherWritersChange)
{
    TempFolder tmp;
    const std::wstring f = tmp.File(L"w.ini");
    const struct {
        const char* how;
        std::string other;
        bool newStamp;
    } cases[] = {
        {"other size", "Other=longer", false},
        {"same size, other time stamp", "Other=b", true},
    };
    for (const auto& c : cases) {
        DeleteFileW(f.c_str());
        CIniDocument doc;
        ASSERT_TRUE(LoadIniDocumentCached(f, &doc));
        doc.SetInt(L"S", L"K", 1);
        doc.Set(L"S", L"Other", L"a");
        ASSERT_EQ(SaveIniDocumentCached(std::move(doc), f), L"") << c.how;
        FILETIME stamp = LastWriteTime(f);
        testsupport::WriteFileBytes(f, "[S]\r\nK=1\r\n" + c.other + "\r\n");
        if (c.newStamp) {
            stamp.dwHighDateTime += 1; // about seven minutes on
            SetLastWriteTime(f, stamp);
        }
        CIniDocument again;
        ASSERT_TRUE(LoadIniDocumentCached(f, &again));
        again.SetInt(L"S", L"K", 2);
        ASSERT_EQ(SaveIniDocumentCached(std::move(again), f), L"") << c.how;
        EXPECT_EQ(ReadIniString(f, L"S", L"Other", L""), std::wstring(c.other.begin() + 6, c.other.end())) << c.how;
        EXPECT_EQ(ReadIniInt(f, L"S", L"K", 0), 2) << c.how;
    }
}

// A changed file that cannot be read gives a writer no document to start
// from, not an empty one that would write over it.
TEST(IniAccess, ChangedFileThatCannotBeReadGivesNoDocumentToWriteFrom)
{
    TempFolder tmp;
    const std::wstring f = tmp.File(L"u.ini");
    CIniDocument doc;
    ASSERT_TRUE(LoadIniDocumentCached(f, &doc));
    doc.SetInt(L"S", L"K", 1);
    ASSERT_EQ(SaveIniDocumentCached(std::move(doc), f), L"");
    testsupport::WriteFileBytes(f, "[S]\r\nK=7\r\nKeep=1\r\n");
    HANDLE lock = CreateFileW(f.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    CIniDocument locked;
    std::wstring error;
    EXPECT_FALSE(LoadIniDocumentCached(f, &locked, &error));
    EXPECT_FALSE(error.empty());
    CloseHandle(lock);
    EXPECT_EQ(testsupport::ReadFileBytes(f), "[S]\r\nK=7\r\nKeep=1\r\n");
}
