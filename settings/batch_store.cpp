/*
 * Loads the batch of crystals once, in the constructor, and writes it back whole on Save. A file
 * that reads but does not parse is renamed out of the way, which frees its path for the next save.
 * When the file can't be read, or can't be moved aside, replaceable_ turns false and Save refuses
 * from then on, so the content on disk stays.
 */
#include "settings/batch_store.h"
#include <QCoreApplication>

#include <QDateTime>
#include <system_error>

#include "calc/batch/batch_csv.h"
#include "settings/atomic_replace.h"
#include "settings/file_read.h"
#include "settings/ini_file.h"

namespace rx57::settings {

namespace fs = std::filesystem;

namespace {

QString ShownPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// "krystaly-necitelne-20261216-134512.csv": beside the batch, found by the
// builder in the same folder, and never the name of an older one.
fs::path AsideName(const fs::path& path)
{
    // The stamp is only as fine as a second, so a second file set aside within it needs the
    // counter: "-1", "-2" and so on before the extension.
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")).toStdString();
    fs::path aside;
    for (int n = 0;; ++n) {
        std::string name = path.stem().string() + "-necitelne-" + stamp;
        if (n > 0)
            name += "-" + std::to_string(n);
        aside = path.parent_path() / (name + path.extension().string());
        std::error_code error;
        if (!fs::exists(aside, error) && !error)
            return aside;
        // An empty path tells the constructor that no name was found. This ends the search when
        // the folder can't be examined, or after the suffix "-101" is taken too.
        if (error || n > 100)
            return {};
    }
}

}  // namespace

fs::path DefaultBatchPath() { return DefaultSettingsPath().parent_path() / kBatchFileName; }

BatchStore::BatchStore(fs::path path) : path_(std::move(path))
{
    const detail::FileRead read = detail::ReadWholeFile(path_);
    if (!read.replaceable) {
        replaceable_ = false;
        loadProblem_ = QCoreApplication::translate("BatchStore", "Soubor %1 nelze přečíst. Dávka krystalů začíná prázdná a do souboru "
                                      "se nic neuloží, dokud jej nebude možné přečíst.")
                           .arg(ShownPath(path_));
        return;
    }
    // A missing file arrives here as empty bytes, just like a file of length zero. Neither is a
    // problem to report, and Save may write to the path.
    if (read.bytes.empty())
        return;
    batch::BatchCsvResult result = batch::ReadBatchCsv(read.bytes);
    if (!result.error) {
        crystals_ = std::move(result.crystals);
        return;
    }
    const QString why = QString::fromStdString(batch::BatchCsvErrorText(*result.error));
    const fs::path aside = AsideName(path_);
    std::error_code error;
    if (!aside.empty())
        fs::rename(path_, aside, error);
    // With no name to move to, the rename was not tried and error is still clear, so both
    // conditions are needed.
    if (aside.empty() || error) {
        replaceable_ = false;
        loadProblem_ = QCoreApplication::translate("BatchStore", "Dávku krystalů ze souboru %1 nelze načíst. %2 Soubor zůstává beze změny "
                                      "a do něj se nic neuloží.")
                           .arg(ShownPath(path_), why);
        return;
    }
    // replaceable_ stays true here because the rename has left the path free. The three texts go
    // into one arg call, which fills all places in one pass, so a "%2" within a path is not taken
    // for a place.
    loadProblem_ = QCoreApplication::translate("BatchStore", "Dávku krystalů ze souboru %1 nelze načíst. %2 Soubor byl odložen jako %3; "
                                  "dávka začíná prázdná.")
                       .arg(ShownPath(path_), why, ShownPath(aside));
}

std::optional<WorkbenchWriteFailure> BatchStore::Save(const std::vector<batch::MeasuredCrystal>& crystals)
{
    if (!replaceable_)
        return WorkbenchWriteFailure{WriteCause::ExistingUnreadable, path_};
    if (!detail::ReplaceFileAtomically(path_, batch::WriteBatchCsv(crystals)))
        return WorkbenchWriteFailure{WhyNotWritten(path_), path_};
    // Updated only once the file is replaced, so after a failed save the crystals in memory still
    // match the last batch loaded or saved.
    crystals_ = crystals;
    return std::nullopt;
}

}  // namespace rx57::settings
