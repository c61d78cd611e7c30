#include "response_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

namespace rx57::app {

namespace {

using CreateFunction = ResponseView* (*)(MessageBoxes&, QWidget*);

CreateFunction LoadCreateFunction()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString problems;
    for (const QString& candidate : {folder + QStringLiteral("/rx57-response.so"),
                                     folder + QStringLiteral("/../lib/rx57/rx57-response.so")}) {
        if (!QFileInfo::exists(candidate))
            continue;
        // Owned by the application so that it is deleted at exit; deleting a
        // QLibrary does not unload it, so the module stays loaded as long as
        // the window it makes may exist.
        auto* library = new QLibrary(QDir::cleanPath(candidate), QCoreApplication::instance());
        if (auto create = reinterpret_cast<CreateFunction>(library->resolve("rx57_create_response_view")))
            return create;
        problems += library->errorString();
        delete library;
    }
    throw std::runtime_error(
        ("Okno průběhu filtru nelze otevřít, chybí jeho modul rx57-response.so " + problems.toStdString()).c_str());
}

}  // namespace

ResponseViewFactory ModuleResponseFactory()
{
    return [create = CreateFunction{}](MessageBoxes& boxes, QWidget* parent) mutable {
        if (!create)
            create = LoadCreateFunction();
        return create(boxes, parent);
    };
}

}  // namespace rx57::app
