#!/usr/bin/env python3
"""The layer checker on small trees made for each case: it lets a layer use
what is below it and refuses an include or a link that reaches up."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../cmake/layercheck.py")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class LayerCheck(unittest.TestCase):
    def run_case(self, low_cpp, low_links=(), low_allowed=()):
        with tempfile.TemporaryDirectory() as root:
            write(f"{root}/cfg/low/Low.h", "#pragma once\n")
            write(f"{root}/cfg/low/Low.cpp", low_cpp)
            write(f"{root}/cfg/high/High.h", '#pragma once\n#include "Low.h"\n')
            write(f"{root}/cfg/high/High.cpp", '#include "High.h"\n#include "low/Low.h"\n')
            # A header with no source beside it (constants, an interface) is
            # its folder's: the dialogs' constants are the dialogs' layer.
            write(f"{root}/cfg/high/HighConstants.h", "#pragma once\n")
            manifest = {
                "source_dir": root,
                "roots": [f"{root}/cfg"],
                "qualified_roots": [f"{root}/cfg"],
                "libraries": {
                    "low": {"links": list(low_links), "allowed": list(low_allowed),
                            "sources": [f"{root}/cfg/low/Low.cpp"]},
                    "high": {"links": ["low"], "allowed": ["low"], "sources": [f"{root}/cfg/high/High.cpp"]},
                },
            }
            write(f"{root}/layers.json", json.dumps(manifest))
            done = subprocess.run([sys.executable, CHECKER, f"{root}/layers.json"], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_downward_includes_pass(self):
        code, out = self.run_case('#include "Low.h"\n#include <windows.h>\n')
        self.assertEqual((code, out), (0, ""))

    def test_upward_includes_are_refused_bare_or_qualified(self):
        for include in ("High.h", "high/High.h", "../high/High.h", "high/HighConstants.h"):
            with self.subTest(include=include):
                code, out = self.run_case(f'#include "{include}"\n')
                self.assertEqual(code, 1)
                self.assertIn(f'cfg/low/Low.cpp (low) includes "{include}" of high', out)

    def test_a_link_outside_the_table_is_refused(self):
        code, out = self.run_case('#include "Low.h"\n', low_links=["high"])
        self.assertEqual(code, 1)
        self.assertIn("low links high, which the layer table does not allow it", out)


if __name__ == "__main__":
    unittest.main()
