#!/usr/bin/env python3
"""Every test has a time limit without setting one: CTest's default, as cmake/test_timeout.cmake
sets it, ends a test that has no TIMEOUT of its own, one added with add_test and one that
GoogleTest's discovery adds, both of which sleep far longer. Tried on a small project of the
test's own that includes the same file with a limit of 2 s; and this build's default is the
suite's.

    default_timeout_test.py path/to/cmake/test_timeout.cmake BUILD_DIR SECONDS
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from checks import Checks, enter_test_environment, run  # noqa: E402

enter_test_environment()
test = Checks()
module, build_dir, seconds = sys.argv[1], sys.argv[2], sys.argv[3]

configuration = open(os.path.join(build_dir, "DartConfiguration.tcl")).read()
found = re.search(r"^TimeOut: (\d+)$", configuration, re.M)
test.eq("this build's default time limit", found.group(1) if found else "", seconds)

project = tempfile.mkdtemp()
test.on_exit(lambda: subprocess.run(["rm", "-rf", project]))
with open(f"{project}/sleeps.cpp", "w") as source:
    source.write("#include <gtest/gtest.h>\n#include <unistd.h>\n"
                 "TEST(Slow, SleepsAMinute) { sleep(60); }\n")
with open(f"{project}/CMakeLists.txt", "w") as cmake:
    cmake.write(f"""cmake_minimum_required(VERSION 3.25)
project(default_timeout LANGUAGES CXX)
set(KVADRELI_TEST_TIMEOUT 2)
include({module})
add_test(NAME plain_sleeps_a_minute COMMAND sleep 60)
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(sleeps sleeps.cpp)
target_link_libraries(sleeps GTest::gtest GTest::gtest_main)
gtest_discover_tests(sleeps)
""")
built = run("sh", "-c", f"cmake -S {project} -B {project}/build && "
            f"cmake --build {project}/build -j 2")
if built.returncode != 0:
    sys.stderr.write(built.stdout)
    test.abort("the small project did not build")
start = time.monotonic()
tried = run("ctest", "--test-dir", f"{project}/build", "-j", "2")
took = time.monotonic() - start
print("\n".join(f"    | {line}" for line in tried.stdout.splitlines()))
for name in ("plain_sleeps_a_minute", "Slow.SleepsAMinute"):
    test.that(f"{name}, without a limit of its own, ends at the default's",
              re.search(rf"\s{re.escape(name)} \(Timeout\)", tried.stdout),
              f"{name} did not time out")
test.that(f"both ended within 20 s of a minute's sleep ({took:.1f} s)", took < 20,
          f"the tests ran {took:.1f} s")

test.finish()
