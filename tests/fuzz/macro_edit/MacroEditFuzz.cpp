// A hostile buffer (four bytes of count, up to 160 bytes of events) and then
// a stream of editor commands, three bytes each (command, index, value). The
// editor must stay inside the buffer, never pass a
// limit it enforces, and leave no key held once the releases are added.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "input/MacroEditModel.h"

namespace {

void CheckBuffer(const tagMACROBUFFER& b, const MacroEditModel& model)
{
    FUZZ_CHECK(model.Count() >= 0 && model.Count() <= kMacroEventCapacity);
    FUZZ_CHECK(model.KeyEventCount() <= model.Count());
    for (int i = 0; i < model.Count(); ++i) {
        const int partner = model.Partner(i);
        FUZZ_CHECK(partner < model.Count());
        FUZZ_CHECK(partner < 0 || model.Partner(partner) == i);
    }
    FUZZ_CHECK(b.MacroEventCount >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint32_t raw = 0;
    std::memcpy(&raw, data, std::min<size_t>(size, 4));
    tagMACROBUFFER buffer = {};
    const size_t eventBytes = size > 4 ? std::min(size - 4, sizeof buffer.MacroEvents) : 0;
    if (eventBytes)
        std::memcpy(buffer.MacroEvents, data + 4, eventBytes);
    buffer.MacroEventCount = static_cast<int>(raw);

    MacroEditModel model(buffer);
    CheckBuffer(buffer, model);
    for (size_t at = 4 + eventBytes; at + 3 <= size; at += 3) {
        const int index = static_cast<int8_t>(data[at + 1]);
        const int value = data[at + 2];
        const int keysBefore = model.KeyEventCount();
        MacroEditResult r = MacroEditResult::Ok;
        switch (data[at] % 12) {
        case 0:
            r = model.DeleteLine(index);
            break;
        case 1:
            r = model.ChangeKey(index, value);
            break;
        case 2:
            r = model.MoveUp(index);
            break;
        case 3:
            r = model.MoveDown(index);
            break;
        case 4:
            r = model.InsertKeyPair(index, value);
            break;
        case 5:
            r = model.InsertMouseClick(index, kKeyCodeMouseLeft + value % 3);
            break;
        case 6:
            r = model.SetDelay(index, value * 50);
            break;
        case 7:
            r = model.SetAllDelays(value * 30);
            break;
        case 8:
            r = model.RemoveAllDelays();
            break;
        case 9:
            model.AddMissingReleases();
            break;
        case 10:
            if (value % 2) {
                model.Redo();
            } else {
                // A redo right after an undo puts back exactly what was undone.
                const tagMACROBUFFER before = buffer;
                if (model.Undo() == MacroEditResult::Ok) {
                    FUZZ_CHECK(model.Redo() == MacroEditResult::Ok);
                    FUZZ_CHECK(std::memcmp(&before, &buffer, sizeof before) == 0);
                    model.Undo();
                }
            }
            break;
        default:
            model.Reload();
            break;
        }
        if ((data[at] % 12 == 4 || data[at] % 12 == 5) && r == MacroEditResult::Ok)
            FUZZ_CHECK(model.KeyEventCount() <= kMacroKeyEventLimit && model.KeyEventCount() == keysBefore + 2);
        CheckBuffer(buffer, model);
    }
    model.AddMissingReleases();
    FUZZ_CHECK(!model.HasUnmatchedPress());
    std::vector<int> partner = PairEvents(buffer.MacroEvents, model.Count());
    FUZZ_CHECK(static_cast<int>(partner.size()) == model.Count());
    return 0;
}
