# Custom commands of the data build. Everything here runs on the build machine: the
# effect compiler is built for the host (with the host compiler in the Windows build),
# the generators run with Debian's python3 (it has PIL).
set(LUDO_DATA_SRC ${PROJECT_SOURCE_DIR}/data)
set(LUDO_BUILDER_DATA ${CMAKE_BINARY_DIR}/BuilderData)
set(LUDO_PYTHON /usr/bin/python3)
set(DATABUILD ${CMAKE_CURRENT_SOURCE_DIR})

# --- the effect compiler, for the host
if(WIN32)
  find_program(LUDO_HOST_CXX NAMES g++ c++ REQUIRED)
  set(LUDO_FXC ${CMAKE_CURRENT_BINARY_DIR}/host/ludo_fxc)
  list(TRANSFORM LUDO_FXC_SOURCES PREPEND ${DATABUILD}/ OUTPUT_VARIABLE fxc_abs)
  add_custom_command(OUTPUT ${LUDO_FXC}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
    COMMAND ${LUDO_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} ${fxc_abs} ${DATABUILD}/fxc/fxc_main.cpp -o ${LUDO_FXC}
    DEPENDS ${fxc_abs} ${DATABUILD}/fxc/fxc_main.cpp
    COMMENT "Building the effect compiler for the host")
  set(LUDO_FXC_DEP ${LUDO_FXC})
else()
  add_executable(ludo_fxc fxc/fxc_main.cpp)
  target_link_libraries(ludo_fxc PRIVATE ludo_fxc_core)
  set(LUDO_FXC $<TARGET_FILE:ludo_fxc>)
  set(LUDO_FXC_DEP ludo_fxc)
endif()

# --- effects: data/<Folder>/<name>.fx -> BuilderData/<Folder>/<name>.fx (binary, same name)
file(GLOB_RECURSE effect_parts CONFIGURE_DEPENDS ${LUDO_DATA_SRC}/effects/*.fxh)
set(LUDO_EFFECTS BoardGames/boardgames_pubhall.fx Backgammon/backgammon_pubhall.fx)
set(effect_outputs)
foreach(fx ${LUDO_EFFECTS})
  get_filename_component(fx_dir ${LUDO_BUILDER_DATA}/${fx} DIRECTORY)
  add_custom_command(OUTPUT ${LUDO_BUILDER_DATA}/${fx}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fx_dir}
    COMMAND ${LUDO_FXC} ${LUDO_DATA_SRC}/${fx} ${LUDO_BUILDER_DATA}/${fx}
    DEPENDS ${LUDO_DATA_SRC}/${fx} ${effect_parts} ${LUDO_FXC_DEP}
    COMMENT "Compiling effect ${fx}")
  list(APPEND effect_outputs ${LUDO_BUILDER_DATA}/${fx})
endforeach()

add_custom_target(ludo_data ALL DEPENDS ${effect_outputs})
