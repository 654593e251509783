# Two commands on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, starts wheelcalc
#   make test   installs what is missing, builds, runs every test headless

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/wheelcalc/app/wheelcalc

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	bash scripts/bench-wheel.sh $(BUILD_DIR)/bench/wheelbench

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
