# Two commands on a fresh Debian 12 machine:
#   make run    installs what building and running need, builds, starts wheelcalc
#   make test   installs that and what the tests need, builds, runs every test headless
# Installing asks for root only when a package is missing.

BUILD_DIR ?= build
# make package builds here, hardened, apart from the build above.
PACKAGE_DIR ?= $(BUILD_DIR)-deb
JOBS ?= $(shell nproc)
# ON builds the tests too (make test sets it); their packages are then needed.
TESTS ?= OFF

.PHONY: all deps build run test bench fuzz package screenshots clean

all: build

deps:
	@bash scripts/install-deps.sh $(if $(filter ON,$(TESTS)),test,build)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=$(TESTS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/wheelcalc/wheelcalc

# The suite's own builds (tests/checks: clang, the sanitizers) take up to
# JOBS jobs as well.
test:
	$(MAKE) build TESTS=ON
	cd $(BUILD_DIR) && LOTOSUITE_JOBS=$(JOBS) ctest --output-on-failure -j $(JOBS)

bench:
	@bash scripts/install-deps.sh tools
	$(MAKE) build
	bash scripts/bench-wheel.sh $(BUILD_DIR)/bench/wheelbench
	bash scripts/bench-wheeltool.sh $(BUILD_DIR)
	$(BUILD_DIR)/bench/improvebench --seconds 60
	$(BUILD_DIR)/bench/historybench
	$(BUILD_DIR)/bench/studiolatency 60
	$(BUILD_DIR)/bench/studiolarge

# The fuzz harnesses (tests/fuzz) built by clang with libFuzzer and the
# sanitizers in build-fuzz, each fuzzed FUZZ_SECONDS with its corpus and
# dictionary, FUZZ_PARALLEL at a time; the crashes said at the end.
FUZZ_SECONDS ?= 180
FUZZ_PARALLEL ?= 1
fuzz:
	@bash scripts/install-deps.sh tools
	JOBS=$(JOBS) PARALLEL=$(FUZZ_PARALLEL) bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The Debian source and binary packages, built by dpkg-buildpackage from
# debian/ (hardened, reproducible, the tests that need no display run):
# $(PACKAGE_DIR)/lotosuite*.deb. DEB_BUILD_OPTIONS=nocheck skips the tests.
package:
	@bash scripts/install-deps.sh package
	bash packaging/build-package.sh $(PACKAGE_DIR) $(JOBS)

# Remakes the README's screenshots under a private Xvfb (docs/*.png).
screenshots:
	@bash scripts/install-deps.sh tools
	$(MAKE) build
	bash scripts/screenshots.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR)
