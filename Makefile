# The two commands a developer needs: `make run` and `make test`.
# Both install what is missing first (scripts/setup), then build with CMake presets.

JOBS ?= $(shell nproc)
RUN_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test setup build-release build-ci build-fuzz fuzz bench format check-content clean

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
	@ctest --preset ci -j $(JOBS)
	@ctest --test-dir build/fuzz -L fuzz-smoke -j $(JOBS) --output-on-failure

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

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
