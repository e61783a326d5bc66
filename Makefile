# The commands a newcomer types; CMake does the work.
BUILD ?= build
PREFIX ?= /usr/local
DESTDIR ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What `make`, `make demo` and `make install` need (the three programs, one
# target of CMakeLists.txt); `make test` builds the rest.
PROGRAMS = programs

# CMake's own makefiles recurse; their directory lines say nothing to a reader.
MAKEFLAGS += --no-print-directory

.PHONY: all build build-all test demo install package deps clean fuzz bench

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

build-all: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build-all
	@tests/optional_packages.sh
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: build
	@examples/demo.sh $(BUILD)/bin

# DESTDIR, when given, stages the whole tree under it (for packaging).
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The libFuzzer targets of fuzz/, built with clang and the sanitizers, each
# run for FUZZ_SECONDS on all cores; reproducers land in fuzz/findings/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DPOWERSTUDIES_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	  -DPOWERSTUDIES_STATIC_RUNTIME=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Google Benchmark timings of the solvers and the number writer, then the
# whole-process timing of each program's heaviest session (bench/sessions.sh),
# in an optimised build folder of their own. Needs libbenchmark-dev.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 300

bench:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPOWERSTUDIES_BENCHMARKS=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target solvers_bench gridflow opsched linopt
	cd $(BENCH_BUILD) && bin/solvers_bench
	bench/sessions.sh $(BENCH_BUILD)/bin $(BENCH_RUNS)

# A Debian package (.deb) of what make install puts under /usr, built in a
# folder of its own: an optimised build of the programs alone, the C library
# linked dynamically as Debian wants.
PACKAGE_BUILD ?= build-package

package:
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DPOWERSTUDIES_STATIC_LIBC=OFF \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target $(PROGRAMS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# Every Debian package the project uses: to build and test; charts, manual
# pages, the package and its check; the reference solvers of the tests;
# fuzzing, clang-tidy and the timings.
DEB_PACKAGES = cmake make g++ libgtest-dev libsuitesparse-dev gnuplot-nox groff man-db dpkg-dev lintian \
  glpk-utils python3-scipy clang libclang-rt-14-dev clang-tidy clang-format \
  libbenchmark-dev valgrind

deps:
	@if [ "$$(id -u)" -eq 0 ]; then \
	  apt-get update && apt-get install -y $(DEB_PACKAGES); \
	else \
	  echo "As root, run: apt-get update && apt-get install -y $(DEB_PACKAGES)"; \
	fi

clean:
	rm -rf $(BUILD)
