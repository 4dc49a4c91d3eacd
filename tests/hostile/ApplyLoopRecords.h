#pragma once
// The two records the apply loop alternates between, shared with the test
// that checks what a kill left behind.
#include "model/ConfigRecord.h"

namespace applyloop {

inline void Record(tagCONFIGDATA& cfg, int seed)
{
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    cfg.Profile = seed % 3;
    cfg.OSDEnabled = seed % 2;
    for (int g = 0; g < kGroupCount; ++g) {
        tagGROUPCONFIG& grp = cfg.Group[g];
        grp.LedColor = 0x10101u * static_cast<uint32_t>(seed * 10 + g);
        SetStringField(grp.App, L"app" + std::to_wstring(seed) + L"_" + std::to_wstring(g) + L".exe");
        for (int k = 0; k < kKeyCount; ++k)
            grp.Key[k] = (seed * 31 + g * 7 + k) % 256;
        for (tagMACROKEY& m : grp.MacroKey) {
            m.ButtonFunc = static_cast<uint8_t>(seed);
            for (int i = 0; i < kKeyInfoSize; ++i)
                m.KeyInfo[i] = static_cast<uint8_t>(seed + i);
            SetStringField(m.Path, L"C:\\tool" + std::to_wstring(seed) + L".exe");
        }
    }
}

} // namespace applyloop
