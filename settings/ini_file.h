// A small INI store: read once when created, keys written in memory, and the
// file replaced atomically by one Commit. Lines that are not written stay
// byte for byte as they were. The file is 8-bit Windows-1250 text.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace rx57::settings {

struct WriteFailure {
    QString message;  // "Unable to write to RX57.INI"
};

class IniFile {
public:
    // Reads the file at `path`. A missing, unreadable, binary or huge file
    // reads as empty for every key it cannot give; this never fails.
    // `displayName` is the name that failure messages show.
    explicit IniFile(std::filesystem::path path, QString displayName = QStringLiteral("RX57.INI"));

    // The value of `key` in `section` (both matched without regard to case),
    // or `defaultValue` when the section or the key is missing. A present but
    // empty value gives "". At most the first 2047 characters come back.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

    // Sets the value of `key` in `section` in memory: an existing key line is
    // replaced, a new key goes at the end of its section, a new section at
    // the end of the file. Nothing reaches the disk before Commit.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file beside the old one, syncs it and renames it over
    // the old one, creating the folder when missing. On failure the old file
    // is left as it was and the failure says so.
    std::optional<WriteFailure> Commit();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    QString displayName_;
    std::string bytes_;  // the file as read, then as edited
    // False when something is at the path that could not be read: replacing
    // it would destroy content this object never saw.
    bool replaceable_ = true;
};

// Where RX57.INI lives: $XDG_CONFIG_HOME/rx57/RX57.INI when that variable is
// an absolute path, else $HOME/.config/rx57/RX57.INI (the user database's
// home folder when HOME is unset).
std::filesystem::path DefaultSettingsPath();

// The whole-number rule of stored integers: optional blanks in front, an
// optional sign, then decimal digits, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X". Nothing may follow. Nothing for a text that breaks the
// rule or leaves the 32-bit range.
std::optional<int> ParseWholeNumber(const QString& text);

}  // namespace rx57::settings
