# Puts the shipped file FROM at TO as a package manager puts a configuration
# file the user may have edited (the catalogue, whose values engineers are
# asked to check against their supplier's and correct):
#   - where TO is missing, or is the shipped file last put there (RECORD, a
#     copy of it) or the new one, FROM takes its place;
#   - where TO was edited since, it is kept, and a FROM that is not the one
#     last put there goes beside it as TO.new, with a message saying so.
# RECORD then holds FROM; a TO.new left beside a TO that took the shipped
# one is removed.
# Run with cmake -DFROM=... -DTO=... -DRECORD=... -P, or included by install
# code with the three set.

function(zorvan_same_file a b result)
  set(same FALSE)
  if(EXISTS "${a}" AND EXISTS "${b}")
    file(SHA256 "${a}" hash_a)
    file(SHA256 "${b}" hash_b)
    if(hash_a STREQUAL hash_b)
      set(same TRUE)
    endif()
  endif()
  set(${result} ${same} PARENT_SCOPE)
endfunction()

# A copy takes its source's mode (0600 in a build made under umask 077);
# the files placed are read by every user of an install.
function(zorvan_make_readable path)
  file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
function(zorvan_place from to)
  file(COPY_FILE "${from}" "${to}")
  zorvan_make_readable("${to}")
endfunction()

zorvan_same_file("${TO}" "${RECORD}" as_placed)
zorvan_same_file("${TO}" "${FROM}" as_shipped)
zorvan_same_file("${FROM}" "${RECORD}" recorded)
if(NOT EXISTS "${TO}" OR as_placed OR as_shipped)
  if(NOT as_shipped)
    zorvan_place("${FROM}" "${TO}")
  else()
    # The one shipped, left by an older install that kept its copy's mode.
    zorvan_make_readable("${TO}")
  endif()
  # A .new left from an earlier version is no longer the one shipped.
  file(REMOVE "${TO}.new")
elseif(NOT recorded)
  zorvan_place("${FROM}" "${TO}.new")
  message(STATUS "Kept the edited ${TO}; the one shipped now is ${TO}.new")
endif()
if(NOT recorded)
  zorvan_place("${FROM}" "${RECORD}")
endif()
