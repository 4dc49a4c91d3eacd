// The lighting page: stage intensity and pulsation, swatches and the preview;
// the picker and the colour boxes are LightingPageColor.cpp.
#include "app/pages/LightingPage.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "skin/ClrEdit.h"
#include "model/ConfigRecord.h"
#include "app/model/EditModel.h"
#include "app/model/LightingPreview.h"
#include "app/MainLogic.h"
#include "app/pages/PageItems.h"
#include "skin/SkinConstants.h"

namespace {

// A swatch is named by its exact components, in the words of the three
// colour boxes: the 48 presets include many close shades that colour words
// would name alike, and the numbers are what the boxes take.
std::wstring SwatchName(int j)
{
    const uint32_t color = SwatchColor(j);
    return L"Red " + std::to_wstring(RedOf(color)) + L", Green " + std::to_wstring(GreenOf(color)) + L", Blue " +
           std::to_wstring(BlueOf(color));
}

// The stage buttons' grid holds intensity 1..4, then pulsation 1..4.
constexpr int kStageValues = 4;
constexpr int kStageButtonCount = 2 * kStageValues;

int StagePosition(bool intensity, int value)
{
    return (intensity ? 0 : kStageValues) + value - 1;
}

} // namespace

CLightingPage::CLightingPage(IPageHost& host)
    : m_host(host), m_editBrush(CreateSolidBrush(CLREDIT_BACK_COLOR)), m_markDark(CreatePen(PS_SOLID, 3, RGB(0, 0, 0))),
      m_markLight(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)))
{
}

CLightingPage::tagGRIDS::tagGRIDS()
{
    Stages.Layout.Name = L"Intensity and pulsation";
    Swatches.Layout.Name = L"Colour presets";
    Labels.Layout.Name = L"Labels";
    Stages.Size(kStageButtonCount);
    Swatches.Size(kSwatchCount);
    // The stage names follow the labels in the same grid.
    Labels.Size(kColorLabelCount + kStageNameCount);
    Labels.Layout.Captions.resize(kColorLabelCount + kStageNameCount);
    // Between the stage buttons and between the labels lie the texts, the
    // picker, the preview and the other controls.
    Stages.Layout.KeysOnly = true;
    Labels.Layout.KeysOnly = true;
}

// The rows are read once: the colour boxes are made, and the grids' places
// kept for Build, which has the sheets to cut them from.
void CLightingPage::MakeWindows(const std::wstring& ini)
{
    if (m_pending || Built())
        return;
    m_pending.emplace();
    ForEachRowItem(
        kColorSkinItems, std::size(kColorSkinItems), ini,
        [&](const tagMAINSKINITEM& row, int i, const tagSKINITEM& item) { MakeItem(row, i, item, &*m_pending); });
}

void CLightingPage::Build(const SkinSheets& sheets, const std::wstring& ini)
{
    MakeWindows(ini);
    if (!m_pending)
        return;
    const tagGRIDS& grids = *m_pending;
    // The grids are made once every place is known.
    const HWND frame = m_host.PageWindow(*this);
    for (auto [grid, made] : {std::pair{&m_stages, &grids.Stages}, std::pair{&m_swatches, &grids.Swatches},
                              std::pair{&m_labels, &grids.Labels}}) {
        grid->Create(frame, made->Layout, sheets);
        for (int p = 0; p < grid->KeyCount(); ++p)
            grid->SetCheck(p, made->Checked[static_cast<size_t>(p)]);
    }
    m_pending.reset();
    NameItems();
    m_host.Bind(m_stages, [this] {
        const int p = m_stages.ClickedKey();
        if (p >= 0 && p < kStageButtonCount)
            OnStageButton(p < kStageValues, p % kStageValues + 1);
    });
    m_host.Bind(m_swatches, [this] { OnSwatch(m_swatches.ClickedKey()); });
}

void CLightingPage::tagGRIDBUILD::Size(int count)
{
    Layout.Keys.assign(static_cast<size_t>(count), RECT{});
    Checked.assign(static_cast<size_t>(count), false);
}

void CLightingPage::tagGRIDBUILD::Place(int position, const tagSKINITEM& item)
{
    if (position < 0 || static_cast<size_t>(position) >= Layout.Keys.size())
        return;
    Layout.Keys[static_cast<size_t>(position)] = item.rcItem;
    Checked[static_cast<size_t>(position)] = item.bChecked != FALSE;
}

void CLightingPage::MakeItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, tagGRIDS* grids)
{
    switch (row.Item) {
    case MainItem::Intensity:
        if (i >= 0 && i < kStageValues)
            grids->Stages.Place(i, item);
        break;
    case MainItem::Pulsation:
        if (i >= 0 && i < kStageValues)
            grids->Stages.Place(kStageValues + i, item);
        break;
    case MainItem::Swatch:
        grids->Swatches.Place(i, item);
        break;
    case MainItem::ColorLabel:
        if (i >= 0 && i < kColorLabelCount && row.Look) {
            grids->Labels.Place(i, item);
            grids->Labels.Layout.Captions[static_cast<size_t>(i)] = {item.szCaption, CaptionLook(item, *row.Look)};
        }
        break;
    case MainItem::StageName:
        if (i >= 0 && i < kStageNameCount && row.Look) {
            grids->Labels.Place(kColorLabelCount + i, item);
            grids->Labels.Layout.Captions[static_cast<size_t>(kColorLabelCount + i)] = {std::wstring(),
                                                                                        CaptionLook(item, *row.Look)};
        }
        break;
    case MainItem::ColorEdit:
        m_edits[i].Create(0, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER, item.rcItem,
                          m_host.PageWindow(*this), SKIN_BUTTON_ID);
        SendMessageW(m_edits[i].Hwnd(), EM_LIMITTEXT, kColorEditMaxChars, 0);
        SendMessageW(m_edits[i].Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_editFont.Get()), FALSE);
        break;
    case MainItem::Preview:
        m_preview = item.rcItem;
        break;
    case MainItem::Picker:
        m_picker = item.rcItem;
        break;
    default:
        break;
    }
}

// The stage buttons and swatches show pictures only; these are the names
// assistive tools read for them.
void CLightingPage::NameItems()
{
    for (int v = 1; v <= kStageValues; ++v) {
        m_stages.SetAccessibleName(StagePosition(true, v), L"Intensity " + std::to_wstring(v));
        m_stages.SetAccessibleName(StagePosition(false, v), L"Pulsation " + std::to_wstring(v));
    }
    for (int j = 0; j < kSwatchCount; ++j)
        m_swatches.SetAccessibleName(j, SwatchName(j));
}

void CLightingPage::Show(bool visible)
{
    if (visible) {
        SetTimer(m_host.FrameWindow(), TIMER_RGB_EDIT, TIMER_RGB_EDIT_MS, nullptr);
    } else {
        KillTimer(m_host.FrameWindow(), TIMER_RGB_EDIT);
        EndTyping();
    }
    m_shown = visible;
    UpdatePulse();
}

CLightingPage::tagSTAGELIGHT CLightingPage::StageLight() const
{
    const tagGROUPCONFIG& g = m_host.Model().Group();
    if (!IsValidStage(g.LedStage))
        return {g.LedStage, 0, 0};
    return {g.LedStage, g.LEDState[g.LedStage], g.FlashState[g.LedStage]};
}

// The pulse runs only while someone can see it: a hidden page or a steady
// light costs no timer.
void CLightingPage::UpdatePulse()
{
    const bool pulsing = m_shown && PulsePeriodMs(StageLight().Pulsation) != 0;
    if (pulsing == m_pulsing)
        return;
    m_pulsing = pulsing;
    if (pulsing) {
        m_pulseStart = GetTickCount();
        SetTimer(m_host.FrameWindow(), TIMER_LIGHT_PULSE, TIMER_LIGHT_PULSE_MS, nullptr);
    } else {
        KillTimer(m_host.FrameWindow(), TIMER_LIGHT_PULSE);
    }
    InvalidatePreview();
}

uint32_t CLightingPage::PreviewColor() const
{
    const tagSTAGELIGHT light = StageLight();
    return PreviewShade(Color(), light.Intensity, light.Pulsation, m_pulsing ? GetTickCount() - m_pulseStart : 0);
}

uint32_t CLightingPage::Color() const
{
    return m_host.Model().Group().LedColor;
}

void CLightingPage::Refresh()
{
    SetColorEdits(Color());
    InvalidatePreview();
    RefreshStage();
}

void CLightingPage::RefreshStage()
{
    const tagGROUPCONFIG& g = m_host.Model().Group();
    const int s = g.LedStage;
    // A stage outside 0..4 (a reload the driver host wrote) has no entry to
    // show; the buttons stay as they are.
    const bool stageValid = IsValidStage(s);
    const int p = stageValid ? g.FlashState[s] : 0;
    const int i = stageValid ? g.LEDState[s] : 0;
    if (p >= 1 && p <= 4)
        for (int v = 1; v <= 4; ++v)
            m_stages.SetCheck(StagePosition(false, v), v == p);
    if (i >= 1 && i <= 4)
        for (int v = 1; v <= 4; ++v)
            m_stages.SetCheck(StagePosition(true, v), v == i);
    for (int n = 0; n < kStageNameCount; ++n)
        m_labels.SetCaption(kColorLabelCount + n, StageNameText(s));
    InvalidatePreview();
    UpdatePulse();
    wchar_t line[96];
    swprintf(line, 96, L"Stage:%d,iIntensity:%d,iPulsation:%d\n", s, i, p);
    OutputDebugStringW(line);
}

void CLightingPage::Paint(HDC dc)
{
    FillSolid(dc, m_preview, PreviewColor() & 0xFFFFFF);
    PaintPickerMark(dc);
}

bool CLightingPage::OnTimer(UINT_PTR id)
{
    if (id == TIMER_LIGHT_PULSE) {
        InvalidatePreview();
        return true;
    }
    if (id != TIMER_RGB_EDIT)
        return false;
    ReadColorEdits();
    return true;
}

bool CLightingPage::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (OnPickerMouse(msg, lParam)) {
        *result = 0;
        return true;
    }
    if (msg != WM_CTLCOLOREDIT)
        return false;
    // The platform's edit is white on the dark page; the lighting edits take
    // the look of the skinned fields of the dialogs instead.
    HWND edit = reinterpret_cast<HWND>(lParam);
    for (const CWindow& box : m_edits) {
        if (!edit || edit != box.Hwnd())
            continue;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, CLREDIT_TEXT_COLOR);
        SetBkColor(dc, CLREDIT_BACK_COLOR);
        *result = reinterpret_cast<LRESULT>(m_editBrush.Get());
        return true;
    }
    return false;
}

void CLightingPage::OnDestroy()
{
    KillTimer(m_host.FrameWindow(), TIMER_RGB_EDIT);
    KillTimer(m_host.FrameWindow(), TIMER_LIGHT_PULSE);
    m_pulsing = false;
}

void CLightingPage::SetColorEdits(uint32_t color)
{
    const int parts[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    for (int i = 0; i < 3; ++i)
        m_host.WriteControlText(m_edits[i].Hwnd(), std::to_wstring(parts[i]));
}

void CLightingPage::CheckSwatch(int j)
{
    for (int k = 0; k < kSwatchCount; ++k)
        m_swatches.SetCheck(k, k == j);
}

void CLightingPage::OnStageButton(bool intensity, int value)
{
    EditModel& model = m_host.Model();
    // A stage outside 0..4 has no entry to change: the click is ignored.
    if (intensity ? model.SetStageIntensity(value) : model.SetStagePulsation(value)) {
        RefreshStage();
        m_host.OnEdited();
    }
}

void CLightingPage::OnSwatch(int j)
{
    if (j < 0 || j >= kSwatchCount)
        return;
    EndTyping();
    m_host.Model().SetLedColor(SwatchColor(j));
    InvalidatePreview();
    SetColorEdits(Color());
    CheckSwatch(j);
    m_host.OnEdited();
}
