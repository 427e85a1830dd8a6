# add_project_library(<name> [DEPS <targets>...])
# Builds the static library <name> from every .cpp in the calling folder.
# Headers are included as "<layer>/<File>.h" from the source root.
function(add_project_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()  # a layer with no code yet builds nothing
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# add_project_tests(<name> [WIDGETS] [DEPS <targets>...])
# One test program from every .cpp in the calling folder, each test registered with CTest.
# WIDGETS runs the tests inside a QApplication instead of a QCoreApplication.
function(add_project_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE test_main)
  endif()
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The program's initial files ("org/" beside the executable) as the build makes them.
set(SHIPPED_ORG_DIR ${PROJECT_BINARY_DIR}/org)
set(SHIPPED_DICTIONARY ${SHIPPED_ORG_DIR}/Veltrop/RockFormData.dat)

# place_shipped_data_beside(<target>)
# Keeps a copy of the built-in rock-form dictionary in "org/Veltrop/" next to the target's
# executable, where the program looks for its initial files.
function(place_shipped_data_beside target)
  get_target_property(folder ${target} BINARY_DIR)
  set(copy ${folder}/org/Veltrop/RockFormData.dat)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${SHIPPED_DICTIONARY} ${copy}
    DEPENDS ${SHIPPED_DICTIONARY} shipped_dictionary
    VERBATIM)
  add_custom_target(${target}_shipped_data DEPENDS ${copy})
  add_dependencies(${target} ${target}_shipped_data)
endfunction()

# The user's manual as the build makes it; the program opens it from its own folder.
set(SHIPPED_MANUAL_NAME "QBヴェルトロップ マニュアル.pdf")
set(SHIPPED_MANUAL "${PROJECT_BINARY_DIR}/${SHIPPED_MANUAL_NAME}")

# place_manual_beside(<target>)
# Keeps a copy of the manual next to the target's executable.
function(place_manual_beside target)
  get_target_property(folder ${target} BINARY_DIR)
  set(copy "${folder}/${SHIPPED_MANUAL_NAME}")
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${SHIPPED_MANUAL} ${copy}
    DEPENDS ${SHIPPED_MANUAL} shipped_manual
    VERBATIM)
  add_custom_target(${target}_manual DEPENDS ${copy})
  add_dependencies(${target} ${target}_manual)
endfunction()
