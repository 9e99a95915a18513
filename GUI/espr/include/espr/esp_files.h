// Every file the exporter writes goes through these: the target must pass
// the program's save-target check (never into the program folder, never
// over a folder, a device or a link's target there), and it is written into
// a unique temporary beside it that replaces the target only once it is
// complete and on disk.  A run stopped part way leaves the old file whole.
#pragma once
#include <cstdio>
#include <string>

namespace espr {

// Opens a temporary for `path`, or null (with the reason in the exporter's
// log and in `why`) when `path` may not be written or no temporary can be
// made.  The handle is closed with EspCloseWritten.
std::FILE* EspOpenForWrite(const std::string& path, std::string* why = nullptr);
// Closes a handle of EspOpenForWrite and puts the written file in place
// (flushed and synced first); false when anything failed, the target then
// unchanged.  A handle the exporter did not open this way is only closed.
bool EspCloseWritten(std::FILE* f);
// Copies the regular file `from` to `to` the same way.
bool EspCopyFile(const std::string& from, const std::string& to, std::string* why = nullptr);
// The model folder being written, whose files are written in place (the
// folder is the temporary) and flushed together by EspFlushStage, and the
// folder it becomes (which a failure names); "" none.
void EspSetStage(const std::string& folder, const std::string& target = {});
// `path` as the user knows it: a file or folder of the model being written
// named where the model goes (the stage's own name is a temporary's).
std::string EspModelPath(const std::string& path);
// Flushes every file and then every folder of `folder` to the disk; false
// with the reason.
bool EspFlushStage(const std::string& folder, std::string* why = nullptr);
// The first write that failed since EspResetWriteFailures ("<file>: <reason>"),
// or "": any failed write fails the export that made it.
std::string EspFirstFailedWrite();
void EspResetWriteFailures();
// The open temporaries (tests).
int EspOpenWrites();

}  // namespace espr
