# libFuzzer targets, built by Clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DVANTREL_BUILD_FUZZ=ON), each also a CTest test
# that runs it deterministically: a fixed seed and a fixed number of runs,
# starting from the seed corpus kept in the repository. A crash, a leak or a
# sanitizer report fails the test. scripts/fuzz.sh runs them for longer.
#
#   vantrel_add_fuzz_target(fuzz_typed_value typed_value_fuzz.cpp corpus/typed_value
#                           LIBRARIES vantrel_core)
set(VANTREL_FUZZ_RUNS 10000 CACHE STRING "Runs of each fuzz target in its CTest test")

function(vantrel_add_fuzz_target name source corpus_dir)
  cmake_parse_arguments(PARSE_ARGV 3 fuzz "" "" "LIBRARIES;SOURCES")
  add_executable(${name} ${source} ${fuzz_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${fuzz_LIBRARIES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(vantrel_fuzz_targets ${name})
  get_filename_component(seeds ${corpus_dir} ABSOLUTE)
  # New inputs go to a fresh folder in the build, never to the seed corpus;
  # the folder is emptied first so that every run starts the same.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  add_test(NAME ${name}
    COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && exec \"$0\" -seed=1 -runs=$3 \
-timeout=30 -print_final_stats=1 \"$1\" \"$2\""
            $<TARGET_FILE:${name}> ${work} ${seeds} ${VANTREL_FUZZ_RUNS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
