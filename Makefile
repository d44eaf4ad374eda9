# Two entry points for people: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
RELEASE_BUILD ?= build-release
PREFIX ?= /usr/local
INSTALLED = zorvanta zorvanta-stages zorvanta-icon-files

SOAK_SESSIONS ?= 300
SOAK_LANES ?= 4
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
ANDROID_BUILD ?= build-android
WEB_SITE ?= build-web/site
# Where zorvanta-icons is built for the Android package (any configured build has it).
ICON_BUILD ?= $(BUILD)

.PHONY: deps configure run build test bench soak fuzz release install install-check apk apk-check clean format

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program alone: tests and benchmarks are built by their own targets.
build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zorvanta

run: build
	$(BUILD)/app/zorvanta $(ARGS)

# What an install holds, built for release: the program, zorvanta-stages and the icons.
release: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS) --target $(INSTALLED)

# The program, zorvanta-stages, the resources, the launcher entry, icons and metadata.
install: release
	@cmake --install $(RELEASE_BUILD) --prefix $(PREFIX) --strip

# The release build installed into a temporary prefix and run from there.
install-check: release
	@SDL_AUDIODRIVER=dummy tests/install/check-install.sh $(RELEASE_BUILD) com.zorvanta.onestroke

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZORVANTA_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The crash soak at length: SOAK_SESSIONS real sessions of the sanitised program, killed at random
# moments, the stores checked after every kill (the suite runs a short one).
soak: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZORVANTA_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS) --target zorvanta zorvanta-soak
	@SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  $(TEST_BUILD)/tests/soak/zorvanta-soak --program $(TEST_BUILD)/app/zorvanta --resources resources \
	  --work $(TEST_BUILD)/soak --sessions $(SOAK_SESSIONS) --lanes $(SOAK_LANES)

# Every fuzz harness run for FUZZ_SECONDS from its seeds, JOBS at a time; what they find stays in
# $(FUZZ_BUILD)/work (the suite runs each for a few seconds).
fuzz: deps
	@cmake -S tests/fuzz/harnesses -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@find $(FUZZ_BUILD) -maxdepth 1 -type f -name 'fuzz_*' | xargs -P $(JOBS) -I{} sh -c 'name=$$(basename {} | sed s/^fuzz_//); \
	  tests/fuzz/run-fuzzer {} $(FUZZ_SECONDS) tests/fuzz/corpus/$$name $(FUZZ_BUILD)/work/$$name'

# The Android package: the browser build in a WebView app with the phone's own reminders, share
# sheet and store link, signed and aligned, in $(ANDROID_BUILD)/zorvanta.apk.
apk: deps
	@test -f $(ICON_BUILD)/CMakeCache.txt || cmake -S . -B $(ICON_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(ICON_BUILD) -j $(JOBS) --target zorvanta-icons
	@android/build $(WEB_SITE) $(ICON_BUILD)/tools/icons/zorvanta-icons $(ANDROID_BUILD)

# What can be checked without a phone: signature, alignment, what the package declares, every
# use of the Android API, the Java logic on this machine's JVM.
apk-check: apk
	@android/check $(ANDROID_BUILD) $(WEB_SITE)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do if [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; done
	@echo "== bench/program/figures.py" && python3 bench/program/figures.py $(BUILD)/app/zorvanta

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(ANDROID_BUILD)
