#pragma once
// Templates of the window-layer tests.
#define IDD_TEST_EMPTY 1001
#define IDD_TEST_WITH_BUTTONS 1002
#define IDC_TEST_EDIT 1003
