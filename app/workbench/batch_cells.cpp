#include "batch_cells.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "calc/batch/batch_csv.h"

namespace rx57::app {

namespace {

using batch::MeasuredCrystal;

constexpr std::array<std::string_view, kBatchColumns> kCsvNames{"id",   "fs_khz", "f20_khz", "f30_khz",
                                                                 "lm_h", "c0_pf",  "rm_ohm",  "q"};
constexpr std::array<const char*, kBatchColumns> kTitles{"id",     "fs [kHz]", "f20 [kHz]", "f30 [kHz]",
                                                         "Lm [H]", "C0 [pF]",  "Rm [Ω]",    "Q"};

QString Shortest(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, end - text);
}

QString Optional(const std::optional<double>& value) { return value ? Shortest(*value) : QString(); }

// A field of a ";"-separated row: an id may hold the separator or quotes.
QString Field(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvHeader(int columns, QChar separator)
{
    QStringList names;
    for (int column = 0; column < columns; ++column)
        names.append(QString::fromLatin1(kCsvNames[column].data(), qsizetype(kCsvNames[column].size())));
    return names.join(separator);
}

batch::BatchCsvResult Read(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return batch::ReadBatchCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The reader's words without its line and column, which count the lines
// of a text the user never saw.
QString Reason(batch::BatchCsvError error)
{
    error.line = 0;
    return QString::fromStdString(batch::BatchCsvErrorText(error));
}

std::optional<std::size_t> RowOf(const std::vector<MeasuredCrystal>& crystals, const std::string& id,
                                 std::optional<std::size_t> except = std::nullopt)
{
    for (std::size_t row = 0; row < crystals.size(); ++row)
        if (crystals[row].id == id && row != except)
            return row;
    return std::nullopt;
}

bool IsCsvName(QString field)
{
    field = field.trimmed();
    if (field.startsWith(QChar(0xFEFF)))
        field.remove(0, 1);
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2);
    const QByteArray name = field.trimmed().toLower().toUtf8();
    for (const std::string_view known : kCsvNames)
        if (std::string_view(name.constData(), std::size_t(name.size())) == known)
            return true;
    return false;
}

}  // namespace

QString BatchColumnTitle(int column) { return QString::fromUtf8(kTitles.at(column)); }

QString BatchCellText(const MeasuredCrystal& crystal, int column)
{
    switch (column) {
    case 0: return QString::fromStdString(crystal.id);
    case 1: return Shortest(crystal.fsKhz);
    case 2: return Optional(crystal.f20Khz);
    case 3: return Optional(crystal.f30Khz);
    case 4: return Optional(crystal.lmH);
    case 5: return Optional(crystal.c0Pf);
    case 6: return Optional(crystal.rmOhm);
    case 7: return Optional(crystal.q);
    }
    return {};
}

CellEdit EditBatchCell(const std::vector<MeasuredCrystal>& batch, int row, int column, const QString& text)
{
    const auto refused = [&](const QString& why) {
        return CellEdit{std::nullopt, QCoreApplication::translate("BatchCells", "Řádek %1, sloupec %2: %3")
                                          .arg(row + 1)
                                          .arg(BatchColumnTitle(column), why)};
    };
    QStringList fields;
    for (int c = 0; c < kBatchColumns; ++c)
        fields.append(Field(c == column ? text.trimmed() : BatchCellText(batch.at(std::size_t(row)), c)));
    const batch::BatchCsvResult read = Read(CsvHeader(kBatchColumns, u';') + u'\n' + fields.join(u';') + u'\n');
    if (read.error)
        return refused(Reason(*read.error));
    if (read.crystals.size() != 1)
        return refused(QCoreApplication::translate("BatchCells", "chybí hodnota."));
    const MeasuredCrystal& edited = read.crystals.front();
    if (const auto other = RowOf(batch, edited.id, std::size_t(row)))
        return refused(QCoreApplication::translate("BatchCells", "krystal „%1“ už je v dávce na řádku %2.")
                           .arg(QString::fromStdString(edited.id), QString::number(*other + 1)));
    return {edited, {}};
}

PastedRows ReadPastedRows(const QString& text, const std::vector<MeasuredCrystal>& batch)
{
    QString rows = text;
    rows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString firstLine = rows.section(u'\n', 0, 0);
    const QChar separator = firstLine.contains(u'\t') ? QChar(u'\t') : firstLine.contains(u';') ? QChar(u';') : QChar(u',');
    const bool headed = IsCsvName(firstLine.section(separator, 0, 0));
    if (!headed) {
        const int columns = std::min<int>(kBatchColumns, int(firstLine.count(separator)) + 1);
        rows.prepend(CsvHeader(columns, separator) + u'\n');
    }
    batch::BatchCsvResult read = Read(rows);
    if (read.error) {
        // The header put in front is not the user's line.
        const std::size_t line = headed ? read.error->line : read.error->line - (read.error->line > 0);
        const QString reason = Reason(*read.error);
        const QString row = QString::number(line);
        const QString column = QString::number(read.error->column);
        const QString name = QString::fromStdString(read.error->columnName);
        const bool named = !name.isEmpty();
        QString where = reason;
        if (line > 0 && read.error->column > 0 && named)
            where = QCoreApplication::translate("BatchCells", "řádek %1, sloupec %2 (%3): %4")
                        .arg(row, column, name, reason);
        else if (line > 0 && read.error->column > 0)
            where = QCoreApplication::translate("BatchCells", "řádek %1, sloupec %2: %3").arg(row, column, reason);
        else if (line > 0 && named)
            where = QCoreApplication::translate("BatchCells", "řádek %1 (%2): %3").arg(row, name, reason);
        else if (line > 0)
            where = QCoreApplication::translate("BatchCells", "řádek %1: %2").arg(row, reason);
        return {{}, QCoreApplication::translate("BatchCells", "Vložené řádky nelze přidat, %1 Bez záhlaví se sloupce "
                                                              "berou v pořadí id, fs, f20, f30, Lm, C0, Rm, Q.")
                        .arg(where)};
    }
    if (read.crystals.empty())
        return {{}, QCoreApplication::translate("BatchCells", "Ve schránce nejsou žádné řádky s krystaly.")};
    for (std::size_t row = 0; row < read.crystals.size(); ++row)
        if (const auto other = RowOf(batch, read.crystals[row].id))
            return {{}, QCoreApplication::translate("BatchCells",
                                                    "Vložené řádky nelze přidat: krystal „%1“ už je v dávce na řádku %2.")
                            .arg(QString::fromStdString(read.crystals[row].id), QString::number(*other + 1))};
    return {std::move(read.crystals), {}};
}

}  // namespace rx57::app
