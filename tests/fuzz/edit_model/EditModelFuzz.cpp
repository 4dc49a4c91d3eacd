// A stream of edits, four bytes each (operation, group, index, value), over a
// factory record: raw change records of any kind and shape, the pages'
// operations, driver-host reloads and applies. After each one the model's
// own account of what is unapplied must equal a full comparison of the two
// copies, its queries must change nothing, its revision must move exactly
// when the working copy did, and a change's inverse must take it back. An
// undo history watches it all: an undo and a redo of the same step set the
// same fields both ways, so a step undone, redone and undone again leaves
// what the first undo left.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "model/ConfigRecord.h"
#include "app/model/EditHistory.h"
#include "app/model/EditModel.h"
#include "app/model/MacroPlayers.h"
#include "model/ModelConstants.h"
#include "FuzzCheck.h"

namespace {

const wchar_t* const kNames[4] = {L"Jump", L"jump", L"Leap", L"Hop"};

bool SameRecord(const tagCONFIGDATA& a, const tagCONFIGDATA& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckAccount(const EditModel& model)
{
    const unsigned working = model.WorkingRevision();
    const unsigned saved = model.SavedRevision();
    const tagEDITDIFF& diff = model.Differences();
    const tagCONFIGDATA& w = model.Working();
    const tagCONFIGDATA& s = model.Saved();
    FUZZ_CHECK(diff.Header == (GetConfigChanges(s, w) & (CFGCHG_TRAY | CFGCHG_OSD | CFGCHG_PROFILE)));
    bool any = diff.Header != 0;
    for (int g = 0; g < kGroupCount; ++g) {
        FUZZ_CHECK(diff.Group[g] == GetGroupChanges(s.Group[g], w.Group[g]));
        FUZZ_CHECK(model.GroupDiffers(g) == (diff.Group[g] != 0));
        any |= diff.Group[g] != 0;
    }
    FUZZ_CHECK(model.HasUnapplied() == any);
    FUZZ_CHECK(model.PagesWithUnapplied() == PagesOfChanges(diff.Header | diff.Group[model.GroupIndex()]));
    FUZZ_CHECK(model.GroupIndex() >= 0 && model.GroupIndex() < kGroupCount);
    FUZZ_CHECK(model.WorkingRevision() == working && model.SavedRevision() == saved);
}

tagEDIT RawEdit(const EditModel& model, const uint8_t* op)
{
    tagEDIT edit;
    edit.Kind = static_cast<EditKind>(op[0] % 11); // one past the last kind as well
    edit.Group = static_cast<int8_t>(op[1]) % 5;
    edit.Index = static_cast<int8_t>(op[2]);
    const tagGROUPCONFIG& near = model.Working().Group[SafeGroupIndex(edit.Group)];
    switch ((op[0] / 11) % 4) {
    case 0:
        edit.Value = int32_t{op[3]};
        break;
    case 1: {
        tagMACROKEY key = near.MacroKey[op[3] % kMacroKeyCount];
        key.KeyInfo[op[3] % kKeyInfoSize] ^= op[3];
        key.ButtonFunc = op[3];
        edit.Value = key;
        break;
    }
    case 2: {
        tagAPPNAME app;
        std::memcpy(app.Text, near.App, sizeof app.Text);
        app.Text[op[3] % kAppLength] = static_cast<wchar_t>(op[3]);
        edit.Value = app;
        break;
    }
    default: {
        tagGROUPCONFIG group = near;
        group.Key[op[3] % kKeyCount] = op[3];
        group.LedStage = op[3] % 7 - 1;
        edit.Value = group;
        break;
    }
    }
    return edit;
}

// A raw edit, checked against its inverse both ways.
void PerformChecked(EditModel& model, const tagEDIT& edit)
{
    const tagCONFIGDATA before = model.Working();
    const unsigned revision = model.WorkingRevision();
    tagEDIT inverse;
    const EditOutcome outcome = model.Perform(edit, &inverse);
    const bool changed = !SameRecord(before, model.Working());
    FUZZ_CHECK(changed == (outcome == EditOutcome::Changed));
    FUZZ_CHECK((model.WorkingRevision() != revision) == changed);
    if (!changed)
        return;
    const tagCONFIGDATA after = model.Working();
    FUZZ_CHECK(model.Perform(inverse) == EditOutcome::Changed);
    FUZZ_CHECK(SameRecord(before, model.Working()));
    CheckAccount(model);
    FUZZ_CHECK(model.Perform(edit) == EditOutcome::Changed);
    FUZZ_CHECK(SameRecord(after, model.Working()));
}

// Undo (or redo) once, then the other way and back: the second pass must
// leave exactly what the first did.
void UndoChecked(EditModel& model, EditHistory& history, bool redo)
{
    const size_t steps = history.UndoCount() + history.RedoCount();
    auto once = [&](bool forwards) { return forwards ? history.Redo() : history.Undo(); };
    if (once(redo).Edits.empty())
        return;
    FUZZ_CHECK(history.UndoCount() + history.RedoCount() == steps);
    const tagCONFIGDATA first = model.Working();
    FUZZ_CHECK(!once(!redo).Edits.empty());
    FUZZ_CHECK(!once(redo).Edits.empty());
    FUZZ_CHECK(SameRecord(first, model.Working()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tagCONFIGDATA loaded;
    InitConfigData(loaded);
    EditModel model;
    model.Load(loaded);
    EditHistory history(model, 8);
    bool gesture = false;
    CheckAccount(model);
    for (size_t at = 0; at + 4 <= size; at += 4) {
        const uint8_t* op = data + at;
        const int group = static_cast<int8_t>(op[1]) % 5;
        const int value = op[3];
        const tagCONFIGDATA before = model.Working();
        const unsigned revision = model.WorkingRevision();
        switch (op[0] % 16) {
        case 0:
            model.SetKey(static_cast<int8_t>(op[2]) * 2, value);
            break;
        case 1:
            model.ToggleWinKey(group);
            break;
        case 2:
            model.ToggleOsd();
            break;
        case 3:
            model.SelectGroup(group);
            break;
        case 4:
            model.SetStageIntensity(value % 6);
            break;
        case 5:
            model.SetStagePulsation(value % 6);
            break;
        case 6:
            model.SetLedColor(value * 0x010203u);
            break;
        case 7:
            model.RestoreDefaults();
            break;
        case 8:
            model.SetProgramLink(group, std::wstring(value % 60, L'a'));
            break;
        case 9:
            model.ReconvertMacroKeys([&](tagCONFIGDATA& cfg) {
                cfg.Group[value % kGroupCount].MacroKey[value % kMacroKeyCount].KeyNumber = op[2];
                cfg.Profile = value; // only the keys are taken
            });
            FUZZ_CHECK(model.Working().Profile == before.Profile);
            break;
        case 10: {
            tagGROUPCONFIG host = model.Saved().Group[SafeGroupIndex(group)];
            host.LedColor = value;
            host.LedStage = op[2] % 7 - 1;
            host.LEDState[value % kStageCount] = op[2] % 6;
            model.ReloadLighting(group, host);
            break;
        }
        case 11:
            model.ReloadProfile(group);
            break;
        case 12:
            model.Save([](const tagCONFIGDATA& working, tagCONFIGDATA& saved) { saved = working; });
            FUZZ_CHECK(!model.HasUnapplied());
            break;
        case 13: {
            // Keys that play one of a few macros, spelt in two ways, for the
            // renames to find.
            tagMACROKEY key = model.Group().MacroKey[op[2] % kMacroKeyCount];
            key.ButtonFunc = value % 3 == 0 ? 3 : kButtonFuncMacro;
            std::memset(key.MacroName, 0, sizeof key.MacroName);
            std::wcscpy(key.MacroName, kNames[value % 4]);
            model.SetMacroKey(op[2] % kMacroKeyCount, key);
            break;
        }
        case 14: {
            const std::wstring from = kNames[op[2] % 4];
            const std::wstring to = kNames[value % 4];
            const size_t steps = history.UndoCount();
            const int changed = model.RenameMacroKeys(from, to);
            FUZZ_CHECK(model.Operation() == 0);
            int diffs = 0;
            for (int g = 0; g < kGroupCount; ++g)
                for (int k = 0; k < kMacroKeyCount; ++k) {
                    const tagMACROKEY& was = before.Group[g].MacroKey[k];
                    const tagMACROKEY& now = model.Working().Group[g].MacroKey[k];
                    const bool differs = std::memcmp(&was, &now, sizeof was) != 0;
                    diffs += differs ? 1 : 0;
                    // Only a key that played the macro changes, and then to
                    // the new name alone.
                    FUZZ_CHECK(!differs || (PlaysMacro(was, from) && PlaysMacro(now, to) &&
                                            std::memcmp(was.KeyInfo, now.KeyInfo, sizeof was.KeyInfo) == 0));
                    FUZZ_CHECK(!PlaysMacro(was, from) || PlaysMacro(now, to));
                }
            FUZZ_CHECK(diffs == changed);
            // However many keys, one step of the history.
            FUZZ_CHECK(history.UndoCount() == std::min<size_t>(steps + (changed > 0 ? 1 : 0), 8));
            break;
        }
        case 15:
            if (op[2] % 4 == 0 || op[2] % 4 == 1) {
                UndoChecked(model, history, op[2] % 4 == 1);
                // Three passes may move the revision and end where they began.
                CheckAccount(model);
                continue;
            } else if (op[2] % 4 == 2) {
                gesture ? model.EndGesture() : model.BeginGesture();
                gesture = !gesture;
            } else {
                PerformChecked(model, RawEdit(model, op));
            }
            break;
        default:
            PerformChecked(model, RawEdit(model, op));
            break;
        }
        FUZZ_CHECK(history.UndoCount() <= 8);
        FUZZ_CHECK((model.WorkingRevision() != revision) == !SameRecord(before, model.Working()));
        CheckAccount(model);
    }
    return 0;
}
