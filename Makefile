# Two commands for a fresh Debian machine:
#   make run    installs what is missing, builds, and starts the game
#   make test   installs what is missing, builds, and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build setup bench sanitize clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tambolo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks print their figures against the goals; they are not tests.
# Their window figures need a display: without one they run in Xvfb.
BENCH_DISPLAY := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")
bench: build
	$(BENCH_DISPLAY) ./$(BUILD)/bench/engine/bench_engine
	$(BENCH_DISPLAY) ./$(BUILD)/bench/media/bench_media
	$(BENCH_DISPLAY) ./$(BUILD)/bench/levels/bench_levels
	./$(BUILD)/bench/window/bench_window

# The same tests with address and undefined-behaviour sanitizers.
ASAN_BUILD ?= build-asan
sanitize:
	$(MAKE) test BUILD=$(ASAN_BUILD) CMAKE_FLAGS="-DTAMBOLO_SANITIZE=ON"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
