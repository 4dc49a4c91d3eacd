#pragma once
// Test doubles for the recorder: a clock the test moves by hand and a list
// that keeps every line it is given.
#include <string>
#include <vector>

#include "input/MacroRecorder.h"

struct tagSINKLINE {
    std::wstring Text;
    int ItemData;
    bool operator==(const tagSINKLINE& o) const { return Text == o.Text && ItemData == o.ItemData; }
};

inline std::ostream& operator<<(std::ostream& os, const tagSINKLINE& l)
{
    return os << "{" << std::string(l.Text.begin(), l.Text.end()) << ", " << l.ItemData << "}";
}

class FakeTicks : public ITickSource {
public:
    uint32_t Now() override { return now; }
    uint32_t now = 100000;
};

class RecordingSink : public IMacroListSink {
public:
    void AddLine(const std::wstring& text, int itemData) override { lines.push_back({text, itemData}); }
    void Clear() override { lines.clear(); }
    void SelectLast() override { selected = static_cast<int>(lines.size()) - 1; }
    std::vector<tagSINKLINE> lines;
    int selected = -1;
};
