# zarbo_pack_assets(<target> <assets folder> <output folder>)
#
# Adds <target> (built by default) that runs the asset packer over the
# assets folder into the output folder whenever a source file, the set of
# source files or the packer itself changes.
function(zarbo_pack_assets target source output)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*")
  # The list itself is a dependency too, so removing a source re-packs.
  list(JOIN sources "\n" source_list)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.sources")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${source_list}\n" @ONLY)
  set(marker "${output}/.zarbo-packed")
  add_custom_command(OUTPUT "${marker}"
    COMMAND zarbo-asset-packer "${source}" "${output}"
    DEPENDS zarbo-asset-packer "${list_file}" ${sources}
    COMMENT "Packing ${source}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${marker}")
endfunction()
