# Included by the top-level build: builds fuzz/ with clang as a project of its own (the app may
# be built with GCC) and runs each fuzzer for a bounded time as a test. Skipped, with a note,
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
                -DTOLVANE_GENERATED_DIR=${CMAKE_CURRENT_BINARY_DIR}/generated
                -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
            BUILD_ALWAYS ON
            INSTALL_COMMAND "")
        # Test name, fuzzer, seed corpus folder (fuzz/corpus/<folder>).
        set(tolvane_fuzz_runs
            InformationElementsFuzz information_elements_fuzzer information_elements
            NetworkManagerPropertiesFuzz network_manager_properties_fuzzer network_manager
            WebRepliesFuzz web_replies_fuzzer web_replies
            SettingsFileFuzz settings_file_fuzzer settings_file
            ScanScenarioFuzz scan_scenario_fuzzer scan_scenario)
        while(tolvane_fuzz_runs)
            list(POP_FRONT tolvane_fuzz_runs test_name fuzzer corpus)
            # New inputs a run finds go to the build tree, never into the seed corpus.
            set(findings ${CMAKE_CURRENT_BINARY_DIR}/fuzz-findings/${corpus})
            file(MAKE_DIRECTORY ${findings})
            add_test(NAME ${test_name}
                COMMAND ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${fuzzer}
                    -max_total_time=15 -timeout=5 -rss_limit_mb=2048
                    -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz-findings/${corpus}-
                    ${findings} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${corpus})
            set_tests_properties(${test_name} PROPERTIES TIMEOUT 120 ENVIRONMENT
                "QT_LOGGING_RULES=*=false")
        endwhile()
    else()
        message(STATUS "No clang++ with libFuzzer: the fuzz targets are not built")
    endif()
endif()
