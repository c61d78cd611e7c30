# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
# A fuzz campaign's length per target (make fuzz), and the short search
# after the corpus replay that every make test runs.
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 10
JOBS ?= $(shell nproc)
# A new build folder gets Ninja; one configured before keeps its generator,
# which CMake will not change in place.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: run test build deps clean test-sanitized fuzz

deps:
	tools/install-deps

# Optimized, with line tables for backtraces: full debug information would
# double the compile time of a build that is mostly run, not debugged. A
# build to step through is a separate folder: cmake -B build-debug
# -DCMAKE_BUILD_TYPE=Debug.
build: deps
	cmake -S . -B $(BUILD_DIR) $(call generator,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/rx57

# The tests read Czech, the program's own language, whatever the desktop of
# the machine running them speaks; the English tests ask for English.
test_language = env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8

# The suite as built, then the same suite under the sanitizers, then every
# fuzz target over its corpus and for TEST_FUZZ_SECONDS more; any failure or
# finding stops the run.
test: build
	$(test_language) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitized
	RX57_SANITIZE_DIR=$(SANITIZE_DIR) tools/run-fuzzers $(TEST_FUZZ_SECONDS)

# clang with AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets' build as well; no benchmarks.
test-sanitized: deps
	tools/configure-sanitized $(SANITIZE_DIR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(test_language) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	RX57_SANITIZE_DIR=$(SANITIZE_DIR) tools/run-fuzzers $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
