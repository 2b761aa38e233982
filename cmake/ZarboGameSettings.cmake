# Build settings of the game, written into headers under
# ${PROJECT_BINARY_DIR}/generated (on the game library's include path).

# The data-file cipher (AES-128-CBC) is shared by the packed tables and the
# save documents, so changing either value makes older files unreadable.
set(ZARBO_DATA_KEY "QWERTZPLOKMIJNU!" CACHE STRING "Key of the data-file cipher: 16 printable ASCII characters")
set(ZARBO_DATA_IV "!HBZXCVDFGYTWPOQ" CACHE STRING "Initialisation vector of the data-file cipher: 16 printable ASCII characters")
# The scene editor's output folder inside the resource root (search paths 6 to 39).
set(ZARBO_SCENE_EDITOR_FOLDER "editor" CACHE STRING "Folder of the scene files inside the resource folder")

# Turns a 16-character setting into a C initialiser list of bytes. The values
# are never printed: a bad one fails with its setting's name only.
function(zarbo_cipher_setting_bytes setting out)
  set(value "${${setting}}")
  string(LENGTH "${value}" length)
  if(NOT length EQUAL 16 OR NOT value MATCHES "^[ -~]+$")
    message(FATAL_ERROR "${setting} must be exactly 16 printable ASCII characters")
  endif()
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" "0x\\1, " bytes "${hex}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

zarbo_cipher_setting_bytes(ZARBO_DATA_KEY ZARBO_DATA_KEY_BYTES)
zarbo_cipher_setting_bytes(ZARBO_DATA_IV ZARBO_DATA_IV_BYTES)
if(NOT ZARBO_SCENE_EDITOR_FOLDER MATCHES "^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*$")
  message(FATAL_ERROR "ZARBO_SCENE_EDITOR_FOLDER must be a relative folder name (letters, digits, '_', '.', '-', '/')")
endif()

configure_file(${PROJECT_SOURCE_DIR}/foundation/DataCipherSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/DataCipherSettings.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/foundation/ResourceSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/ResourceSettings.h @ONLY)
