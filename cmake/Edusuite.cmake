# Helpers that put every program, its data and its tests where the suite expects them.
include(GNUInstallDirs)
set(EDU_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/edusuite CACHE STRING "Folder of the installed suite, under the prefix")

# edu_add_program(name SOURCES ... [LIBS ...] [FOLDER folder] [DATA target ...])
# Builds build/suite/<folder>/<name> and installs it to <prefix>/<EDU_INSTALL_DIR>/<folder>/<name>.
# The folder is the program's own name unless FOLDER gives another (the board designer Design
# lives in pegjump's folder). DATA names the data targets of edu_add_files that the program
# reads (its own folder's files, _share/phone, ...): building the program builds them too.
function(edu_add_program name)
  cmake_parse_arguments(P "" "FOLDER" "SOURCES;LIBS;DATA" ${ARGN})
  if(NOT P_FOLDER)
    set(P_FOLDER ${name})
  endif()
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${EDU_SUITE_DIR}/${P_FOLDER})
  install(TARGETS ${name} RUNTIME DESTINATION ${EDU_INSTALL_DIR}/${P_FOLDER})
  if(P_DATA)
    add_dependencies(${name} ${P_DATA})
  endif()
endfunction()

# edu_data_target(var folder): the name of the data target of a suite folder: the folder as an
# identifier without leading underscores, then "_data" (_share/phone gives share_phone_data,
# slider gives slider_data).
function(edu_data_target var folder)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  string(REGEX REPLACE "^_+" "" id "${id}")
  set(${var} ${id}_data PARENT_SCOPE)
endfunction()

# edu_add_rules(game SOURCES ... [LIBS ...]): the game's rules as the library <game>_rules,
# linked to Qt Core and the screen-free part of the platform (edu_core). Rules run without a
# screen: the configuration stops with an error when anything the library links reaches Qt
# Gui, Widgets or any Qt module but Core.
function(edu_add_rules game)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${game}_rules STATIC ${P_SOURCES})
  target_link_libraries(${game}_rules PUBLIC Qt6::Core edu_core ${P_LIBS})
  # Checked once every folder is read, when all the libraries it may reach are known.
  # (The call's arguments are read when it runs, so the name is written into it now.)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _edu_check_core_only [[${game}_rules]])")
endfunction()

function(_edu_check_core_only target)
  set(seen)
  set(todo ${target})
  set(via_${target} ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6?::" AND NOT t MATCHES "^Qt6?::Core$")
      message(FATAL_ERROR "${target} must link Qt Core only, but reaches ${t} through ${via_${t}}")
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    set(links)
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(l ${t} ${prop})
      if(l)
        list(APPEND links ${l})
      endif()
    endforeach()
    foreach(l ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(l MATCHES "^::@" OR l MATCHES "^\\$<")
        continue()
      endif()
      if(NOT DEFINED via_${l})
        set(via_${l} "${via_${t}} -> ${l}")
      endif()
      list(APPEND todo ${l})
    endforeach()
  endwhile()
endfunction()

# edu_add_files(folder [NAME target] FILES ...): copies data files into build/suite/<folder>
# (a program folder, or _share/<sub>, or _doc) and installs them there. The target that makes
# them is NAME, or the folder's data target (edu_data_target), which programs and tests name
# in their DATA.
function(edu_add_files folder)
  cmake_parse_arguments(P "" "NAME" "FILES" ${ARGN})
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
  set(tgt ${P_NAME})
  if(NOT tgt)
    edu_data_target(tgt ${folder})
  endif()
  add_custom_target(${tgt} ALL DEPENDS ${outs})
endfunction()

# edu_add_test(name SOURCES ... [LIBS ...] [DATA target ...]): a GoogleTest program run by ctest
# with the shared test main (offscreen Qt, silent audio, settings and play logs in a temporary
# folder). DATA names what the tests read from the built suite, built before them: data targets
# (edu_add_files), or a program, which brings its own data.
function(edu_add_test name)
  if(NOT EDU_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;DATA" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} edu_testmain)
  if(P_DATA)
    add_dependencies(${name} ${P_DATA})
  endif()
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
