# Installs the build into a fresh prefix whose path holds a blank and checks
# what an installed copy needs: the programs reached through <prefix>/bin
# find their data in their own folder, the menu entry names the program by
# its quoted path, and the install manifest lists every file and link the
# install made (an uninstall removes what the manifest lists, nothing else).
#
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P install_check.cmake

cmake_minimum_required(VERSION 3.20)

set(prefix "${WORK}/pre fix")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
# The state file in the build's program folder is the user's from the first
# run on; the install carries the shipped one (the design inputs).
file(SHA256 "${prefix}/lib/zorvan/ZORVAN.ZRV" installed_state)
file(SHA256 "${BUILD}/shipped/ZORVAN.ZRV" shipped_state)
if(NOT installed_state STREQUAL shipped_state)
  message(FATAL_ERROR "the installed state file is not the shipped one")
endif()

# The calculator through its link computes from the installed catalogue.
execute_process(COMMAND "${prefix}/bin/zorvan-calc" --tab 4 WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT table MATCHES "\\[N\\]\t[0-9]")
  message(FATAL_ERROR "the installed zorvan-calc did not compute (${status}): ${table}${errors}")
endif()

if(EXISTS "${BUILD}/bin/zorvanfix")
  set(entry "${prefix}/share/applications/zorvanfix.desktop")
  file(READ "${entry}" text)
  if(NOT text MATCHES "\nExec=\"${prefix}/bin/zorvanfix\"\n")
    message(FATAL_ERROR "the menu entry does not start the installed program: ${text}")
  endif()
  foreach(needed "${prefix}/bin/zorvanfix" "${prefix}/share/icons/hicolor/scalable/apps/zorvanfix.svg")
    if(NOT EXISTS "${needed}")
      message(FATAL_ERROR "not installed: ${needed}")
    endif()
  endforeach()
endif()

# What the prefix holds and what the manifest lists are the same, but for
# the catalogue and the state file: engineering data the user may correct
# and the user's last inputs, which an uninstall following the manifest must
# never take.
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${prefix}/*")
file(GLOB_RECURSE links LIST_DIRECTORIES false FOLLOW_SYMLINKS false "${prefix}/bin/*")
list(APPEND installed ${links})
list(REMOVE_DUPLICATES installed)
file(STRINGS "${BUILD}/install_manifest.txt" listed)
foreach(path IN LISTS installed)
  if(path MATCHES "/lib/zorvan/(\\.?ZORVANFIXDAT\\.TXT|ZORVAN\\.ZRV)")
    if(path IN_LIST listed)
      message(FATAL_ERROR "user data in the manifest: ${path}")
    endif()
  elseif(NOT path IN_LIST listed)
    message(FATAL_ERROR "installed but not in the manifest: ${path}")
  endif()
endforeach()
foreach(path IN LISTS listed)
  if(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
    message(FATAL_ERROR "in the manifest but not installed: ${path}")
  endif()
endforeach()
# An install carries the build's catalogue. An install over an install
# replaces a catalogue as installed, keeps one the user edited (its values
# corrected to a supplier's), and puts one that changed since beside the
# edited one as .new; the catalogue placed again as shipped takes the .new
# away.
set(catalogue "${prefix}/lib/zorvan/ZORVANFIXDAT.TXT")
set(record "${prefix}/lib/zorvan/.ZORVANFIXDAT.TXT.shipped")
file(SHA256 "${BUILD}/bin/ZORVANFIXDAT.TXT" shipped_catalogue)
function(install_again)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install again failed: ${errors}")
  endif()
endfunction()
function(expect_hash file expected what)
  file(SHA256 "${file}" hash)
  if(NOT hash STREQUAL expected)
    message(FATAL_ERROR "${what}: ${file}")
  endif()
endfunction()
expect_hash("${catalogue}" "${shipped_catalogue}" "the installed catalogue is not the shipped one")
file(WRITE "${catalogue}" "edited by the user\n")
file(SHA256 "${catalogue}" edited)
install_again()
expect_hash("${catalogue}" "${edited}" "an edited catalogue was replaced")
if(EXISTS "${catalogue}.new")
  message(FATAL_ERROR "a .new catalogue though the shipped one did not change")
endif()
file(WRITE "${record}" "the catalogue an older version shipped\n")
install_again()
expect_hash("${catalogue}" "${edited}" "an edited catalogue was replaced by a newer one")
expect_hash("${catalogue}.new" "${shipped_catalogue}" "the newer shipped catalogue is not beside the edited one")
file(REMOVE "${catalogue}")
install_again()
expect_hash("${catalogue}" "${shipped_catalogue}" "a removed catalogue was not installed again")
if(EXISTS "${catalogue}.new")
  message(FATAL_ERROR "a .new catalogue left beside the one shipped")
endif()

file(REMOVE_RECURSE "${WORK}")
