# make run           install what is missing, build, start the program
# make test          install what is missing, build, run every test
# make test SANITIZE=1   the same with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench         build and run the benchmarks
# make screenshots   build and render every window with sample data into build/screenshots/
# make format-check  fail when a source file is not as clang-format writes it (CI runs it first)
SHELL := /bin/bash
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
# -O1 keeps the suite quick, line tables alone keep the build small; reports still name file and line.
# Shared layers: the test programs share one instrumented copy of the code instead of 140 MB each.
CMAKE_FLAGS += -DTOLVEX_SANITIZE=ON -DTOLVEX_SHARED_LAYERS=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
# Leaks are reported; tests/lsan.supp lists the toolkit's and the libraries' own process-lifetime ones.
export ASAN_OPTIONS ?= detect_leaks=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= print_stacktrace=1
else
BUILD_DIR ?= build
# Line tables alone: backtraces keep file and line, and each of the many test programs stays small.
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
endif

.PHONY: deps configure build run test bench screenshots format format-check clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/src/tolvex $(ARGS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: build
	@scripts/run-bench $(BUILD_DIR)

screenshots: build
	@scripts/run-screenshots $(BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-asan
