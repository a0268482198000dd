# The web page of the full story in headless Chromium (bench/web_bench.js),
# made with the story of the whole-process figures and talevorn-cli.
find_program(NODE_FOR_BENCH NAMES node nodejs)
if(NOT NODE_FOR_BENCH)
  message(STATUS "Node not found: the web page's figures are not built")
  return()
endif()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/web_figures
     CONTENT "#!/bin/sh\nexec '${NODE_FOR_BENCH}' '${CMAKE_CURRENT_LIST_DIR}/web_bench.js' \\\n  '$<TARGET_FILE:story_files_tool>' '$<TARGET_FILE:talevorn-cli>' \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
