#include "settings/ini_file.h"

#include "settings/atomic_replace.h"
#include "settings/file_read.h"
#include "settings/ini_lines.h"
#include "settings/ini_text.h"
#include "settings/ini_value.h"
#include "settings/windows1250.h"

#include <utility>

namespace rx57::settings {
namespace {

// GetPrivateProfileString filled a buffer of 2048 bytes, the last one NUL.
constexpr std::size_t kMaxValueBytes = 2047;

// Stored names are compared trimmed, so the asked-for ones are too.
std::string EncodeName(const QString& name)
{
    const std::string encoded = detail::EncodeWindows1250(name);
    return std::string(detail::TrimBlanks(encoded));
}

}  // namespace

IniFile::IniFile(std::filesystem::path path, QString displayName)
    : path_(std::move(path)), displayName_(std::move(displayName))
{
    detail::FileRead read = detail::ReadWholeFile(path_);
    bytes_ = std::move(read.bytes);
    replaceable_ = read.replaceable;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const detail::KeyLookup lookup = detail::FindKey(bytes_, EncodeName(section), EncodeName(key));
    if (!lookup.key) {
        return defaultValue;
    }
    const std::string_view value = detail::UnquoteValue(lookup.key->value);
    return detail::DecodeWindows1250(value.substr(0, kMaxValueBytes));
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const std::string sectionName = EncodeName(section);
    const std::string keyName = EncodeName(key);
    const std::string storedValue = detail::QuoteValue(detail::EncodeWindows1250(value));
    const detail::KeyLookup lookup = detail::FindKey(bytes_, sectionName, keyName);
    const std::string eol(detail::DetectLineEnding(bytes_));

    if (lookup.key) {
        // The key keeps its stored spelling, and the line its ending bytes.
        const std::string line = std::string(lookup.key->name) + '=' + storedValue;
        bytes_.replace(lookup.key->begin, lookup.key->contentEnd - lookup.key->begin, line);
        return;
    }
    const std::string keyLine = keyName + '=' + storedValue + eol;
    if (lookup.sectionFound) {
        // The section's last key line may be the file's last line, without
        // an ending of its own.
        const bool atLineStart = bytes_[lookup.insertAt - 1] == '\n';
        bytes_.insert(lookup.insertAt, (atLineStart ? std::string() : eol) + keyLine);
        return;
    }
    const bool atLineStart = bytes_.empty() || bytes_.back() == '\n';
    bytes_ += (atLineStart ? std::string() : eol) + '[' + sectionName + ']' + eol + keyLine;
}

std::optional<WriteFailure> IniFile::Commit()
{
    if (!replaceable_ || !detail::ReplaceFileAtomically(path_, bytes_)) {
        return WriteFailure{QStringLiteral("Unable to write to ") + displayName_};
    }
    return std::nullopt;
}

}  // namespace rx57::settings
