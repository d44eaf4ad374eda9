# Two entry points for people: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
RELEASE_BUILD ?= build-release
PREFIX ?= /usr/local
INSTALLED = zorvanta zorvanta-stages zorvanta-icon-files

.PHONY: deps configure run build test bench release install install-check clean format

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

bench: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do if [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; done
	@echo "== bench/program/figures.py" && python3 bench/program/figures.py $(BUILD)/app/zorvanta

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_BUILD)
