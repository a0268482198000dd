# The two set-up commands of README.md, `make run` and `make test`, and the
# Debian package, `make deb`.
JOBS ?= $(shell nproc)
BUILD ?= build
export JOBS

.PHONY: help deps deps-run deps-deb build run test test-unit test-fuzz test-sanitized bench deb clean

# Plain `make` only says what the commands do; it installs and builds nothing.
help:
	@echo 'make run    install what building needs, build talevorn and talevorn-cli in build-run, start talevorn'
	@echo 'make test   install what the tests need too, build in build, run the suite, the fuzzers, the sanitized suite'
	@echo 'make deb    build in build-deb and pack the Debian package; its path is the last line'
	@echo 'make bench  build the benchmarks in build-bench and run them'
	@echo 'make clean  remove the build folders'

deps-run:
	scripts/install-deps.sh run

deps-deb:
	scripts/install-deps.sh deb

deps:
	scripts/install-deps.sh test

# Only the two programs, without the tests, in a build folder of its own:
# build-run/src/shell/talevorn and build-run/src/cli/talevorn-cli.
run: deps-run
	cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALEVORN_TESTS=OFF
	cmake --build build-run -j $(JOBS) --target talevorn talevorn-cli
	build-run/src/shell/talevorn

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test-unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The fuzzers and the sanitized suite come after the plain suite; the sanitized
# suite runs last, so the output ends with CTest's summary.
test-fuzz: test-unit
	scripts/fuzz.sh

test-sanitized: test-fuzz
	scripts/test-sanitized.sh

test: test-sanitized

# Its last line is the package's path.
deb: deps-deb
	@JOBS=$(JOBS) scripts/build-deb.sh

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALEVORN_BENCH=ON -DTALEVORN_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench

clean:
	rm -rf $(BUILD) build-run build-deb build-bench build-asan build-fuzz
