// Why a file could not be written, and the Czech words that tell the user.
// An atomic replacement or QSaveFile only says that it failed; the folder,
// the file and the disk, looked at afterwards, say which of them to fix.
#pragma once

#include <QString>
#include <filesystem>

namespace rx57::settings {

enum class WriteCause {
    // Something is at the path that could not be read: replacing it would
    // destroy content the store never saw.
    ExistingUnreadable,
    FolderMissing,
    FolderNotWritable,
    FileNotWritable,
    ReadOnlyDisk,
    DiskFull,
    // The folder, the file and the disk allowed it, and still it failed: an
    // I/O error.
    WriteFailed,
};

WriteCause WhyNotWritten(const std::filesystem::path& path);

// "soubor je jen pro čtení" and the like: the reason alone, for a sentence
// that names what was being saved.
QString WriteCauseText(WriteCause cause, const std::filesystem::path& path);

// "Soubor /x/y.csv nelze uložit: složka /x neexistuje."
QString SaveFailureText(const std::filesystem::path& path, WriteCause cause);

}  // namespace rx57::settings
