// The lighting page: stage buttons, swatches, the colour picker and the
// three colour edit boxes.
#include "DTCfgDlg.h"

#include <cstdio>

#include "ConfigRecord.h"

void CDTCfgDlg::RefreshLighting()
{
    const tagGROUPCONFIG& g = Group();
    const int s = g.LedStage;
    // A stage outside 0..4 (a reload the driver host wrote) has no entry to
    // show; the buttons stay as they are.
    const bool stageValid = IsValidStage(s);
    const int p = stageValid ? g.FlashState[s] : 0;
    const int i = stageValid ? g.LEDState[s] : 0;
    if (p >= 1 && p <= 4)
        for (int v = 1; v <= 4; ++v)
            m_controls.Pulsation[v - 1].SetCheck(v == p);
    if (i >= 1 && i <= 4)
        for (int v = 1; v <= 4; ++v)
            m_controls.Intensity[v - 1].SetCheck(v == i);
    wchar_t line[96];
    swprintf(line, 96, L"Stage:%d,iIntensity:%d,iPulsation:%d\n", s, i, p);
    OutputDebugStringW(line);
}

void CDTCfgDlg::InvalidatePreview()
{
    ::InvalidateRect(Hwnd(), &m_controls.Preview, TRUE);
}

// The platform's edit is white on the dark page; the lighting edits take the
// look of the skinned fields of the dialogs instead.
LRESULT CDTCfgDlg::OnColorEditColor(HDC dc, HWND edit)
{
    for (const CWindow& box : m_controls.ColorEdits) {
        if (!edit || edit != box.Hwnd())
            continue;
        SetTextColor(dc, CLREDIT_TEXT_COLOR);
        SetBkColor(dc, CLREDIT_BACK_COLOR);
        return reinterpret_cast<LRESULT>(m_colorEditBrush.Get());
    }
    return 0;
}

void CDTCfgDlg::SetColorEdits(uint32_t color)
{
    const int parts[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    for (int i = 0; i < 3; ++i)
        SetEditText(m_controls.ColorEdits[i].Hwnd(), std::to_wstring(parts[i]));
}

void CDTCfgDlg::CheckSwatch(int j)
{
    for (int k = 0; k < kSwatchCount; ++k)
        m_controls.Swatches[k].SetCheck(k == j);
}

void CDTCfgDlg::OnStageButton(bool intensity, int value)
{
    // A stage outside 0..4 has no entry to change: the click is ignored.
    if (intensity ? m_model.SetStageIntensity(value) : m_model.SetStagePulsation(value))
        RefreshLighting();
}

void CDTCfgDlg::OnSwatch(int j)
{
    tagGROUPCONFIG& g = Group();
    g.LedColor = SwatchColor(j);
    InvalidatePreview();
    SetColorEdits(g.LedColor);
    CheckSwatch(j);
}

void CDTCfgDlg::PickColor(int x, int y)
{
    // The pixel as the screen shows it: background and whatever is drawn
    // over it.
    POINT pt = {x, y};
    ClientToScreen(Hwnd(), &pt);
    COLORREF c;
    {
        ScopedWindowDC screen(nullptr);
        c = GetPixel(screen.DC(), pt.x, pt.y);
    }
    if (c == CLR_INVALID)
        return;
    Group().LedColor = c & 0xFFFFFF;
    InvalidatePreview();
    SetColorEdits(Group().LedColor);
    CheckSwatch(-1);
}

void CDTCfgDlg::ReadColorEdits()
{
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        HWND edit = m_controls.ColorEdits[i].Hwnd();
        wchar_t text[16] = {};
        GetWindowTextW(edit, text, 16);
        const tagCOLOREDIT value = ParseColorEdit(text);
        if (value.Corrected)
            SetEditText(edit, std::to_wstring(kColorComponentMax));
        parts[i] = value.Value;
    }
    Group().LedColor = ColorFromComponents(parts[0], parts[1], parts[2]);
    CheckSwatch(-1);
    InvalidatePreview();
}
