# The two commands people use are `make run` and `make test`; the rest are their parts.
SHELL := /bin/bash
DOC := dist/quelta-dm32-channel-manager.html
EXE := dist/QueltaChannelManager.exe
NATIVE := build/launcher-native
WIN := build/launcher-win
# CMake's make runs as if started by hand: as a sub-make of this one it would print
# "Entering/Leaving directory" around every step (and fight over -j).
CMAKE_BUILD := env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build

.PHONY: all setup build document launcher test typecheck layers unit launcher-test wine-test browser-test bench run clean

# `make` alone builds, then says what comes next.
all: build
	@echo "Built $(DOC) and $(EXE). Next: make run opens the Channel Manager, make test runs every test."

setup:
	@tools/setup.sh

build: setup document launcher

typecheck:
	npx tsc --noEmit -p .

layers:
	node tools/check-layers.mjs

document: typecheck layers
	node tools/build-document.mjs

# The launcher carries the finished document, so it is built after it.
launcher: document
	cmake -S launcher -B $(NATIVE) -DCMAKE_BUILD_TYPE=Release -DQUELTA_DOCUMENT=$(CURDIR)/$(DOC) >/dev/null
	@echo "cmake --build $(NATIVE)"
	@$(CMAKE_BUILD) $(NATIVE) -j2
	cmake -S launcher -B $(WIN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/launcher/cmake/mingw-w64.cmake -DQUELTA_DOCUMENT=$(CURDIR)/$(DOC) >/dev/null
	@echo "cmake --build $(WIN)"
	@$(CMAKE_BUILD) $(WIN) -j2
	@cmp -s $(WIN)/QueltaChannelManager.exe $(EXE) || cp $(WIN)/QueltaChannelManager.exe $(EXE)

unit:
	npx vitest run

launcher-test:
	ctest --test-dir $(NATIVE) --output-on-failure

wine-test:
	launcher/tests/wine-e2e.sh $(CURDIR)/$(EXE) $(CURDIR)/$(DOC)

browser-test:
	npx playwright test

test: build unit launcher-test wine-test browser-test

bench: setup document
	node bench/run.mjs

run: build
	$(NATIVE)/quelta-channel-manager

clean:
	rm -rf build dist test-results playwright-report
