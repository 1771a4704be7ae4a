# Helpers that put every program, its data and its tests where the suite expects them.
include(GNUInstallDirs)
set(EDU_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/edusuite CACHE STRING "Folder of the installed suite, under the prefix")

# edu_add_program(name SOURCES ... [LIBS ...])
# Builds build/suite/<name>/<name> and installs it to <prefix>/<EDU_INSTALL_DIR>/<name>/<name>.
function(edu_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${EDU_SUITE_DIR}/${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${EDU_INSTALL_DIR}/${name})
endfunction()

# edu_add_files(folder FILES ...): copies data files into build/suite/<folder>
# (a program folder, or _share/<sub>, or _doc) and installs them there.
function(edu_add_files folder)
  cmake_parse_arguments(P "" "" "FILES" ${ARGN})
  set(outs)
  foreach(f ${P_FILES})
    get_filename_component(abs ${f} ABSOLUTE)
    get_filename_component(fname ${f} NAME)
    set(out ${EDU_SUITE_DIR}/${folder}/${fname})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} ${out}
                       DEPENDS ${abs} VERBATIM)
    list(APPEND outs ${out})
    install(FILES ${abs} DESTINATION ${EDU_INSTALL_DIR}/${folder})
  endforeach()
  string(MAKE_C_IDENTIFIER "files_${folder}_${CMAKE_CURRENT_SOURCE_DIR}" tgt)
  add_custom_target(${tgt} ALL DEPENDS ${outs})
endfunction()

# edu_add_test(name SOURCES ... [LIBS ...]): a GoogleTest program run by ctest with the
# shared test main (offscreen Qt, silent audio, settings and play logs in a temporary folder).
function(edu_add_test name)
  if(NOT EDU_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} edu_testmain)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;EDU_SUITE_DIR=${EDU_SUITE_DIR};EDU_SOURCE_DIR=${CMAKE_SOURCE_DIR};EDU_BUILD_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 600)
endfunction()

# edu_add_bench(SOURCES ... LIBS ...): adds benchmark sources (absolute paths) to the one
# benchmark program in bench/.
function(edu_add_bench)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  foreach(s ${P_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY EDU_BENCH_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY EDU_BENCH_LIBS ${P_LIBS})
endfunction()

# edu_add_parts(): adds every subfolder of the current folder that has a CMakeLists.txt, in
# alphabetical order (each part of shell/, resources/, launcher/ and tools/ lives in its own).
macro(edu_add_parts)
  file(GLOB _edu_parts LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _edu_parts)
  foreach(_edu_part ${_edu_parts})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_edu_part}/CMakeLists.txt)
      add_subdirectory(${_edu_part})
    endif()
  endforeach()
endmacro()
