# The two commands a developer needs: `make run` and `make test`.
# Both install what is missing first (scripts/setup), then build with CMake presets.

JOBS ?= $(shell nproc)
RUN_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test setup build-release build-ci bench format check-content clean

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

test: build-ci
	@ctest --preset ci -j $(JOBS)

bench: build-release
	@scripts/run-bench build/release

check-content: build-release
	@build/release/cropline --check-content

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
