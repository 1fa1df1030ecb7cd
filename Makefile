# A thin front for the CMake presets. Each goal first installs the Debian packages that it needs and that are missing.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find benchmarks examples source tests -name '*.cpp' -o -name '*.h')

NEED = scripts/install-packages.sh
BASICS = g++ cmake ninja-build libicu-dev libgtest-dev libgmock-dev

.PHONY: build run test test-sanitize test-windows bench lint format configure clean
.NOTPARALLEL:

build: configure
	cmake --build --preset release

run: configure
	cmake --build --preset release --target run

test: build
	ctest --preset release --parallel $(JOBS)

test-sanitize:
	@$(NEED) $(BASICS)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $(JOBS)

test-windows:
	@$(NEED) cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest
	cmake --preset windows
	cmake --build --preset windows
	scripts/with-wine.sh build/windows ctest --preset windows --parallel $(JOBS)

bench:
	@$(NEED) $(BASICS) libbenchmark-dev
	cmake --preset release
	cmake --build --preset release --target bench

lint:
	@$(NEED) $(BASICS) libbenchmark-dev clang-format clang-tidy
	cmake --preset release
	@echo "Checking the format"
	@clang-format --dry-run --Werror $(SOURCES)
	@echo "Running clang-tidy"
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 clang-tidy -p build/release --quiet

format:
	@$(NEED) clang-format
	@clang-format -i $(SOURCES)

configure:
	@$(NEED) $(BASICS)
	cmake --preset release

clean:
	rm -rf build
