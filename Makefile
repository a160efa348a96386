# make play: install what is missing, build, open the game.
# make test: install what is missing, build, run every test.
PACKAGES := cmake g++ pkg-config make libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
            libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-noto-color-emoji fonts-comfortaa python3-jsonschema
JOBS ?= $(shell nproc)
PRESET ?= release
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build play test asan bench fuzz screenshots clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game: the tests and benchmarks wait for make test and make bench.
play: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) --target smilelink -j $(JOBS)
	./build/$(PRESET)/smilelink $(ARGS)

# The soak test plays 300 levels on a sanitized copy of the game built beside the preset's build
# (target soak_smilelink): about 4 minutes more on 2 cores, 9 in all. ASAN_SOAK=0 soaks the
# plain binary instead.
ASAN_SOAK ?= 1
SOAK_TARGET := $(if $(and $(filter 1,$(ASAN_SOAK)),$(filter-out asan,$(PRESET))),soak_smilelink)

test: build
	$(if $(SOAK_TARGET),cmake --build --preset $(PRESET) --target $(SOAK_TARGET) -j $(JOBS))
	ctest --preset $(PRESET) -j $(JOBS)

asan:
	$(MAKE) test PRESET=asan

# make screenshots: the scene tests play each screen and keep a picture of it; the player's
# screens, the daily minigame, the line levels, the wheel and the board's tutorial are played
# through the automation port. Every picture the README shows is then copied into
# docs/screenshots; one that nothing made stops it.
SHOTS := build/$(PRESET)/shots
screenshots: build
	rm -rf $(SHOTS) && mkdir -p $(SHOTS) docs/screenshots
	SMILE_TEST_SHOTS=$(CURDIR)/$(SHOTS) SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/$(PRESET)/tests/game_tests
	python3 docs/screenshots/player_shots.py ./build/$(PRESET)/smilelink data/levels.json $(SHOTS)
	SMILE_TEST_SHOTS=$(CURDIR)/$(SHOTS) ./build/$(PRESET)/tests/acceptance_tests --gtest_filter='MetaWheel*:MetaTutorial*:DebugPanel*'
	for f in $$(grep -o 'docs/screenshots/[A-Za-z0-9_]*\.png' README.md | sort -u); do \
	  cp $(SHOTS)/$$(basename $$f) $$f || exit 1; \
	done

# make bench: the benchmarks, then whole-process start-up against the bare SDL program.
bench: PACKAGES += hyperfine xvfb
bench: build
	./build/$(PRESET)/bench/smile_bench --benchmark_out=build/$(PRESET)/bench/smile_bench.json --benchmark_out_format=json
	bench/run_bench.sh build/$(PRESET)

# make fuzz: the libFuzzer targets (clang), FUZZ_SECONDS each; fails on any crash.
FUZZ_SECONDS ?= 30
fuzz: PACKAGES += clang libclang-rt-14-dev
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) fuzz/run_fuzz.sh

clean:
	rm -rf build
