# The front door. Everything underneath is CMake: see CMakePresets.json.
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
JOBS ?= $(shell nproc)

.PHONY: play test build tour bench sanitize format lint packages clean

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then build/tarvolo; else \
	    echo "There is no display here, so a scripted tour is played off screen instead."; \
	    $(MAKE) --no-print-directory tour; fi

test: build/build.ninja
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

build: build/build.ninja
	cmake --build --preset release -j $(JOBS) --target tarvolo tarvolo-drive

tour: build/build.ninja
	cmake --build --preset release -j $(JOBS) --target tarvolo-tour
	@build/tarvolo-tour build/tour

bench: build/build.ninja
	cmake --build --preset release -j $(JOBS) --target measure-speed tarvolo
	@build/measure-speed 2>build/bench.log
	@cmake --install build --prefix build/installed >/dev/null
	@echo "Installed: $$(du -sm build/installed | cut -f1) MB"

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target tarvolo-tests tarvolo-journeys
	ctest --preset sanitize -j $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset lint
	run-clang-tidy -quiet -p build-lint -j $(JOBS) '/(src|tools)/'

build/build.ninja: | packages
	cmake --preset release

packages:
	@tools/install-packages.sh

clean:
	rm -rf build build-*
