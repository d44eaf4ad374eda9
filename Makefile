# Two entry points for people: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
RELEASE_BUILD ?= build-release
PLAIN_BUILD ?= build-plain
PREFIX ?= /usr/local
INSTALLED = zorvanta zorvanta-stages zorvanta-icon-files

SOAK_SESSIONS ?= 300
SOAK_LANES ?= 4
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
WEB_BUILD ?= build-web
HOST ?= 127.0.0.1
PORT ?= 8080
EMSCRIPTEN_TOOLCHAIN ?= /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# The desktop build whose zorvanta-icons draws the site's icons (CI reuses the test build's).
ICONS_BUILD ?= $(BUILD)
ANDROID_BUILD ?= build-android

.PHONY: deps configure run build test bench soak fuzz release install install-check clean format \
        web serve-web web-test bench-web apk apk-check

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

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, then the unit tests once
# more without sanitizers (at -O0, no debug information and no desktop backend, so the second
# build is short): a test that passes only under the sanitizers' allocator cannot hide there.
test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZORVANTA_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake -S . -B $(PLAIN_BUILD) -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O0 -DZORVANTA_SDL=OFF >/dev/null
	@cmake --build $(PLAIN_BUILD) -j $(JOBS) --target unit-tests
	@cd $(PLAIN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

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

# The browser build's libraries (static WebAssembly, from Debian's sources) in a cache outside the
# tree, reused while their versions stay; the last line printed is their prefix.
.PHONY: web-libs web-libs-check
web-libs:
	@scripts/web/build-libs

# A small program linked against those libraries and run in Node.
web-libs-check:
	@scripts/web/check-libs

bench: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do if [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; done
	@echo "== bench/program/figures.py" && python3 bench/program/figures.py $(BUILD)/app/zorvanta

# The browser build: Debian's emscripten, the libraries it links built from Debian's sources into
# a cache outside the clone (scripts/web/build-libs), the icons drawn by the desktop build's
# zorvanta-icons, and the site left in $(WEB_BUILD)/site. emcc's tools need Debian's node modules.
# Libraries of other versions land in another prefix, which the build's cached finds would not
# see: a build folder made for another prefix is configured afresh.
web: deps
	@scripts/web/install-deps
	@tests/web/install-deps
	@test -f $(ICONS_BUILD)/CMakeCache.txt || cmake -S . -B $(ICONS_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(ICONS_BUILD) -j $(JOBS) --target zorvanta-icons
	@prefix=$$(scripts/web/build-libs | tail -n 1) && \
	  if ! grep -q "^CMAKE_PREFIX_PATH:.*=$$prefix$$" $(WEB_BUILD)/CMakeCache.txt 2>/dev/null; then \
	    rm -rf $(WEB_BUILD)/CMakeCache.txt $(WEB_BUILD)/CMakeFiles; fi && \
	  PKG_CONFIG_LIBDIR=$$prefix/lib/pkgconfig NODE_PATH=/usr/share/nodejs cmake -S . -B $(WEB_BUILD) \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(EMSCRIPTEN_TOOLCHAIN) \
	    -DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node) -DCMAKE_PREFIX_PATH=$$prefix \
	    -DCMAKE_FIND_ROOT_PATH=$$prefix -DZORVANTA_ICONS_TOOL=$(CURDIR)/$(ICONS_BUILD)/tools/icons/zorvanta-icons >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The site is in $(WEB_BUILD)/site; make serve-web serves it."

# The site on http://$(HOST):$(PORT)/ (HOST=0.0.0.0 lets a phone on the same network in).
serve-web:
	@test -f $(WEB_BUILD)/site/sw.js || $(MAKE) --no-print-directory web
	@python3 web/serve.py $(WEB_BUILD)/site --host $(HOST) --port $(PORT)

# The browser build played in headless Chromium at a phone's viewport, by touch.
web-test: web
	@ZORVANTA_SITE=$(CURDIR)/$(WEB_BUILD)/site node --test tests/web/browser-test.mjs

# The browser build's figures: first visit's transfer size, navigation to the first frame against
# the smallest SDL2 page built the same way, the main thread's busy share on the still Home screen.
bench-web: web
	@node bench/web/bench-web.mjs $(WEB_BUILD)/site $(WEB_BUILD)/bench-site

# The Android package: the browser build in a WebView app with the phone's own reminders, share
# sheet and store link, signed and aligned, in $(ANDROID_BUILD)/zorvanta.apk (its launcher icons
# drawn by the zorvanta-icons that make web builds).
apk: web
	@android/build $(WEB_BUILD)/site $(ICONS_BUILD)/tools/icons/zorvanta-icons $(ANDROID_BUILD)

# What can be checked without a phone: signature, alignment, what the package declares, every
# use of the Android API, the Java logic on this machine's JVM, the packaged page in Chromium.
apk-check: apk
	@android/check $(ANDROID_BUILD) $(WEB_BUILD)/site

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(PLAIN_BUILD) $(WEB_BUILD) $(ANDROID_BUILD)
