# SPDX-License-Identifier: GPL-3.0-or-later
# Quorvane: the commands of the README. Every target installs what it needs first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
WIN_BUILD  ?= build-windows
REL_BUILD  ?= build-release
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
CTEST_ENV  = QT_QPA_PLATFORM=offscreen
PREFIX     ?=
# The project checks itself with warnings as errors (a plain cmake configure leaves them off).
CHECKS     = -DQUORVANE_WERROR=ON
# $(call debian_flags,OPTIONS): cmake options that build with Debian's flags (dpkg-buildflags),
# given DEB_BUILD_MAINT_OPTIONS; CMake reads no CPPFLAGS, so they go with CXXFLAGS.
dpkg_flags = $$(DEB_BUILD_MAINT_OPTIONS='$(1)' dpkg-buildflags --get $(2))
debian_flags = -DCMAKE_CXX_FLAGS="$(call dpkg_flags,$(1),CPPFLAGS) $(call dpkg_flags,$(1),CXXFLAGS)" \
	-DCMAKE_EXE_LINKER_FLAGS="$(call dpkg_flags,$(1),LDFLAGS)" \
	-DCMAKE_SHARED_LINKER_FLAGS="$(call dpkg_flags,$(1),LDFLAGS)"

.PHONY: all deps configure build test run install package sanitize release-check memcheck bench \
	windows-configure windows-build windows-package windows-check windows-core-check \
	windows-screenshot web-deps web-configure web web-check web-serve web-screenshot web-bench \
	screen-reader-check format format-check clean

all: build

deps:
	@tools/install-deps.sh

# The program, its tests and its package are built with Debian's hardening flags, less the file
# prefix map, which would differ between clones and defeat a shared compiler cache.
configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CHECKS) \
		$(call debian_flags,hardening=+all reproducible=-fixfilepath)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && $(CTEST_ENV) ctest --output-on-failure -j $(JOBS)

run: build
	@cd run && ../$(BUILD)/src/quorvane

# Installs the program, its pictures and help texts, the desktop entry and the icons under
# PREFIX (default /usr/local); DESTDIR=DIR stages the installation below DIR.
install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

# Builds the Debian package $(BUILD)/quorvane_VERSION_ARCH.deb.
package: build
	@cd $(BUILD) && cpack

# The tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON $(CHECKS)
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && $(CTEST_ENV) ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The tests again in a Release build (-O3) with the flags a Debian package is built with
# (dpkg-buildflags, all hardening on). The installation tests are left out: `make test` runs
# them.
release-check: deps
	@cmake -S . -B $(REL_BUILD) -DCMAKE_BUILD_TYPE=Release $(CHECKS) \
		$(call debian_flags,hardening=+all)
	@cmake --build $(REL_BUILD) -j $(JOBS)
	@cd $(REL_BUILD) && $(CTEST_ENV) ctest --output-on-failure -j $(JOBS) \
		-E 'debian_package|install_tree'

# The tests of the Qt windows under valgrind's memcheck, the random window session shortened
# to 2,000 actions, with the minimal font set as under ctest: any memory error or definite leak
# fails.
MEMCHECK_TESTS = tests/qt/qt_window_tests tests/robustness/robustness_tests
memcheck: build
	@cd $(BUILD) && for t in $(MEMCHECK_TESTS); do \
		echo "memcheck: $$t"; \
		$(CTEST_ENV) FONTCONFIG_FILE="$$PWD/font-sets/minimal.conf" QUORVANE_ACTIONS=2000 \
			valgrind --tool=memcheck --leak-check=full \
			--show-leak-kinds=definite --errors-for-leak-kinds=definite --error-exitcode=1 \
			--num-callers=30 ./$$t --gtest_brief=1 || exit 1; \
	done

# Windows: Qt for Windows built once per machine from Debian's source (tools/build-windows-qt.sh,
# kept in ~/.cache/quorvane/), then the program and its tests cross-built with MinGW-w64.
# Optimised as the native build (-O2): at -O3 GCC 12 warns falsely inside std::string.
windows-configure: deps
	@qt="$$(tools/build-windows-qt.sh)" && \
	cmake -S . -B $(WIN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WINDOWS_QT="$$qt" \
		-DCMAKE_TOOLCHAIN_FILE="$(CURDIR)/cmake/mingw-w64-x86_64.cmake"

windows-build: windows-configure
	@cmake --build $(WIN_BUILD) -j $(JOBS)

# The zip and the installer, made by CPack in $(WIN_BUILD)/windows-package/
# (packaging/windows/installer.cmake).
windows-package: windows-build
	@cd $(WIN_BUILD) && cpack

# Every test that is not about Linux itself, under Wine: headless with the offscreen platform in
# one Wine prefix, and on an X display (Xvfb with openbox) through the windows platform in
# another: the real program, the fonts, the package and its installer.
windows-check: windows-package
	@tools/wine-ctest.sh $(WIN_BUILD) --output-on-failure -j $(JOBS)

# The core and its tests alone, cross-built for Windows and run under Wine without a display:
# a quick check that needs no Qt for Windows (make windows-check runs these tests too).
WIN_CORE_BUILD ?= build-windows-core
windows-core-check: deps
	@cmake -S . -B $(WIN_CORE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_CORE_ONLY=ON \
		-DCMAKE_TOOLCHAIN_FILE="$(CURDIR)/cmake/mingw-w64-x86_64.cmake"
	@cmake --build $(WIN_CORE_BUILD) -j $(JOBS)
	@tools/wine-ctest.sh $(WIN_CORE_BUILD) --output-on-failure -j $(JOBS)

# docs/windows.png: the screenshot that the Windows check took of the real program under Wine.
windows-screenshot: windows-build
	@cd $(WIN_BUILD) && ctest -R '^windows_program$$' --output-on-failure
	@cp $(WIN_BUILD)/windows.png docs/windows.png
	@echo "Screenshot: docs/windows.png"

# The browser: Qt for WebAssembly built once per machine from Debian's source with Debian's
# emscripten (tools/build-web-qt.sh, kept in ~/.cache/quorvane/), then the program, its page
# and the core's tests, all in one configuration. Emscripten runs Debian's own python3 and finds
# Debian's node-acorn; EMSDK names the SDK folder that Qt's CMake code wants.
WEB_ENV = EMSDK="$$(tools/build-web-qt.sh --emsdk)" EMSDK_PYTHON=/usr/bin/python3 \
	NODE_PATH=/usr/share/nodejs
web-deps: deps
	@tools/install-deps.sh tools/web-packages.txt

web-configure: web-deps
	@qt="$$(tools/build-web-qt.sh)" && $(WEB_ENV) \
	cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DCMAKE_TOOLCHAIN_FILE="$$qt/lib/cmake/Qt6/qt.toolchain.cmake"

# The folder $(WEB_BUILD)/page/, which any static web host serves.
web: web-configure
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The page: $(WEB_BUILD)/page/ (make web-serve serves it)"

# The core's tests under node, and the real page in headless Chromium (tests/web).
web-check: web
	@cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# Serves the page on this machine and prints its address.
web-serve: web
	@tools/web-serve.py $(WEB_BUILD)/page

# docs/web.png: the screenshot that the page's test took in headless Chromium.
web-screenshot: web
	@cd $(WEB_BUILD) && ctest -R '^web_page_road$$' --output-on-failure
	@cp $(WEB_BUILD)/web.png docs/web.png
	@echo "Screenshot: docs/web.png"

# The page's size and start time against a minimal Qt Widgets page (bench/web).
web-bench: web
	@$(WEB_ENV) cmake --build $(WEB_BUILD) --target web_minimal_page
	@bench/web/page_bench.py $(WEB_BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then $(CTEST_ENV) "$$b" || exit 1; fi; \
	done

# The C++ sources as .clang-format says: `make format` rewrites them, `make format-check`
# fails on the first file that differs.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
# The program under the real screen reader: Orca, in Xvfb with openbox, hears a fixed road of
# keys through the four exercises, and must say the expected sentences
# (tests/screen_reader/expected.txt). Orca's speech and its debug log stay in
# $(BUILD)/screen-reader/.
screen-reader-check: build
	@tools/install-deps.sh tools/screen-reader-packages.txt
	@tools/screen-reader/check.sh $(BUILD)/src/quorvane $(BUILD)/screen-reader

format: deps
	@clang-format -i $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES)

clean:
	@rm -rf $(BUILD) $(SAN_BUILD) $(REL_BUILD) $(WIN_BUILD) $(WIN_CORE_BUILD) $(WEB_BUILD)
