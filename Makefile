# The two commands a developer needs: `make run` and `make test`.
# Both install what is missing first (scripts/setup), then build with CMake presets.

JOBS ?= $(shell nproc)
RUN_ARGS ?=
FUZZ_SECONDS ?= 60

WEB_PORT ?= 8080

.PHONY: web serve-web test-web run test build-asan test-asan test-asan-ci soak setup build-release build-ci build-fuzz fuzz bench format lint check-content clean

setup:
	@scripts/setup

build-release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-ci: setup
	@cmake --preset ci >/dev/null
	@cmake --build --preset ci -j $(JOBS)

run: build-release
	@scripts/run-game build/release/cropline $(RUN_ARGS)

build-fuzz: setup
	@cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build/fuzz -j $(JOBS)

test: build-ci build-fuzz
	@ctest --preset ci -j $(JOBS) -LE soak
	@ctest --test-dir build/fuzz -L fuzz-smoke -j $(JOBS) --output-on-failure

# The whole suite and the 30-level autoplay under address and undefined-behaviour checks.
# The GL tests run without leak checking: the system GL driver leaves a few KB behind.
# The kill test is left out: it is about SIGKILL, and a sanitized restart loop adds nothing.
GL_TESTS = ^(RenderSystemTest|UiPassTest|EffectsRenderTest|MainLoopTest|WindowTest|WidgetGalleryScreenshot)
ASAN_LEAKS = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
build-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	@$(ASAN_LEAKS) ctest --preset asan -j $(JOBS) -LE 'soak|reliability' -E '$(GL_TESTS)'
	@ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j $(JOBS) -R '$(GL_TESTS)'

# What CI has time for on two cores: every test but the full autoplay, then four levels of
# different missions (harvest, grain, harvest-and-store, wool) under the checks.
test-asan-ci: build-asan
	@$(ASAN_LEAKS) ctest --preset asan -j $(JOBS) -LE 'soak|reliability' -E '$(GL_TESTS)|autoplay.levels'
	@ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j $(JOBS) -R '$(GL_TESTS)'
	@$(ASAN_LEAKS) build/asan/cropline --autoplay 0,2,8,15 --headless --seed 1 --offline

# 300 levels in one process: memory, objects, pending calls and error lines stay flat.
soak: build-release
	@ctest --test-dir build/release -L soak --output-on-failure

# Runs every fuzz target for FUZZ_SECONDS each; findings land in build/fuzz.
fuzz: build-fuzz
	@for t in build/fuzz/fuzz_*; do \
	  n=$$(basename $$t); mkdir -p build/fuzz/found/$$n; \
	  $$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/$$n- build/fuzz/found/$$n tests/fuzz/corpus/$$n || exit 1; \
	done

bench: build-release
	@scripts/run-bench build/release

check-content: build-release
	@build/release/cropline --check-content

# The browser build: build/web/index.html with its script, wasm and packed content.
# scripts/setup-web installs emscripten and chromium and builds the libraries once.
web: setup
	@JOBS=$(JOBS) scripts/setup-web
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Serves build/web on 127.0.0.1:$(WEB_PORT) for a desktop browser (or a phone through a tunnel).
serve-web: web
	@node web/serve.mjs build/web $(WEB_PORT)

# Drives the page in headless Chromium: start, menus, level 1, saves, text entry.
test-web: web
	@node web/test/page-test.mjs build/web

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# clang-format check on every file, clang-tidy on the files changed since main
# (LINT_ALL=1: on every file).
lint: setup
	@JOBS=$(JOBS) scripts/lint

clean:
	@rm -rf build
