/*
 * Finds the reason for a failed write by examining the disk, the folder and the file after the
 * event, and words it as a translated sentence. WhyNotWritten goes from the disk down to the file,
 * and the first obstacle found is the answer. WriteCauseText resolves the path with the same
 * helpers, whereas SaveFailureText shows the path as it was given.
 */
#include "settings/write_failure.h"
#include <QCoreApplication>

#include <QFile>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>

namespace rx57::settings {

namespace fs = std::filesystem;

namespace {

bool Writable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

QString Shown(const fs::path& path) { return QFile::decodeName(path.c_str()); }

// The path as written, resolved where it can be, so that a link names the
// file it points to.
fs::path Resolved(const fs::path& path)
{
    // weakly_canonical needs only the leading part of the path to exist, so a file not yet created
    // resolves too.
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The nearest folder of the path that exists: the one that must take the
// new file, or the first of the missing folders.
fs::path NearestExistingFolder(const fs::path& file)
{
    std::error_code error;
    fs::path folder = file.parent_path();
    // With only /a present, /a/b/c.csv gives /a. The climb ends at the root, which is its own
    // parent.
    while (!folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

WriteCause WhyNotWritten(const fs::path& path)
{
    std::error_code error;
    const fs::path file = Resolved(path);
    const fs::path folder = NearestExistingFolder(file);
    struct statvfs disk {};
    // When statvfs fails, nothing is known of the disk and the checks go on with the folder.
    if (::statvfs(folder.c_str(), &disk) == 0) {
        if ((disk.f_flag & ST_RDONLY) != 0)
            return WriteCause::ReadOnlyDisk;
        if (disk.f_bavail == 0 || (::geteuid() == 0 && disk.f_bfree == 0))
            return WriteCause::DiskFull;
    }
    // Tested before FolderMissing: where folders are missing, their nearest existing parent has to
    // take them, and one that refuses is the obstacle to name.
    if (!fs::is_directory(folder, error) || !Writable(folder))
        return WriteCause::FolderNotWritable;
    if (folder != file.parent_path())
        return WriteCause::FolderMissing;
    // A file that does not exist yet is no obstacle, but something other than a regular file, such
    // as a directory, is.
    if (fs::exists(file, error) && (!fs::is_regular_file(file, error) || !Writable(file)))
        return WriteCause::FileNotWritable;
    return WriteCause::WriteFailed;
}

QString WriteCauseText(WriteCause cause, const fs::path& path)
{
    const fs::path file = Resolved(path);
    switch (cause) {
    case WriteCause::ExistingUnreadable:
        return QCoreApplication::translate("WriteFailure", "stávající soubor nelze přečíst, a proto ani bezpečně přepsat");
    case WriteCause::FolderMissing:
        return QCoreApplication::translate("WriteFailure", "složka %1 neexistuje").arg(Shown(file.parent_path()));
    case WriteCause::FolderNotWritable:
        // Names the existing folder that refused, which may lie above the file's own.
        return QCoreApplication::translate("WriteFailure", "do složky %1 nelze zapisovat (přístup odepřen)")
            .arg(Shown(NearestExistingFolder(file)));
    case WriteCause::FileNotWritable:
        return QCoreApplication::translate("WriteFailure", "soubor je jen pro čtení");
    case WriteCause::ReadOnlyDisk:
        return QCoreApplication::translate("WriteFailure", "disk je připojen jen pro čtení");
    case WriteCause::DiskFull:
        return QCoreApplication::translate("WriteFailure", "disk je plný");
    case WriteCause::WriteFailed:
        break;
    }
    return QCoreApplication::translate("WriteFailure", "zápis se nezdařil (chyba zařízení)");
}

QString SaveFailureText(const fs::path& path, WriteCause cause)
{
    // Both texts go into a single arg call, so that a "%2" within the path is not taken for a
    // place to fill.
    return QCoreApplication::translate("WriteFailure", "Soubor %1 nelze uložit: %2.").arg(Shown(path), WriteCauseText(cause, path));
}

}  // namespace rx57::settings
