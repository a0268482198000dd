# The window benchmark and the whole-process figures (bench/process_figures.sh):
# they need the windows.
if(NOT TALEVORN_GUI)
  return()
endif()

add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/figure_report.cpp)
target_link_libraries(window_bench PRIVATE talevorn_windows talevorn_unsaved_work talevorn_toolkit_testing talevorn_playable_story
                                           benchmark::benchmark Qt6::Widgets Qt6::Test)

# A keystroke in either field of the overview's replace at 10,000 events.
add_executable(replace_bench ${CMAKE_CURRENT_LIST_DIR}/replace_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/figure_report.cpp)
target_link_libraries(replace_bench PRIVATE talevorn_windows talevorn_benchmark_story talevorn_toolkit_testing
                                            benchmark::benchmark Qt6::Widgets Qt6::Test)

# A keystroke in a long event text with the spelling checking it.
add_executable(spelling_bench ${CMAKE_CURRENT_LIST_DIR}/spelling_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/figure_report.cpp)
target_link_libraries(spelling_bench PRIVATE talevorn_windows talevorn_toolkit_testing benchmark::benchmark Qt6::Widgets
                                             Qt6::Test)

# The start-up floors: one window, empty or with a few controls painted.
add_executable(bare_qt_window ${CMAKE_CURRENT_LIST_DIR}/bare_qt_window.cpp)
target_link_libraries(bare_qt_window PRIVATE Qt6::Widgets)

# The program itself (its sources, include folders and libraries, as the
# talevorn target has them) with a hook that ends it once it has started.
get_target_property(program_dir talevorn SOURCE_DIR)
get_target_property(program_sources talevorn SOURCES)
set(probe_sources ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
foreach(source IN LISTS program_sources)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${program_dir})
  list(APPEND probe_sources ${source})
endforeach()
add_executable(startup_probe ${probe_sources})
target_include_directories(startup_probe PRIVATE $<TARGET_PROPERTY:talevorn,INCLUDE_DIRECTORIES>)
target_link_libraries(startup_probe PRIVATE $<TARGET_PROPERTY:talevorn,LINK_LIBRARIES> talevorn_toolkit_testing Qt6::Widgets)

add_executable(process_probe ${CMAKE_CURRENT_LIST_DIR}/process_probe.cpp)
add_executable(story_files_tool ${CMAKE_CURRENT_LIST_DIR}/story_files_tool.cpp)
target_link_libraries(story_files_tool PRIVATE talevorn_playable_story)
# Beside the programs it starts, so that bench/run.sh finds it as it finds them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/process_figures.sh ${CMAKE_CURRENT_BINARY_DIR}/process_figures COPYONLY)
