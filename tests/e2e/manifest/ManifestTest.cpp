// Every shipped program carries its application manifest as resource 1 of
// type RT_MANIFEST, and the manifest declares what the programs rely on.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>

namespace {

// The manifest of a built program, or empty when it has none.
std::string ReadManifest(const std::wstring& path)
{
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        HGLOBAL loaded = LoadResource(module, found);
        const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        if (bytes)
            text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

// The manifest without its comments, so that a comment cannot stand in for
// an element.
std::string WithoutComments(const std::string& xml)
{
    return std::regex_replace(xml, std::regex("<!--[\\s\\S]*?-->"), "");
}

bool Has(const std::string& xml, const std::string& pattern)
{
    return std::regex_search(xml, std::regex(pattern));
}

} // namespace

TEST(Manifest, EveryProgramDeclaresLevelSystemsControlsDpiAndPaths)
{
    const wchar_t* const programs[] = {L"StrixonCfg.exe", L"OSD.exe", L"OsdSend.exe", L"DriveHostSim.exe"};
    // One pattern per declaration; the supported systems by their fixed ids.
    const char* const required[] = {
        R"(<requestedExecutionLevel\s+level="asInvoker")",
        R"(<supportedOS\s+Id="\{35138b9a-5d96-4fbd-8e2d-a2440225f93a\}")", // Windows 7
        R"(<supportedOS\s+Id="\{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38\}")", // Windows 8
        R"(<supportedOS\s+Id="\{1f676c76-80e1-4239-95bb-83d0f6d0da78\}")", // Windows 8.1
        R"(<supportedOS\s+Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}")", // Windows 10 and 11
        R"(name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0")",
        R"(<dpiAware[^>]*>\s*false\s*</dpiAware>)",
        R"(<dpiAwareness[^>]*>\s*unaware\s*</dpiAwareness>)",
        R"(<gdiScaling[^>]*>\s*true\s*</gdiScaling>)",
        R"(<longPathAware[^>]*>\s*false\s*</longPathAware>)",
    };
    for (const wchar_t* program : programs) {
        const std::wstring path = testsupport::BinDir() + L"\\" + program;
        const std::string manifest = ReadManifest(path);
        ASSERT_FALSE(manifest.empty()) << "no manifest in " << testing::PrintToString(std::wstring(program));
        const std::string xml = WithoutComments(manifest);
        for (const char* pattern : required)
            EXPECT_TRUE(Has(xml, pattern)) << testing::PrintToString(std::wstring(program)) << " lacks " << pattern;
        // Never more rights than the caller's.
        EXPECT_FALSE(Has(xml, R"(requireAdministrator|highestAvailable)")) << "elevated";
    }
}
