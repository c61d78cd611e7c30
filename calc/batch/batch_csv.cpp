#include "batch_csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <csv.h>
#include <map>
#include <memory>

#include "calc/texts.h"
#include "text_encoding.h"

namespace rx57::batch {

namespace {

enum class Column { Id, Fs, F20, F30, Lm, C0, Rm, Q };
constexpr std::array<std::string_view, 8> kColumnNames{"id",   "fs_khz", "f20_khz", "f30_khz",
                                                       "lm_h", "c0_pf",  "rm_ohm",  "q"};

// Ladder crystals are HF and VHF parts; a frequency beyond this is a typing
// slip (Hz in a kHz column) or garbage.
constexpr double kHighestKhz = 1e6;

bool IsFrequency(Column column) { return column == Column::Fs || column == Column::F20 || column == Column::F30; }

struct Row {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

// libcsv reads the quoting of every dialect; the rows are fed to it a line
// at a time so that each row knows the line it ends on.
struct Collector {
    std::size_t line = 0;
    std::vector<Row> rows;
    std::vector<std::string> fields;
};

void OnField(void* text, std::size_t length, void* data)
{
    auto* collector = static_cast<Collector*>(data);
    collector->fields.emplace_back(static_cast<const char*>(text), length);
}

void OnRowEnd(int, void* data)
{
    auto* collector = static_cast<Collector*>(data);
    collector->rows.push_back({collector->line, std::move(collector->fields)});
    collector->fields.clear();
}

// ";" and a tab leave "," free to be the decimal separator, as Czech
// spreadsheets write it; the header row shows which the file uses.
unsigned char Delimiter(std::string_view text)
{
    const std::string_view header = text.substr(0, text.find('\n'));
    if (header.find(';') != std::string_view::npos)
        return ';';
    if (header.find('\t') != std::string_view::npos)
        return '\t';
    return ',';
}

struct Rows {
    std::vector<Row> rows;
    std::optional<BatchCsvError> error;
};

Rows SplitRows(std::string_view text)
{
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
    csv_set_delim(&parser, Delimiter(text));
    Collector collector;
    Rows result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        ++collector.line;
        if (csv_parse(&parser, line.data(), line.size(), OnField, OnRowEnd, &collector) != line.size()) {
            result.error = BatchCsvError{BatchCsvProblem::UnclosedQuote, collector.line, 0, {}, {}, 0};
            return result;
        }
    }
    if (csv_fini(&parser, OnField, OnRowEnd, &collector) != 0) {
        result.error = BatchCsvError{BatchCsvProblem::UnclosedQuote, collector.line, 0, {}, {}, 0};
        return result;
    }
    result.rows = std::move(collector.rows);
    return result;
}

std::optional<double> ReadNumber(std::string text)
{
    if (text.find('.') == std::string::npos) {
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos)
            text[comma] = '.';
    }
    double value = 0;
    const char* first = text.data();
    if (!text.empty() && text.front() == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

class RowReader {
public:
    RowReader(const Row& row, const std::map<Column, std::size_t>& at) : row_(row), at_(at) {}

    std::optional<BatchCsvError> error;

    std::string Text(Column column) const
    {
        const auto it = at_.find(column);
        if (it == at_.end() || it->second >= row_.fields.size())
            return {};
        return row_.fields[it->second];
    }

    // Nothing for an empty field; an error for anything else not a number
    // or out of its range.
    std::optional<double> Number(Column column, bool positive)
    {
        const std::string text = Text(column);
        if (text.empty() || error)
            return std::nullopt;
        const std::optional<double> value = ReadNumber(text);
        if (!value)
            Fail(BatchCsvProblem::NotANumber, column, text);
        else if (positive ? *value <= 0 : *value < 0)
            Fail(positive ? BatchCsvProblem::NotPositive : BatchCsvProblem::Negative, column, text);
        else if (IsFrequency(column) && *value > kHighestKhz)
            Fail(BatchCsvProblem::TooLarge, column, text);
        return error ? std::nullopt : value;
    }

    void Fail(BatchCsvProblem problem, Column column, std::string text = {})
    {
        if (error)
            return;
        const auto it = at_.find(column);
        error = BatchCsvError{problem, row_.line, it == at_.end() ? 0 : it->second + 1,
                              std::string(kColumnNames[static_cast<std::size_t>(column)]), std::move(text), 0};
    }

private:
    const Row& row_;
    const std::map<Column, std::size_t>& at_;
};

BatchCsvResult Failed(BatchCsvProblem problem, std::size_t line = 0, std::size_t column = 0, std::string name = {})
{
    BatchCsvResult result;
    result.error = BatchCsvError{problem, line, column, std::move(name), {}, 0};
    return result;
}

BatchCsvResult Failed(BatchCsvError error)
{
    BatchCsvResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

BatchCsvResult ReadBatchCsv(std::string_view bytes)
{
    const std::optional<std::string> text = DecodeToUtf8(bytes);
    if (!text)
        return Failed(BatchCsvProblem::UnknownEncoding);
    Rows split = SplitRows(*text);
    if (split.error)
        return Failed(*split.error);
    if (split.rows.empty())
        return Failed(BatchCsvProblem::NoHeader);

    const Row& header = split.rows.front();
    std::map<Column, std::size_t> at;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        // Spreadsheets capitalise headers at will.
        std::string name = header.fields[i];
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t known = 0;
        while (known < kColumnNames.size() && kColumnNames[known] != name)
            ++known;
        if (known == kColumnNames.size())
            return Failed(BatchCsvProblem::UnknownColumn, header.line, i + 1, name);
        if (!at.emplace(static_cast<Column>(known), i).second)
            return Failed(BatchCsvProblem::RepeatedColumn, header.line, i + 1, name);
    }
    for (Column required : {Column::Id, Column::Fs})
        if (!at.count(required))
            return Failed(BatchCsvProblem::MissingColumn, header.line, 0,
                           std::string(kColumnNames[static_cast<std::size_t>(required)]));
    if (!at.count(Column::Lm) && !(at.count(Column::F20) && at.count(Column::F30)))
        return Failed(BatchCsvProblem::NoInductanceColumns, header.line);

    BatchCsvResult result;
    std::map<std::string, std::size_t> idLines;
    for (std::size_t r = 1; r < split.rows.size(); ++r) {
        const Row& row = split.rows[r];
        if (row.fields.size() > header.fields.size())
            return Failed(BatchCsvProblem::TooManyFields, row.line, header.fields.size() + 1);
        RowReader reader(row, at);
        MeasuredCrystal crystal;
        crystal.id = reader.Text(Column::Id);
        if (crystal.id.empty())
            reader.Fail(BatchCsvProblem::MissingValue, Column::Id);
        const std::optional<double> fs = reader.Number(Column::Fs, true);
        if (!fs)
            reader.Fail(BatchCsvProblem::MissingValue, Column::Fs);
        crystal.fsKhz = fs.value_or(0);
        crystal.f20Khz = reader.Number(Column::F20, true);
        crystal.f30Khz = reader.Number(Column::F30, true);
        crystal.lmH = reader.Number(Column::Lm, true);
        crystal.c0Pf = reader.Number(Column::C0, false);
        crystal.rmOhm = reader.Number(Column::Rm, false);
        crystal.q = reader.Number(Column::Q, true);
        if (crystal.f20Khz.has_value() != crystal.f30Khz.has_value())
            reader.Fail(BatchCsvProblem::OnlyOneReading, crystal.f20Khz ? Column::F30 : Column::F20);
        if (!crystal.lmH && !crystal.f20Khz)
            reader.Fail(BatchCsvProblem::NoInductance, at.count(Column::Lm) ? Column::Lm : Column::F20);
        if (reader.error)
            return Failed(*reader.error);
        if (const auto [first, fresh] = idLines.emplace(crystal.id, row.line); !fresh)
            return Failed({BatchCsvProblem::RepeatedId, row.line, at[Column::Id] + 1, "id", crystal.id, first->second});
        result.crystals.push_back(std::move(crystal));
    }
    return result;
}

namespace {

void AppendNumber(std::string& out, const std::optional<double>& value)
{
    if (!value)
        return;
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), *value);
    out.append(digits.data(), error == std::errc() ? end : digits.data());
}

void AppendText(std::string& out, const std::string& text)
{
    // Quoted only where it has to be, doubled quotes inside, as libcsv reads it.
    const bool needsQuotes = text.find_first_of(",;\t\"\r\n") != std::string::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes) {
        out += text;
        return;
    }
    std::string quoted(text.size() * 2 + 2, '\0');
    out.append(quoted.data(), csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
}

}  // namespace

std::string WriteBatchCsv(const std::vector<MeasuredCrystal>& crystals)
{
    std::string out = "id,fs_khz,f20_khz,f30_khz,lm_h,c0_pf,rm_ohm,q\n";
    // Ids beyond ASCII get the byte-order mark: Excel then opens the file as
    // UTF-8 rather than in the system's code page, and the reader never has
    // to guess the encoding of the file it wrote itself.
    const bool beyondAscii = std::ranges::any_of(crystals, [](const MeasuredCrystal& c) {
        return std::ranges::any_of(c.id, [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    });
    if (beyondAscii)
        out.insert(0, "\xEF\xBB\xBF");
    for (const MeasuredCrystal& c : crystals) {
        AppendText(out, c.id);
        for (const std::optional<double>& value :
             {std::optional<double>(c.fsKhz), c.f20Khz, c.f30Khz, c.lmH, c.c0Pf, c.rmOhm, c.q}) {
            out += ',';
            AppendNumber(out, value);
        }
        out += '\n';
    }
    return out;
}

namespace {

// The problem as a clause of its own, after the line and column it is on or
// alone for the whole file.
std::string ProblemClause(const BatchCsvError& e)
{
    const std::string_view name = e.columnName;
    switch (e.problem) {
    case BatchCsvProblem::UnknownEncoding:
        return Tr("BatchCsv", "Soubor není v kódování UTF-8 ani Windows-1250.");
    case BatchCsvProblem::NoHeader:
        return Tr("BatchCsv", "Soubor je prázdný: chybí řádek záhlaví se jmény sloupců.");
    case BatchCsvProblem::UnknownColumn:
        return Fill(Tr("BatchCsv",
                       "neznámý sloupec „%1“. Sloupce mohou být id, fs_khz, f20_khz, f30_khz, lm_h, c0_pf, rm_ohm, q."),
                    {name});
    case BatchCsvProblem::RepeatedColumn:
        return Fill(Tr("BatchCsv", "sloupec „%1“ je v záhlaví podruhé."), {name});
    case BatchCsvProblem::MissingColumn:
        return Fill(Tr("BatchCsv", "v záhlaví chybí sloupec „%1“."), {name});
    case BatchCsvProblem::NoInductanceColumns:
        return Tr("BatchCsv", "v záhlaví chybí sloupec lm_h nebo dvojice f20_khz a f30_khz.");
    case BatchCsvProblem::UnclosedQuote:
        return Tr("BatchCsv", "chybné nebo neuzavřené uvozovky.");
    case BatchCsvProblem::TooManyFields:
        return Tr("BatchCsv", "více hodnot, než má záhlaví sloupců.");
    case BatchCsvProblem::MissingValue:
        return Tr("BatchCsv", "chybí hodnota.");
    case BatchCsvProblem::NotANumber:
        return Fill(Tr("BatchCsv", "„%1“ není číslo."), {e.text});
    case BatchCsvProblem::NotPositive:
        return Fill(Tr("BatchCsv", "hodnota „%1“ musí být větší než nula."), {e.text});
    case BatchCsvProblem::Negative:
        return Fill(Tr("BatchCsv", "hodnota „%1“ nesmí být záporná."), {e.text});
    case BatchCsvProblem::TooLarge:
        return Fill(Tr("BatchCsv", "kmitočet „%1“ kHz je nad 1 GHz; zadává se v kHz."), {e.text});
    case BatchCsvProblem::OnlyOneReading:
        return Tr("BatchCsv", "chybí hodnota; f20_khz a f30_khz se zadávají spolu.");
    case BatchCsvProblem::NoInductance:
        return Tr("BatchCsv", "chybí lm_h nebo dvojice f20_khz a f30_khz.");
    case BatchCsvProblem::RepeatedId:
        return Fill(Tr("BatchCsv", "krystal „%1“ je v souboru podruhé (poprvé na řádku %2)."),
                    {e.text, std::to_string(e.otherLine)});
    }
    return {};
}

}  // namespace

std::string BatchCsvErrorText(const BatchCsvError& e)
{
    const std::string clause = ProblemClause(e);
    // The file's own problems are of no line.
    if (e.line == 0 || e.problem == BatchCsvProblem::UnknownEncoding || e.problem == BatchCsvProblem::NoHeader)
        return clause;
    const std::string line = std::to_string(e.line);
    const std::string column = std::to_string(e.column);
    // The header's own problems name their column in the clause already.
    const bool named = !e.columnName.empty() && e.problem != BatchCsvProblem::UnknownColumn &&
                       e.problem != BatchCsvProblem::RepeatedColumn && e.problem != BatchCsvProblem::MissingColumn;
    if (e.column > 0 && named)
        return Fill(Tr("BatchCsv", "Řádek %1, sloupec %2 (%3): %4"), {line, column, e.columnName, clause});
    if (e.column > 0)
        return Fill(Tr("BatchCsv", "Řádek %1, sloupec %2: %3"), {line, column, clause});
    if (named)
        return Fill(Tr("BatchCsv", "Řádek %1 (%2): %3"), {line, e.columnName, clause});
    return Fill(Tr("BatchCsv", "Řádek %1: %2"), {line, clause});
}

}  // namespace rx57::batch
