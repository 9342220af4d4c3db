#pragma once
// Replacing a file so that its name never holds a half-written file.
//
// The new content goes to a temporary file in the same folder, is flushed to
// the disk, and is then moved over the old name in one step. The previous
// content is kept under a backup name first, as a second link to the same
// file (a copy where the file system has no links), so that at every moment
// the file's own name holds either the whole previous or the whole new
// content, and after success the backup name holds the previous content.

#include <string>
#include <string_view>

namespace zorvan::platform {

// The steps of ReplaceFile, in order, for tests that stop a save part-way.
enum class ReplaceStep {
  TempCreated,      // the temporary file exists, empty
  TempWritten,      // the content is written, not yet flushed
  TempSynced,       // the content is on the disk, the file closed
  OldBackupRemoved, // an earlier backup is deleted
  BackupMade,       // the backup name holds the previous content
  Renamed,          // the file's name holds the new content
};

// Called at every step when set; tests use it to end the process there.
using ReplaceStepHook = void (*)(ReplaceStep);
void SetReplaceStepHook(ReplaceStepHook hook) noexcept;

// Writes `content` to `path`. When `path` exists and `backup_path` is not
// empty, its previous content is kept as `backup_path` (an earlier backup is
// replaced; failing to make the backup does not stop the save). True when
// `path` holds the new content; false, with `error` set when given, when it
// still holds the previous one (or nothing, if it did not exist). The
// temporary file is removed on failure.
bool ReplaceFile(const std::string& path, std::string_view content, const std::string& backup_path,
                 std::string* error = nullptr);

}  // namespace zorvan::platform
