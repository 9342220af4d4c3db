# cmake -DFROM=<file> -DTO=<file> -P copy_if_missing.cmake: copies FROM to
# TO where TO does not exist, and leaves an existing TO alone.
if(NOT EXISTS "${TO}")
  file(COPY_FILE "${FROM}" "${TO}")
endif()
