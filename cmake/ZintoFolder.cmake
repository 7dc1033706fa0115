# zinto_folder(<name> [USES <folder>...] [LIBRARIES <target>...] [TEST_USES <folder>...] [JOURNEYS])
#
# Makes the current directory the library zinto_<name> and the QML module Zinto.<Name>. Everything in it is found by
# where it lies, so adding a file changes no list:
#
#   *.h *.cpp            sources, at any depth (a main.cpp is left for its own program)
#   *.qml                templates, at any depth; all lie side by side in the module
#   art/ data/ terms/    embedded under :/qt/qml/Zinto/<Name>/
#   sounds.tsv           synthesised and embedded there too (docs/sounds.md)
#   tests/               the program <name>_tests, whose tests carry the label <name>
#
# A subfolder with a CMakeLists.txt of its own is left to it.
#
# USES names the folders below that it includes from. Its tests get the rig and TEST_USES; JOURNEYS gives them the
# robot and with it the whole app.

add_custom_target(qmllint)
add_custom_target(all_tests)

function(zinto_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "JOURNEYS" "" "USES;LIBRARIES;TEST_USES")
  set(target zinto_${name})
  string(SUBSTRING ${name} 0 1 initial)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  set(module ${initial}${rest})
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  set(ZINTO_APART)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH directory)
    list(APPEND ZINTO_APART ${directory})
  endforeach()

  _zinto_find(sources *.h *.cpp)
  list(FILTER sources EXCLUDE REGEX "^tests/|(^|/)main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC zinto_base PRIVATE ${arg_LIBRARIES})
  zinto_use_folders(${target} PUBLIC ${arg_USES})
  target_precompile_headers(${target} REUSE_FROM zinto_pch)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  # moc watches only the headers that it already knows, so a new one must wake it.
  if(NOT "${sources}" STREQUAL "$CACHE{${target}_SOURCES}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(${target}_SOURCES "${sources}" CACHE INTERNAL "")
  endif()
  set_property(GLOBAL APPEND PROPERTY ZINTO_FOLDERS ${name})

  _zinto_qml_module(${target} ${module} "${sources}" "${arg_USES}")

  _zinto_find(assets art/* data/* terms/*)
  if(assets)
    qt_add_resources(${target} ${name}_assets PREFIX /qt/qml/Zinto/${module} FILES ${assets})
  endif()

  _zinto_sounds(${target} ${module})

  _zinto_find(tests tests/*.h tests/*.cpp)
  if(tests)
    add_executable(${name}_tests EXCLUDE_FROM_ALL ${tests})
    zinto_use_folders(${name}_tests PRIVATE ${name} ${arg_TEST_USES})
    target_link_libraries(${name}_tests PRIVATE zinto_test_main ${arg_LIBRARIES} $<$<BOOL:${arg_JOURNEYS}>:zinto_robot>)
    target_precompile_headers(${name}_tests REUSE_FROM zinto_test_pch)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${name})
    add_dependencies(all_tests ${name}_tests)
  endif()
endfunction()

# Links folders together with the plugins that register their QML types.
function(zinto_use_folders target scope)
  foreach(folder IN LISTS ARGN)
    target_link_libraries(${target} ${scope} zinto_${folder} zinto_${folder}plugin)
  endforeach()
endfunction()

# Finds files below the current folder, but none in a subfolder that is a target of its own.
function(_zinto_find result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  foreach(directory IN LISTS ZINTO_APART)
    list(FILTER files EXCLUDE REGEX "^${directory}/")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_zinto_sounds target module)
  file(GLOB table CONFIGURE_DEPENDS sound[s].tsv)
  if(NOT table)
    return()
  endif()
  set(bank ${CMAKE_CURRENT_BINARY_DIR}/sounds.bank ${CMAKE_CURRENT_BINARY_DIR}/sounds.json)
  add_custom_command(
    OUTPUT ${bank}
    COMMAND zinto_synth ${table} --bank ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS zinto_synth ${table}
    COMMENT "Synthesising the sounds of Zinto.${module}")
  qt_add_resources(${target} ${target}_sounds PREFIX /qt/qml/Zinto/${module} BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${bank})
endfunction()

function(_zinto_qml_module target module sources uses)
  _zinto_find(templates *.qml)
  list(FILTER templates EXCLUDE REGEX "^tests/")
  set(copies)
  foreach(template IN LISTS templates)
    cmake_path(GET template FILENAME file)
    set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${file})
    file(STRINGS ${template} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    if(singleton)
      set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    list(APPEND copies ${QT_QML_OUTPUT_DIRECTORY}/Zinto/${module}/${file})
  endforeach()

  set(dependencies QtQuick)
  foreach(folder IN LISTS uses)
    string(SUBSTRING ${folder} 0 1 initial)
    string(SUBSTRING ${folder} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    list(APPEND dependencies Zinto.${initial}${rest})
  endforeach()
  list(REMOVE_ITEM dependencies Zinto.Server)

  if(ZINTO_CHECKED)
    set(compilation NO_CACHEGEN)
  else()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  endif()
  qt_add_qml_module(${target} URI Zinto.${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT ${compilation}
                    DEPENDENCIES ${dependencies} QML_FILES ${templates})

  # The generated registration includes headers by their bare names.
  set(directories ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH directory)
    list(APPEND directories ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
  endforeach()
  list(REMOVE_DUPLICATES directories)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                              PROPERTIES INCLUDE_DIRECTORIES "${directories}")

  # The copies are linted, because only there do a module's templates lie side by side as they do at run time.
  if(templates)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/qmllint.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} --unqualified disable --unused-imports warning ${copies}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${target} ${copies}
      COMMENT "Linting Zinto.${module}")
    add_custom_target(${target}_lint DEPENDS ${stamp})
    add_dependencies(qmllint ${target}_lint)
  endif()
endfunction()
