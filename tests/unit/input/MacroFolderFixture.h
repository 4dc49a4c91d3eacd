#pragma once
// A data folder of its own with an empty macro folder and no current macro,
// for the tests of the macro files.
#include <gtest/gtest.h>

#include <windows.h>

#include "input/MacroFiles.h"
#include "model/DataFolder.h"
#include "TestSupport.h"

class MacroFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDataFolder(tmp.Path());
        CreateDirectoryW(MacroFolder().c_str(), nullptr);
        ClearCurrentMacro();
        ScanMacroList();
    }

    testsupport::TempFolder tmp;
};
