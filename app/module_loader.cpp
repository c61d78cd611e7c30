#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <stdexcept>

namespace rx57::app {

void* ModuleFunction(const QString& fileName, const char* symbol, const QString& missing)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString problems;
    for (const QString& candidate : {folder + QLatin1Char('/') + fileName,
                                     folder + QStringLiteral("/../lib/rx57/") + fileName}) {
        if (!QFileInfo::exists(candidate))
            continue;
        // Owned by the application so that it is deleted at exit; deleting a
        // QLibrary does not unload it, so the module stays loaded as long as
        // anything it made may exist.
        auto* library = new QLibrary(QDir::cleanPath(candidate), QCoreApplication::instance());
        if (QFunctionPointer function = library->resolve(symbol))
            return reinterpret_cast<void*>(function);
        problems += library->errorString();
        delete library;
    }
    throw std::runtime_error((missing + QLatin1Char(' ') + problems).toStdString());
}

}  // namespace rx57::app
