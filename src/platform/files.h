#pragma once
// File-system services of the original platform that the program relies on.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace zorvan::platform {

// The directory of the running executable, with a trailing "/"; the current
// directory ("./") when it cannot be found.
std::string ExecutableDirectory();

// The file name of the running executable ("zorvan-calc"); empty when it
// cannot be found.
std::string ExecutableName();

// The path of `name` inside `directory` (which ends with "/"), matching the
// name without regard to ASCII case as the original platform does: an exact
// match wins, else the first entry whose name differs only in case. When
// nothing matches, the path with the name as given.
std::string ResolveNoCase(const std::string& directory, std::string_view name);

// How an open of a file went.
enum class OpenStatus {
  Ok,
  Failed,      // the system refused; errno holds its reason
  NotRegular,  // a directory, a pipe, a device: refused without waiting
};

// Opens `path` with `flags` as a regular file only. The open itself is made
// non-blocking, so that a pipe never waits for its other end; the descriptor
// returned blocks again. The file's status comes back in `st`. -1 unless
// `status` is Ok; nothing stays open then.
int OpenRegularFile(const std::string& path, int flags, struct stat& st, OpenStatus& status);

}  // namespace zorvan::platform
