#pragma once
// How the preview box shows a stage's light: the colour dimmed to its
// intensity and, for a pulsing stage, brightening and fading over the
// pulse's period. No windows.h, so it builds and tests anywhere.
#include <cstdint>
#include <string>

// The pulse period in ms of pulsation 2..4 (slow to fast); 0 for a steady
// light (pulsation 1) and for values the keyboard does not know, which are
// shown steady rather than guessed at.
unsigned PulsePeriodMs(int pulsation);
// The colour (0x00BBGGRR) the preview shows elapsedMs into the animation.
// An unknown intensity shows the colour at full strength.
uint32_t PreviewShade(uint32_t color, int intensity, int pulsation, unsigned elapsedMs);
// What stands beside the intensity and pulsation headings: the stage they
// edit (0..4, shown from 1 of the five); empty for a stage the record cannot
// hold, which the buttons do not edit.
std::wstring StageNameText(int stage);
// The status line after the driver host changed the lighting of a profile
// without meeting an edit of the user's.
std::wstring HostLightingText(const std::wstring& profile, int stage, int intensity, int pulsation);
