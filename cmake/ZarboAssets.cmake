# zarbo_pack_assets(<target> <assets folder> <output folder>)
#
# Adds <target> (built by default) that runs the asset packer over the
# assets folder into the output folder whenever a source file, the set of
# source files or the packer itself changes. When the engine's placeholder
# atlas tool is part of the build, the packer draws the atlases that frame
# lists (*.frames) ask for with it.
function(zarbo_pack_assets target source output)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*")
  # The list itself is a dependency too, so removing a source re-packs.
  list(JOIN sources "\n" source_list)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.sources")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${source_list}\n" @ONLY)
  set(marker "${output}/.zarbo-packed-complete")
  set(atlas_tool "")
  if(TARGET atlas-maker)
    set(atlas_tool --atlas-tool $<TARGET_FILE:atlas-maker>)
    set(atlas_tool_target atlas-maker)
  endif()
  add_custom_command(OUTPUT "${marker}"
    COMMAND zarbo-asset-packer ${atlas_tool} "${source}" "${output}"
    DEPENDS zarbo-asset-packer ${atlas_tool_target} "${list_file}" ${sources}
    COMMENT "Packing ${source}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${marker}")
endfunction()
