#include "model/ConfigIni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/ConfigRecord.h"
#include "model/ModelConstants.h"
#include "model/IniAccess.h"
#include "IniFixtures.h"
#include "ModelTestUtil.h"
#include "TestSupport.h"

using namespace modeltest;
using testsupport::TempFolder;

namespace {

tagCONFIGDATA ReadRaw(const std::wstring& file)
{
    tagCONFIGDATA c;
    InitConfigData(c);
    ReadConfigIni(c, file);
    return c;
}

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::vector<std::wstring> Without(std::vector<std::wstring> lines, const std::wstring& prefix)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const std::wstring& l) { return l.compare(0, prefix.size(), prefix) == 0; }),
                lines.end());
    return lines;
}

} // namespace

TEST(ConfigIni, MissingOrEmptyFileGivesTheDefaults)
{
    TempFolder tmp;
    testsupport::WriteFileBytes(tmp.File(L"empty.ini"), "");
    for (const std::wstring& file : {tmp.File(L"missing.ini"), tmp.File(L"empty.ini")}) {
        tagCONFIGDATA raw = ReadRaw(file);
        EXPECT_EQ(raw.Group[0].LedColor, 16777215u);
        EXPECT_EQ(raw.Group[1].LedColor, 255u);
        EXPECT_EQ(raw.Group[2].LedColor, 16711680u);
        EXPECT_EQ(raw.Group[1].Key[4], -1);
        EXPECT_EQ(raw.Group[2].MacroKey[0].ButtonFunc, 0xFF);
        EXPECT_EQ(raw.Group[2].LEDState[1], 2);
        EXPECT_EQ(raw.Group[2].FlashState[4], 4);
        tagCONFIGDATA c;
        SanitizeConfigData(raw, c);
        EXPECT_EQ(c.Profile, 0);
        EXPECT_EQ(c.TrayEnabled, 1);
        EXPECT_EQ(c.OSDEnabled, 1);
        EXPECT_EQ(c.Group[1].Key[4], 0);
        EXPECT_EQ(c.Group[0].LedStage, 3);
    }
    EXPECT_FALSE(testsupport::FileExists(tmp.File(L"missing.ini"))) << "reading creates nothing";
}

TEST(ConfigIni, ReaderTakesValuesAsTheyStandAndTheSanitiserMendsThem)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    testsupport::WriteFileBytes(file, "[Setting]\r\nProfile=5\r\nTrayEnabled=-1\r\nOSDEnabled=0\r\n"
                                      "[GROUP0]\r\nWinKey=7\r\nLedStage=-1\r\nLEDState5=0\r\nFlashState4=5\r\n"
                                      "LedColor=-1\r\nApp=" +
                                          std::string(60, 'a') +
                                          "\r\nKey5=300\r\nKey6=12abc\r\nKey7=abc\r\n"
                                          "ButtonFunc1=275\r\nAdvFunc1=-1\r\nKeyNumber1=256\r\nMacroName1=" +
                                          std::string(70, 'm') + "\r\nPath1=" + std::string(300, 'p') +
                                          "\r\nKeyInfo1=" + Repeat("01", 160) + "\r\nKeyInfo2=" + Repeat("02", 160) +
                                          "40\r\nKeyInfo3=" + Repeat("03", 160) +
                                          "E1\r\n"
                                          "[GROUP1]\r\nLedColor=65280\r\n");
    const tagCONFIGDATA raw = ReadRaw(file);
    const tagGROUPCONFIG& g = raw.Group[0];
    EXPECT_EQ(raw.Profile, 5);
    EXPECT_EQ(raw.TrayEnabled, -1);
    EXPECT_EQ(raw.OSDEnabled, 0);
    EXPECT_EQ(g.WinKey, 7);
    EXPECT_EQ(g.LedStage, -1);
    EXPECT_EQ(g.LEDState[0], 1) << "missing key";
    EXPECT_EQ(g.LEDState[4], 0);
    EXPECT_EQ(g.FlashState[3], 5);
    EXPECT_EQ(g.LedColor, 0xFFFFFFFFu);
    EXPECT_EQ(GetStringField(g.App), std::wstring(49, L'a'));
    EXPECT_EQ(g.Key[4], 300);
    EXPECT_EQ(g.Key[5], 12);
    EXPECT_EQ(g.Key[6], -1) << "not a number";
    EXPECT_EQ(g.Key[7], -1) << "missing";
    EXPECT_EQ(g.MacroKey[0].ButtonFunc, 19) << "low byte of 275";
    EXPECT_EQ(g.MacroKey[0].AdvFunc, 0xFF);
    EXPECT_EQ(g.MacroKey[0].KeyNumber, 0);
    EXPECT_EQ(g.MacroKey[1].ButtonFunc, 0xFF);
    EXPECT_EQ(GetStringField(g.MacroKey[0].MacroName), std::wstring(49, L'm'));
    EXPECT_EQ(GetStringField(g.MacroKey[0].Path), std::wstring(259, L'p'));
    const uint8_t zero[160] = {};
    uint8_t twos[160];
    memset(twos, 2, sizeof twos);
    EXPECT_EQ(memcmp(g.MacroKey[0].KeyInfo, zero, 160), 0) << "320 characters, no checksum";
    EXPECT_EQ(memcmp(g.MacroKey[1].KeyInfo, twos, 160), 0);
    EXPECT_EQ(memcmp(g.MacroKey[2].KeyInfo, zero, 160), 0) << "checksum mismatch";
    EXPECT_EQ(raw.Group[1].LedColor, 65280u);
    EXPECT_EQ(raw.Group[2].LedColor, 16711680u);

    tagCONFIGDATA c;
    SanitizeConfigData(raw, c);
    EXPECT_EQ(c.Profile, 0);
    EXPECT_EQ(c.TrayEnabled, 1);
    EXPECT_EQ(c.OSDEnabled, 0);
    EXPECT_EQ(c.Group[0].WinKey, 0);
    EXPECT_EQ(c.Group[0].LedStage, 3);
    EXPECT_EQ(c.Group[0].LEDState[4], 4);
    EXPECT_EQ(c.Group[0].FlashState[3], 1);
    EXPECT_EQ(c.Group[0].Key[4], 0);
    EXPECT_EQ(c.Group[0].Key[5], 12);
    EXPECT_EQ(c.Group[0].Key[7], 0);
    EXPECT_EQ(c.Group[0].MacroKey[0].ButtonFunc, 19);
}

TEST(ConfigIni, NewFileHoldsTheKeysInTheirOrderAndReadsBack)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    tagCONFIGDATA c;
    InitConfigData(c);
    SanitizeConfigData(c, c);
    c.Profile = 1;
    c.OSDEnabled = 0;
    FillGroup(c.Group[1], 4);
    c.Group[1].MacroKey[0].ButtonFunc = 0xFF;
    memset(c.Group[1].MacroKey[5].KeyInfo, 0, 160);
    SetStringField(c.Group[1].App, L"\x65e5\x672c.exe");
    c.Group[0].WinKey = 1;
    WriteConfigIni(c, file);

    wchar_t names[256] = {};
    DWORD n = GetPrivateProfileSectionNamesW(names, 256, file.c_str());
    std::wstring joined(names, n);
    std::replace(joined.begin(), joined.end(), L'\0', L',');
    EXPECT_EQ(joined, L"Setting,GROUP0,GROUP1,GROUP2,");
    EXPECT_EQ(SectionKeys(file, L"Setting"), (std::vector<std::wstring>{L"Profile", L"TrayEnabled", L"OSDEnabled"}));
    EXPECT_EQ(SectionKeys(file, L"GROUP0"), std::vector<std::wstring>{L"WinKey"});
    EXPECT_EQ(SectionKeys(file, L"GROUP2"), std::vector<std::wstring>{L"WinKey"});
    std::vector<std::wstring> expected = GroupBodyKeyOrder();
    expected.insert(expected.begin(), L"WinKey");
    EXPECT_EQ(SectionKeys(file, L"GROUP1"), expected);

    EXPECT_EQ(ReadIniString(file, L"GROUP1", L"KeyInfo6", L""), std::wstring(322, L'0'));
    EXPECT_EQ(ReadIniString(file, L"GROUP1", L"ButtonFunc1", L""), L"255") << "bytes as 0..255";
    EXPECT_EQ(ReadIniString(file, L"GROUP1", L"LedColor", L""), std::to_wstring(int(0x010203 * 5)));

    tagCONFIGDATA back = ReadRaw(file);
    EXPECT_EQ(GetConfigChanges(back, c), 0);
    EXPECT_EQ(back.Group[0].WinKey, 1);
    EXPECT_EQ(GetStringField(back.Group[1].App), L"\x65e5\x672c.exe");
    EXPECT_EQ(GetStringField(back.Group[1].MacroKey[3].MacroName), L"macro \x00e9"
                                                                   L"43");
}

TEST(ConfigIni, SaveTouchesOnlyTheCurrentGroupApartFromWinKey)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    // A file that holds all three groups, as after saves in each of them,
    // plus keys and a section of some other program.
    tagCONFIGDATA c;
    InitConfigData(c);
    SanitizeConfigData(c, c);
    for (int g = 0; g < 3; ++g) {
        FillGroup(c.Group[g], 10 + g);
        c.Profile = g;
        WriteConfigIni(c, file);
    }
    testsupport::WriteIniText(file, L"Setting", L"Custom", L"keep");
    testsupport::WriteIniText(file, L"GROUP0", L"Future", L"1");
    testsupport::WriteIniText(file, L"GROUP2", L"Future", L"2");
    testsupport::WriteIniText(file, L"Extra", L"x", L"y");
    const auto group0 = SectionLines(file, L"GROUP0");
    const auto group2 = SectionLines(file, L"GROUP2");
    const auto extra = SectionLines(file, L"Extra");
    ASSERT_EQ(group0.size(), 211u);

    tagCONFIGDATA working = ReadRaw(file);
    working.Profile = 1;
    working.Group[1].LedColor = 0x123456;
    working.Group[1].Key[10] = 77;
    working.Group[0].WinKey ^= 1;
    working.Group[2].WinKey ^= 1;
    working.Group[0].LedColor = 42; // not current: must not reach the file
    working.Group[2].Key[0] = 99;
    WriteConfigIni(working, file);

    EXPECT_EQ(Without(SectionLines(file, L"GROUP0"), L"WinKey="), Without(group0, L"WinKey="));
    EXPECT_EQ(Without(SectionLines(file, L"GROUP2"), L"WinKey="), Without(group2, L"WinKey="));
    EXPECT_EQ(SectionLines(file, L"Extra"), extra);
    EXPECT_EQ(ReadIniString(file, L"Setting", L"Custom", L""), L"keep");
    EXPECT_EQ(ReadIniString(file, L"GROUP0", L"Future", L""), L"1");

    tagCONFIGDATA back = ReadRaw(file);
    EXPECT_EQ(back.Profile, 1);
    EXPECT_EQ(back.Group[0].WinKey, working.Group[0].WinKey);
    EXPECT_EQ(back.Group[2].WinKey, working.Group[2].WinKey);
    EXPECT_EQ(back.Group[1].LedColor, 0x123456u);
    EXPECT_EQ(back.Group[1].Key[10], 77);
    EXPECT_NE(back.Group[0].LedColor, 42u);
    EXPECT_NE(back.Group[2].Key[0], 99);
}

TEST(ConfigIni, WhatTheDriverHostWroteIsReadAsItStands)
{
    TempFolder tmp;
    const std::wstring file = tmp.File(L"config.ini");
    EXPECT_EQ(ReadHostProfile(file), 0) << "missing key";
    WriteIniInt(file, L"Setting", L"Profile", 9);
    EXPECT_EQ(ReadHostProfile(file), 9) << "not sanitised";

    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    cfg.Group[1].App[0] = L'z';
    const tagCONFIGDATA before = cfg;
    // The lighting of the group the file names; a Profile outside the
    // groups names group 0.
    testsupport::WriteFileBytes(file, "[Setting]\r\nProfile=1\r\n"
                                      "[GROUP0]\r\nLedStage=2\r\n"
                                      "[GROUP1]\r\nLedStage=7\r\nLEDState2=3\r\nFlashState5=2\r\nLedColor=4660\r\n"
                                      "App=ignored\r\n");
    EXPECT_EQ(ReadHostLighting(file, cfg), 1);
    EXPECT_EQ(cfg.Group[1].LedStage, 7) << "not sanitised";
    EXPECT_EQ(cfg.Group[1].LEDState[1], 3);
    EXPECT_EQ(cfg.Group[1].FlashState[4], 2);
    EXPECT_EQ(cfg.Group[1].LedColor, 4660u);
    EXPECT_EQ(cfg.Group[1].LEDState[0], kDefaultLedState[0]) << "default of a missing key";
    EXPECT_EQ(cfg.Group[1].App[0], L'z') << "lighting keys only";
    EXPECT_EQ(std::memcmp(&cfg.Group[0], &before.Group[0], sizeof cfg.Group[0]), 0) << "only that group";

    WriteIniInt(file, L"Setting", L"Profile", 5);
    EXPECT_EQ(ReadHostLighting(file, cfg), 0);
    EXPECT_EQ(cfg.Group[0].LedStage, 2);
    EXPECT_EQ(cfg.Group[0].LedColor, 16777215u) << "group 0's default colour";
}
