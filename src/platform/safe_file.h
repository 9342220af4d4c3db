#pragma once
// Every file the program writes is written through here, and only ever as a
// regular file: never through a symbolic link, never into a pipe or a
// device.
//
// Whole files (projects, the state file, the tools' outputs) are replaced:
// the new content goes to a temporary file in the same folder, is flushed to
// the disk, and is then moved over the old name in one step. The previous
// content is kept under a backup name first, as a second link to the same
// file (a copy where the file system has no links), so that at every moment
// the file's own name holds either the whole previous or the whole new
// content, and after success the backup name holds the previous content.
//
// Files that are written in place (the diagnostic echo files, which every
// frame calculation rewrites, and language files, which grow by a record)
// are opened without following a symbolic link and left alone unless their
// permission bits allow writing: root may write any file, but a file marked
// read-only is meant to stay as it is, whoever runs the program.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zorvan::platform {

// Makes a write beyond the process's file-size limit (ulimit -f) fail with
// EFBIG, which every save reports as it reports a full disk, instead of
// ending the process by SIGXFSZ with the user's work unsaved. Every program
// calls it before it writes anything.
void FailWritesBeyondTheSizeLimit();

// The steps of ReplaceFile, in order, for tests that stop a save part-way.
enum class ReplaceStep {
  TempCreated,      // the temporary file exists, empty
  TempWritten,      // the content is written, not yet flushed
  TempSynced,       // the content is on the disk, the file closed
  OldBackupRemoved, // an earlier backup is deleted
  BackupMade,       // the backup name holds the previous content
  Renamed,          // the file's name holds the new content
};

// Called at every step of one save when given; tests use it to end the
// process there.
using ReplaceStepHook = std::function<void(ReplaceStep)>;

// Writes `content` to `path`, which must not be a file its permissions keep
// from being written (marked read-only, or another user's that this user
// may not write). When `path` exists and `backup_path` is not
// empty, its previous content is kept as `backup_path` (an earlier backup is
// replaced); when that cannot be done the save fails, so that the previous
// content is never lost. True when `path` holds the new content; false, with
// `error` set to what failed and the system's reason when given, when it
// still holds the previous one (or nothing, if it did not exist). The
// temporary file, beside `path` under a short name of its own (so that any
// name the folder allows can be saved), is removed on failure.
bool ReplaceFile(const std::string& path, std::string_view content, const std::string& backup_path,
                 std::string* error = nullptr, const ReplaceStepHook& on_step = {});

// Replaces the content of the file at `path` in place, creating the file
// when it does not exist. False, with `error` set when given, when `path` is
// a symbolic link or anything but a regular file, when its permission bits
// allow no one to write, or when the write fails; the file is then left as
// it was, unless the write itself failed part-way.
bool OverwriteFile(const std::string& path, std::string_view content, std::string* error = nullptr);

// Writes `record` after the last whole record of `record_size` bytes of the
// existing file at `path`, overwriting a broken tail (an interrupted
// append), so the records never shift out of step. Refused as by
// OverwriteFile, and when the file does not exist.
bool AppendRecord(const std::string& path, std::string_view record, std::size_t record_size,
                  std::string* error = nullptr);

}  // namespace zorvan::platform
