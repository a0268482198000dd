# The two set-up commands of README.md: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
export JOBS

.PHONY: deps build run test test-unit test-fuzz test-sanitized bench clean

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/shell/talevorn

test-unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The fuzzers and the sanitized suite come after the plain suite; the sanitized
# suite runs last, so the output ends with CTest's summary.
test-fuzz: test-unit
	scripts/fuzz.sh

test-sanitized: test-fuzz
	scripts/test-sanitized.sh

test: test-sanitized

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALEVORN_BENCH=ON -DTALEVORN_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz
