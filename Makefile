# Front door for a fresh machine: `make run` and `make test`. CMake and Ninja
# do the real work in $(BUILD); the Wine prefix lives there too.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The windows-free logic, built for this machine with the sanitizers; the
# fuzz targets need clang.
NATIVE_BUILD ?= build-native
NATIVE_CXX ?= clang++
FUZZ_SECONDS ?= 60

.PHONY: all setup configure build run test clean native native-test fuzz dist screenshots bench

all: build

setup:
	@scripts/setup

$(BUILD)/build.ninja: CMakeLists.txt cmake/mingw-i686.cmake | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run $(BUILD)

test: native-test build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The zip and the Windows installer, in $(BUILD)/dist.
dist: build
	dist/make-dist $(BUILD)

# Every page, dialog and menu of the real program as PNG, in $(BUILD)/screenshots.
screenshots: build
	/usr/bin/python3 tools/skingen/take_screenshots.py $(BUILD) $(BUILD)/screenshots

$(NATIVE_BUILD)/build.ninja: native/CMakeLists.txt | setup
	cmake -S native -B $(NATIVE_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(NATIVE_CXX) -DCMAKE_BUILD_TYPE=RelWithDebInfo

native: setup $(NATIVE_BUILD)/build.ninja
	cmake --build $(NATIVE_BUILD) -j $(JOBS)

# The native unit tests and one pass over each seed corpus.
native-test: native
	cd $(NATIVE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: native
	tests/fuzz/run $(NATIVE_BUILD) $(FUZZ_SECONDS)

# The benchmarks of bench/, each a ratio against a reference measured in the
# same run, printed as one table. Never part of `make test`.
bench: build
	$(BUILD)/wine-run $(BUILD)/bench/StrixonBench.exe

clean:
	rm -rf $(BUILD) $(NATIVE_BUILD)
