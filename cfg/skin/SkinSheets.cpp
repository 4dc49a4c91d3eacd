// A skin's four sheets and its screen section.
#include "skin/SkinSheets.h"

#include <utility>

#include "winbase/BesideWork.h"
#include "model/IniAccess.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImages.h"

tagSKINSCREEN ReadSkinScreen(const std::wstring& iniPath, const wchar_t* disabledKey)
{
    tagSKINSCREEN screen;
    screen.Mask = ReadIniString(iniPath, SKIN_SECTION_SCREEN, SKIN_KEY_MASK, L"");
    screen.Main = ReadIniString(iniPath, SKIN_SECTION_SCREEN, SKIN_KEY_MAIN, L"");
    screen.Down = ReadIniString(iniPath, SKIN_SECTION_SCREEN, SKIN_KEY_DOWN, L"");
    screen.Over = ReadIniString(iniPath, SKIN_SECTION_SCREEN, SKIN_KEY_OVER, L"");
    screen.Disabled = ReadIniString(iniPath, SKIN_SECTION_SCREEN, disabledKey, L"");
    return screen;
}

void SkinSheets::Load(const tagSKINSCREEN& screen)
{
    // Decoding a window-sized picture is most of a page's start; the four
    // are separate objects and separate files, so they decode side by side.
    const std::wstring down = GetSkinImagePath(screen.Down);
    const std::wstring over = GetSkinImagePath(screen.Over);
    const std::wstring disabled = GetSkinImagePath(screen.Disabled);
    CBesideWork downWork([&] { Down = LoadStateSheet(down); });
    CBesideWork overWork([&] { Over = LoadStateSheet(over); });
    CBesideWork disabledWork([&] { Disabled = LoadStateSheet(disabled); });
    Main = LoadStateSheet(GetSkinImagePath(screen.Main));
}

void SkinSheets::LoadMain(const tagSKINSCREEN& screen)
{
    Main = LoadStateSheet(GetSkinImagePath(screen.Main));
    m_statesToCome = true;
}

void SkinSheets::LoadStatesInTurn(const tagSKINSCREEN& screen, UniqueGpBitmap over)
{
    const std::pair<SheetLook, const std::wstring*> states[] = {
        {SHEET_LOOK_OVER, &screen.Over}, {SHEET_LOOK_DOWN, &screen.Down}, {SHEET_LOOK_DISABLED, &screen.Disabled}};
    for (const auto& [look, name] : states) {
        UniqueGpBitmap sheet =
            look == SHEET_LOOK_OVER && over ? std::move(over) : LoadStateSheet(GetSkinImagePath(*name));
        for (const CutFn& cut : m_later)
            cut(look, sheet.get());
    }
    m_later.clear();
    m_statesToCome = false;
}

void SkinSheets::ReleaseStateSheets()
{
    Over.reset();
    Down.reset();
    Disabled.reset();
}

SIZE SkinSheets::MainSize() const
{
    if (!HasImage(Main.get()))
        return SIZE{0, 0};
    return SIZE{static_cast<LONG>(Main->GetWidth()), static_cast<LONG>(Main->GetHeight())};
}
