# Whole runs of talevorn-cli on the full story: the check and map figures.
add_executable(cli_bench cli_bench.cpp)
target_link_libraries(cli_bench PRIVATE talevorn_benchmark_story)
target_compile_definitions(cli_bench PRIVATE TALEVORN_CLI="$<TARGET_FILE:talevorn-cli>")
add_dependencies(cli_bench talevorn-cli)
