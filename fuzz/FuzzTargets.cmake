# Included by the top-level build: builds fuzz/ with clang as a project of its own (the app may
# be built with GCC) and runs the fuzzer for a bounded time as a test. Skipped, with a note,
# where no clang++ with libFuzzer is installed (scripts/deps.sh installs one).
option(TOLVANE_BUILD_FUZZ "Build and run the fuzz targets when clang with libFuzzer is there" ON)
if(TOLVANE_BUILD_TESTS AND TOLVANE_BUILD_FUZZ)
    find_program(TOLVANE_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
    set(tolvane_fuzz_usable FALSE)
    if(TOLVANE_CLANGXX)
        set(probe_source ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe.cpp)
        file(WRITE ${probe_source} "#include <cstddef>\n#include <cstdint>\n"
            "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) "
            "{ return 0; }\n")
        execute_process(
            COMMAND ${TOLVANE_CLANGXX} -fsanitize=fuzzer ${probe_source}
                -o ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe
            RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
        if(probe_result EQUAL 0)
            set(tolvane_fuzz_usable TRUE)
        endif()
    endif()
    if(tolvane_fuzz_usable)
        include(ExternalProject)
        ExternalProject_Add(tolvane_fuzz
            SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
            BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz
            CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TOLVANE_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                -DTOLVANE_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
                -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
            BUILD_ALWAYS ON
            INSTALL_COMMAND "")
        # New inputs the run finds go to the build tree, never into the seed corpus.
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz-findings)
        add_test(NAME InformationElementsFuzz
            COMMAND ${CMAKE_CURRENT_BINARY_DIR}/fuzz/information_elements_fuzzer
                -max_total_time=20 -timeout=5 -rss_limit_mb=2048
                ${CMAKE_CURRENT_BINARY_DIR}/fuzz-findings ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus)
        set_tests_properties(InformationElementsFuzz PROPERTIES TIMEOUT 120)
    else()
        message(STATUS "No clang++ with libFuzzer: the fuzz target is not built")
    endif()
endif()
