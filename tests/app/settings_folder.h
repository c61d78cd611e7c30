// A settings folder of its own for a window test: XDG_CONFIG_HOME points at
// a temporary folder, and the test reads and writes RX57.INI there.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rx57::app {

class SettingsFolder {
public:
    SettingsFolder() { qputenv("XDG_CONFIG_HOME", home_.path().toUtf8()); }
    ~SettingsFolder() { qunsetenv("XDG_CONFIG_HOME"); }

    bool IsValid() const { return home_.isValid(); }
    QString Path() const { return home_.filePath(QStringLiteral("rx57/RX57.INI")); }
    QString Folder() const { return home_.filePath(QStringLiteral("rx57")); }

    bool Write(const QByteArray& bytes) const
    {
        QFile file(Path());
        return QDir().mkpath(Folder()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.flush();
    }

    QByteArray Read() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Back to no settings file at all.
    void Clear() const { QDir(Folder()).removeRecursively(); }

private:
    QTemporaryDir home_;
};

}  // namespace rx57::app
