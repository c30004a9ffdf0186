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

# --- meshes, textures, sounds: one generator run each, rebuilt when its sources change
# (the stamps sit in BuilderData/ so that deleting the folder rebuilds everything)
set(LUDO_RESOURCE_NAMES ${LUDO_DATA_SRC}/manifest/resource_names.txt)
file(GLOB meshgen_py CONFIGURE_DEPENDS ${DATABUILD}/meshgen/*.py)
add_custom_command(OUTPUT ${LUDO_BUILDER_DATA}/.meshes.stamp
  COMMAND ${LUDO_PYTHON} ${DATABUILD}/meshgen/build_meshes.py ${LUDO_RESOURCE_NAMES} ${LUDO_BUILDER_DATA}
          ${LUDO_BUILDER_DATA}/.meshes.stamp
  DEPENDS ${meshgen_py} ${LUDO_RESOURCE_NAMES}
  COMMENT "Generating meshes")
set(LUDO_INTERFACE_LAYOUTS ${LUDO_DATA_SRC}/manifest/interface_layouts.txt)
file(GLOB texturegen_py CONFIGURE_DEPENDS ${DATABUILD}/texturegen/*.py)
file(GLOB texture_parts CONFIGURE_DEPENDS ${LUDO_DATA_SRC}/effects/*_textures.fxh)
# The images behind the DDS textures go to texture_sources/ for the test that holds the
# two against each other; they are no part of the builder data.
set(LUDO_TEXTURE_SOURCES ${CMAKE_BINARY_DIR}/texture_sources)
add_custom_command(OUTPUT ${LUDO_BUILDER_DATA}/.textures.stamp
  COMMAND ${LUDO_PYTHON} ${DATABUILD}/texturegen/build_textures.py ${LUDO_BUILDER_DATA}
          ${LUDO_BUILDER_DATA}/.textures.stamp ${LUDO_TEXTURE_SOURCES} ${LUDO_INTERFACE_LAYOUTS}
          ${texture_parts}
  DEPENDS ${texturegen_py} ${texture_parts} ${LUDO_INTERFACE_LAYOUTS}
  COMMENT "Generating textures")
add_custom_command(OUTPUT ${LUDO_BUILDER_DATA}/.sounds.stamp
  COMMAND ${LUDO_PYTHON} ${DATABUILD}/soundgen/build_sounds.py ${LUDO_BUILDER_DATA}/Sounds
          ${LUDO_BUILDER_DATA}/.sounds.stamp
  DEPENDS ${DATABUILD}/soundgen/build_sounds.py
  COMMENT "Synthesising sounds")
set(data_outputs ${effect_outputs} ${LUDO_BUILDER_DATA}/.meshes.stamp
    ${LUDO_BUILDER_DATA}/.textures.stamp ${LUDO_BUILDER_DATA}/.sounds.stamp)

# --- the empty library templates (resource-only modules), Windows build only
if(WIN32)
  set(template_res ${CMAKE_CURRENT_BINARY_DIR}/empty_library.res)
  add_custom_command(OUTPUT ${template_res}
    COMMAND ${CMAKE_RC_COMPILER} ${DATABUILD}/templates/empty_library.rc -O coff -o ${template_res}
    DEPENDS ${DATABUILD}/templates/empty_library.rc)
  foreach(template resources_empty.dat Sounds/sounds.dat)
    add_custom_command(OUTPUT ${LUDO_BUILDER_DATA}/${template}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUDO_BUILDER_DATA}/Sounds
      COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 -o ${LUDO_BUILDER_DATA}/${template} ${template_res}
      DEPENDS ${template_res}
      COMMENT "Linking the empty library ${template}")
    list(APPEND data_outputs ${LUDO_BUILDER_DATA}/${template})
  endforeach()
endif()

add_custom_target(ludo_data ALL DEPENDS ${data_outputs})
