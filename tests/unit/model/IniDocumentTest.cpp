// The in-memory INI reader and composer held against the platform's own
// private-profile calls, over the shipped files, the generated skins and
// hand-edited files.
#include "model/IniDocument.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/FileReplace.h"
#include "model/GroupKeys.h"
#include "ModelTestUtil.h"
#include "TestSupport.h"

using modeltest::SplitNulList;
using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::WriteFileBytes;

namespace {

struct Fixture {
    const char* name;
    std::string bytes;
};

std::string Utf16(const std::wstring& text)
{
    std::string bytes("\xFF\xFE", 2);
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

const char kHandEdited[] = "; a comment above every section\r\n"
                           "\r\n"
                           "   \r\n"
                           "loose=before any section\r\n"
                           "[setting]\r\n"
                           "  profile = 2  \r\n"
                           "TrayEnabled=1\r\n"
                           "OSDEnabled\r\n"
                           ";OSDEnabled=0\r\n"
                           "\r\n"
                           "[Unknown]\r\n"
                           "x=1\r\n"
                           "[GROUP0]\r\n"
                           "WinKey=0\r\n"
                           "winkey=1\r\n"
                           "Key1 = \"12\"\r\n"
                           "Key2=\t-7 apples\r\n"
                           "App='game.exe'\r\n"
                           "Path1=\"C:\\a b\\x.exe\r\n"
                           "Path2=\"\r\n"
                           "Path3=\"\"\r\n"
                           "Path4='mixed\"\r\n"
                           "MacroName1=..\\..\\victim\r\n"
                           "KeyInfo1=0102030406\r\n"
                           "KeyInfo2=0102030407\r\n"
                           "KeyInfo3=01020304\r\n"
                           "KeyInfo4=0a0B0c0D2E\r\n"
                           "empty=\r\n"
                           "=novalue\r\n"
                           "a]=b\r\n"
                           "[ GROUP1 ]\r\n"
                           "Key1=5\r\n"
                           "[Group0]\r\n"
                           "Key3=7\r\n"
                           "[GROUP2\r\n"
                           "Key4=8\r\n"
                           "[broken]]\r\n"
                           "c=d\r\n"
                           "[]\r\n"
                           "e=f\r\n";

std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> f;
    const std::wstring bin = testsupport::BinDir();
    const std::wstring src = testsupport::SourceDir();
    for (const wchar_t* name : {L"config.ini", L"macrolist.ini"})
        f.push_back({"shipped default", ReadFileBytes(src + L"defaults\\" + name)});
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((bin + L"skins\\*.ini").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do
            f.push_back({"generated skin", ReadFileBytes(bin + L"skins\\" + found.cFileName)});
        while (FindNextFileW(h, &found));
        FindClose(h);
    }
    f.push_back({"hand-edited 8-bit", kHandEdited});
    std::wstring wide;
    for (const char* p = kHandEdited; *p; ++p)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    f.push_back({"hand-edited UTF-16LE", Utf16(wide + L"[Names]\r\nName=Makro \x00e4\x65e5\x672c\r\n")});
    f.push_back({"8-bit text", "[S]\r\nName=Caf\xe9 \xc4\xd6\xdc \xb5\r\nNAME=second\r\n"});
    f.push_back({"UTF-8 with mark", "\xEF\xBB\xBF[S]\r\nName=Caf\xC3\xA9\r\n"});
    f.push_back({"other line ends", "[S]\nA=1\n\n[T]\rB=2\r\r\tC\t=\t3\t\r\n\x1A"});
    f.push_back({"long lines", "[S]\r\nLong=" + std::string(200000, 'x') + "\r\nAfter=1\r\nQuoted=\"" +
                                   std::string(5000, 'y') + "\"\r\nEdge=\"" + std::string(4094, 'z') +
                                   "\"\r\nEdge2=\"" + std::string(4095, 'z') + "\"\r\n"});
    f.push_back({"no sections", "A=1\r\nB=2\r\n"});
    // A section long enough to be looked up through its index, with keys
    // again in other cases (the first counts) and lines that are no keys.
    std::string longSection = "[group1]\r\n";
    for (int i = 1; i <= 40; ++i)
        longSection += "Key" + std::to_string(i) + "=" + std::to_string(100 + i) + "\r\n";
    longSection += "KEY5=again\r\nkey7\r\n; Key8=comment\r\nledstage=3\r\nLEDSTAGE=4\r\n";
    f.push_back({"long section with repeats", longSection});
    return f;
}

std::wstring Lower(std::wstring s)
{
    CharLowerBuffW(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

// The platform's answer, told apart from a missing key by a default no line
// can hold.
bool PlatformString(const std::wstring& file, const std::wstring& section, const std::wstring& key, std::wstring* out)
{
    static const wchar_t kMissing[] = L"\x01missing\x01";
    std::vector<wchar_t> buf(CIniDocument::kStringBuffer, L'\0');
    const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), kMissing, buf.data(),
                                             static_cast<DWORD>(buf.size()), file.c_str());
    *out = std::wstring(buf.data(), n);
    return *out != kMissing;
}

// The platform's writer as the program used it: a new or empty file gets the
// UTF-16LE mark first, and every key is written and flushed on its own.
void PlatformWrite(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                   const std::wstring& value)
{
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size = {};
    if (GetFileSizeEx(h, &size) && size.QuadPart == 0) {
        DWORD written = 0;
        WriteFile(h, "\xFF\xFE", 2, &written, nullptr);
    }
    CloseHandle(h);
    WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str());
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
}

} // namespace

TEST(IniDocument, EveryLookupAnswersAsThePlatform)
{
    TempFolder tmp;
    int n = 0, compared = 0;
    for (const Fixture& fx : Fixtures()) {
        ASSERT_FALSE(fx.bytes.empty()) << fx.name;
        const std::wstring file = tmp.File(L"r" + std::to_wstring(n++) + L".ini");
        WriteFileBytes(file, fx.bytes);
        CIniDocument doc;
        doc.Parse(fx.bytes);

        std::vector<wchar_t> buf(1 << 20, L'\0');
        DWORD got = GetPrivateProfileSectionNamesW(buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
        std::set<std::wstring> sections = {L"Missing", L"GROUP2", L"broken", L"broken]", L"GROUP1"};
        for (const std::wstring& s : SplitNulList(buf, got)) {
            sections.insert(s);
            sections.insert(Lower(s));
        }
        for (const std::wstring& section : sections) {
            got = GetPrivateProfileSectionW(section.c_str(), buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
            std::set<std::wstring> keys = {L"Missing", L"OSDEnabled", L";OSDEnabled", L"a]", L"a"};
            for (const std::wstring& line : SplitNulList(buf, got)) {
                const std::wstring key = line.substr(0, line.find(L'='));
                keys.insert(key);
                keys.insert(Lower(key));
            }
            for (const std::wstring& key : keys) {
                if (key.empty())
                    continue;
                std::wstring expected, raw;
                const bool present = PlatformString(file, section, key, &expected);
                EXPECT_EQ(doc.FindRaw(section.c_str(), key.c_str(), &raw), present)
                    << fx.name << " [" << section << "] " << key;
                if (present) {
                    EXPECT_EQ(doc.GetString(section.c_str(), key.c_str(), L""), expected)
                        << fx.name << " [" << section << "] " << key;
                }
                // The structure reader over a block size the value could hold.
                if (present && raw.size() >= 2 && raw.size() % 2 == 0 && raw.size() < 1000) {
                    const unsigned size = static_cast<unsigned>(raw.size() / 2 - 1);
                    std::vector<unsigned char> a(size + 1, 0xEE), b(size + 1, 0xEE);
                    const bool ok =
                        GetPrivateProfileStructW(section.c_str(), key.c_str(), a.data(), size, file.c_str()) != FALSE;
                    EXPECT_EQ(doc.GetStruct(section.c_str(), key.c_str(), b.data(), size), ok)
                        << fx.name << " [" << section << "] " << key;
                    if (ok) {
                        EXPECT_EQ(a, b) << fx.name << " [" << section << "] " << key;
                    }
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000) << "the shipped files alone hold more keys";
}

// Changing keys in memory and composing once gives the bytes that writing
// the same keys one by one through the platform gives.
TEST(IniDocument, ComposedFileIsTheBytesThePlatformWriterLeaves)
{
    TempFolder tmp;
    tagGROUPCONFIG group = {};
    modeltest::FillGroup(group, 4);
    std::vector<std::pair<std::wstring, std::wstring>> edits = {
        {L"Setting", L"Profile"}, {L"setting", L"TrayEnabled"}, {L"GROUP0", L"WinKey"}, {L"GROUP0", L"OSDEnabled"},
        {L"New Section", L"A"},   {L"GROUP0", L"Key1"},         {L"S", L"Name"},        {L"GROUP0", L"Path1"},
    };
    std::vector<std::pair<std::wstring, std::wstring>> values = {
        {L"1", L""}, {L"0", L""}, {L"1", L""}, {L"0", L""}, {L"x y", L""}, {L"99", L""}, {L"  lead", L""}, {L"", L""},
    };
    std::vector<Fixture> fixtures = Fixtures();
    fixtures.push_back({"missing file", std::string()});
    int n = 0;
    for (const Fixture& fx : fixtures) {
        for (int pass = 0; pass < 2; ++pass) {
            const std::wstring a = tmp.File(L"p" + std::to_wstring(n) + L".ini");
            const std::wstring b = tmp.File(L"d" + std::to_wstring(n++) + L".ini");
            if (!fx.bytes.empty() || pass == 1) {
                WriteFileBytes(a, fx.bytes); // pass 1 of the missing file: an empty one
                WriteFileBytes(b, fx.bytes);
            }
            CIniDocument doc;
            ASSERT_TRUE(doc.Load(b));
            for (size_t i = 0; i < edits.size(); ++i) {
                PlatformWrite(a, edits[i].first, edits[i].second, values[i].first);
                doc.Set(edits[i].first.c_str(), edits[i].second.c_str(), values[i].first);
            }
            // A whole group body, then the same values again (no change).
            for (int again = 0; again < 2; ++again) {
                for (const auto& kv : GroupBodyValues(group)) {
                    PlatformWrite(a, L"GROUP1", kv.first, kv.second);
                    doc.Set(L"GROUP1", kv.first.c_str(), kv.second);
                }
            }
            ASSERT_TRUE(SaveIniDocument(doc, b).empty()) << fx.name;
            EXPECT_TRUE(ReadFileBytes(a) == ReadFileBytes(b)) << fx.name << " pass " << pass;
        }
    }
}

TEST(IniDocument, NothingIsWrittenWhenEveryValueIsAlreadyThere)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"same.ini");
    WriteFileBytes(file, "[S]\r\n  A = 1 \r\nB=x\r\n");
    CIniDocument doc;
    ASSERT_TRUE(doc.Load(file));
    EXPECT_FALSE(doc.Set(L"s", L"a", L"1"));
    EXPECT_FALSE(doc.Set(L"S", L"B", L"  x"));
    EXPECT_FALSE(doc.Changed());
    EXPECT_TRUE(SaveIniDocument(doc, file).empty());
    EXPECT_EQ(ReadFileBytes(file), "[S]\r\n  A = 1 \r\nB=x\r\n") << "not even recomposed";
    EXPECT_TRUE(doc.Set(L"S", L"B", L"y"));
    EXPECT_TRUE(doc.Changed());
}
