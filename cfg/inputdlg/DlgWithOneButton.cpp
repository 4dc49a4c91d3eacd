// The single-key dialog, in key mode and in number mode.
#include "inputdlg/DlgWithOneButton.h"

#include "input/HookBinding.h"
#include "input/InputConstants.h"
#include "input/KeyCodes.h"
#include "input/MacroEditModel.h"
#include "input/MacroEditing.h"
#include "res/ResourceIds.h"
#include "skin/SkinConstants.h"
#include "skin/SkinFiles.h"

CDlgWithOneButton::CDlgWithOneButton(HWND parent, const std::wstring& prompt, int mode)
    : CSkinDialog(IDD_SINGLE_KEY), m_parent(parent), m_promptText(prompt), m_mode(mode)
{
    m_dragBySurface = false;
    if (mode == SINGLEKEY_MODE_KEY)
        m_noteText = SingleKeyHint();
}

int CDlgWithOneButton::OnCreate()
{
    m_skin.Load(Hwnd(), SKIN_SINGLEKEY, SKIN_KEY_DISABLE);
    const SkinSheets& sheets = m_skin.Sheets();
    CreateSkinButton(m_ok, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_OK), sheets);
    CreateSkinButton(m_cancel, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_CANCEL), sheets);
    m_font = CreateFieldFont();
    const bool numbers = m_mode == SINGLEKEY_MODE_NUMBER;
    CreateValueField(m_field, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_FIELD), ID_VALUE_FIELD,
                     NUMBER_FIELD_MAX_CHARS, numbers, m_font.Get());
    if (CreateSkinButton(m_prompt, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_PROMPT), sheets)) {
        m_prompt.m_normalTextColor = SINGLEKEY_PROMPT_TEXT;
        m_prompt.m_litTextColor = SINGLEKEY_PROMPT_TEXT;
        m_prompt.m_pressedTextColor = SINGLEKEY_PROMPT_TEXT;
        m_prompt.SetText(m_promptText, 0, ALIGN_CENTER);
    }
    if (numbers) {
        SetTimer(Hwnd(), TIMER_SINGLEKEY_CAP, TIMER_CAP_MS, nullptr);
    } else {
        // The field only shows the key; typing into it would fight the hook.
        EnableWindow(m_field.Hwnd(), FALSE);
    }
    // The note is optional: an older skin has no item for it.
    const tagSKINITEM noteItem = m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_NOTE);
    if (!m_noteText.empty() && noteItem.rcItem.right > noteItem.rcItem.left &&
        CreateInertButton(m_note, Hwnd(), noteItem, sheets)) {
        m_note.m_normalTextColor = SINGLEKEY_NOTE_TEXT;
        m_note.m_litTextColor = SINGLEKEY_NOTE_TEXT;
        m_note.m_pressedTextColor = SINGLEKEY_NOTE_TEXT;
    }
    // The skin draws the clear button in both modes; in number mode it empties
    // the number rather than sitting there dead.
    CreateSkinButton(m_clear, Hwnd(), m_skin.Item(SKIN_SECTION_BUTTONPOS, SINGLEKEY_ITEM_CLEAR), sheets);
    SetTimer(Hwnd(), TIMER_FOCUS, TIMER_FOCUS_MS, nullptr);
    m_skin.Finish(Hwnd());
    return 0;
}

BOOL CDlgWithOneButton::OnInitDialog()
{
    if (m_mode == SINGLEKEY_MODE_KEY) {
        InstallHook(Hwnd());
        SetWindowTextW(m_field.Hwnd(), KeyCodeName(m_value).c_str());
    } else if (m_initialNumber >= 0) {
        SetWindowTextW(m_field.Hwnd(), std::to_wstring(std::min(m_initialNumber, NUMBER_FIELD_MAX)).c_str());
    }
    UpdateNote();
    return TRUE;
}

int CDlgWithOneButton::FieldNumber() const
{
    return std::min(ReadFieldNumber(m_field.Hwnd()), NUMBER_FIELD_MAX);
}

void CDlgWithOneButton::UpdateNote()
{
    if (!m_note.Hwnd())
        return;
    std::wstring text = m_noteText;
    if (m_mode == SINGLEKEY_MODE_NUMBER) {
        const int typed = FieldNumber();
        text = FillNumber(text, m_stored ? m_stored(typed) : typed);
    }
    m_note.SetText(text, 0, ALIGN_LEFT);
}

bool EscapeCancelGesture::OnKey(int vk, bool pressed, uint32_t now)
{
    if (vk != VK_ESCAPE) {
        if (pressed)
            m_armed = false;
        return false;
    }
    if (!pressed) {
        m_released = m_armed;
        return false;
    }
    if (m_armed && m_released && now - m_pressedAt <= SINGLEKEY_ESCAPE_CANCEL_MS) {
        m_armed = false;
        return true;
    }
    m_armed = true;
    m_released = false;
    m_pressedAt = now;
    return false;
}

LRESULT CDlgWithOneButton::OnHookKey(WPARAM vk, LPARAM flags)
{
    if (vk == 0 && flags == 0)
        return 0;
    // A number field holds no key names.
    if (m_mode != SINGLEKEY_MODE_KEY)
        return 0;
    const bool pressed = (flags & kHookKeyReleased) == 0;
    if (m_escape.OnKey(static_cast<int>(vk), pressed, m_ticks->Now())) {
        OnCancel();
        return 1;
    }
    m_value = KeyCodeFromVirtualKey(static_cast<int>(vk));
    SetWindowTextW(m_field.Hwnd(), KeyCodeName(m_value).c_str());
    return 1;
}

void CDlgWithOneButton::OnTimer(UINT_PTR id)
{
    if (id == TIMER_FOCUS) {
        KillTimer(Hwnd(), TIMER_FOCUS);
        SetFocus(m_field.Hwnd());
        if (m_prompt.Hwnd())
            SetCapture(m_prompt.Hwnd());
    } else if (id == TIMER_SINGLEKEY_CAP) {
        if (CapNumberField(m_field.Hwnd()) == NUMBER_FIELD_MAX)
            m_value = NUMBER_FIELD_MAX;
        UpdateNote();
    }
}

void CDlgWithOneButton::OnOK()
{
    if (m_mode == SINGLEKEY_MODE_NUMBER)
        m_value = FieldNumber();
    RemoveHook();
    EndDialog(MODAL_OK);
}

void CDlgWithOneButton::OnCancel()
{
    RemoveHook();
    EndDialog(MODAL_CANCEL);
}

bool CDlgWithOneButton::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (RouteOkCancel(lParam, m_ok, m_cancel))
        return true;
    if (IsFrom(m_clear, lParam)) {
        m_value = 0;
        SetWindowTextW(m_field.Hwnd(), L"");
        if (m_mode == SINGLEKEY_MODE_NUMBER)
            SetFocus(m_field.Hwnd());
        UpdateNote();
        return true;
    }
    if (LOWORD(wParam) == ID_VALUE_FIELD && HIWORD(wParam) == EN_CHANGE) {
        UpdateNote();
        return true;
    }
    return CSkinDialog::OnCommand(wParam, lParam);
}

bool CDlgWithOneButton::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_RETURN:
            if (m_mode == SINGLEKEY_MODE_NUMBER) {
                m_value = FieldNumber();
                EndDialog(MODAL_OK);
            }
            // In key mode Enter is a key to capture, not a command.
            return true;
        case VK_ESCAPE:
        case VK_SPACE:
            return true;
        default:
            break;
        }
    }
    return CSkinDialog::PreTranslateMessage(msg);
}

LRESULT CDlgWithOneButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_HOOK_KEY:
        return OnHookKey(wParam, lParam);
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_DESTROY:
        RemoveHook();
        KillTimer(Hwnd(), TIMER_SINGLEKEY_CAP);
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    default:
        return CSkinDialog::WindowProc(msg, wParam, lParam);
    }
}

std::wstring SingleKeyPrompt(const wchar_t* skinName)
{
    return ReadSkinText(GetSkinIniPath(skinName), SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_PROMPT);
}

std::wstring SingleKeyHint()
{
    return ReadSkinText(GetSkinIniPath(SKIN_SINGLEKEY), SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_KEY_HINT,
                        SINGLEKEY_DEFAULT_KEY_HINT);
}

namespace {

// The number dialog for a delay under the prompt, noting the 50 ms steps.
bool AskForDelayUnder(HWND owner, const std::wstring& prompt, int currentMs, int* storedMs)
{
    const std::wstring skin = GetSkinIniPath(SKIN_CREATE_MACRO);
    CDlgWithOneButton dialog(owner, prompt, SINGLEKEY_MODE_NUMBER);
    dialog.SetInitialNumber(std::max(currentMs, 0));
    dialog.SetNote(ReadSkinText(skin, SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_DELAY_NOTE, DELAY_DEFAULT_NOTE));
    dialog.SetStoredValue(StoredDelayMs);
    if (dialog.DoModal() != MODAL_OK)
        return false;
    if (storedMs)
        *storedMs = StoredDelayMs(dialog.Value());
    return true;
}

} // namespace

bool AskForDelay(HWND owner, int currentMs, bool everyLine, int* storedMs)
{
    const std::wstring skin = GetSkinIniPath(SKIN_CREATE_MACRO);
    const std::wstring prompt =
        everyLine ? ReadSkinText(skin, SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_ALL_DELAYS_PROMPT, DELAY_DEFAULT_ALL_PROMPT)
                  : ReadSkinText(skin, SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_PROMPT);
    return AskForDelayUnder(owner, prompt, currentMs, storedMs);
}

bool AskForFixedDelay(HWND owner, int currentMs, int* storedMs)
{
    const std::wstring skin = GetSkinIniPath(SKIN_CREATE_MACRO);
    return AskForDelayUnder(
        owner, ReadSkinText(skin, SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_FIXED_DELAY_PROMPT, DELAY_DEFAULT_FIXED_PROMPT),
        currentMs, storedMs);
}

bool AskForDelayScale(HWND owner, int* percent)
{
    const std::wstring skin = GetSkinIniPath(SKIN_CREATE_MACRO);
    CDlgWithOneButton dialog(
        owner, ReadSkinText(skin, SKIN_SECTION_BUTTONSTRING, SKIN_TEXT_SCALE_PROMPT, DELAY_DEFAULT_SCALE_PROMPT),
        SINGLEKEY_MODE_NUMBER);
    dialog.SetInitialNumber(100);
    dialog.SetNote(DELAY_SCALE_NOTE);
    if (dialog.DoModal() != MODAL_OK)
        return false;
    if (percent)
        *percent = dialog.Value();
    return true;
}
